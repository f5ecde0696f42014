#include "content/ui/versus_panel.h"

#include "opponents/emotes/nicknames.h"
#include "ui/activators/state_activators.h"
#include "ui/activators/switch_activators.h"

namespace toepoke {

void AddVersusPanel(GameUi& ui) {
  using namespace theme;
  const Widget panel = AddBox(ui.screen(GameState::Dribble), "VersusPanel");
  ShowWhen<ShowGameplayVSPanelABActivator>(panel);
  const Widget pill = AddPill(panel, "Names").At(ui::kBottom, {0, kGap});
  ShowWhen<GoalieEntityAliveActivator>(pill);
  AddLabel(pill, "VERSUS_YOU");
  Toned(AddLabel(pill, "VERSUS_VS", kHeading), kGold);
  AddText(pill, "Goalkeeper", "").With<GoalieNicknameLabel>();
}

}  // namespace toepoke

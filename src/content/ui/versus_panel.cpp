/*
 * Builds the strip at the foot of the play screen that sets the player against the goalkeeper, and
 * tells other layouts how much height to leave for it.
 */
#include "content/ui/versus_panel.h"

#include "opponents/emotes/nicknames.h"
#include "ui/activators/state_activators.h"
#include "ui/activators/switch_activators.h"

namespace toepoke {

namespace {

constexpr float kPillHeight = 96;

}  // namespace

float VersusPanelRoom() {
  // Depends on the switch alone, so the room stays reserved while the pill is hidden for want of a
  // living goalkeeper.
  return Remote<FakePVPConfig>().showGameplayPanel ? theme::kGap + kPillHeight + theme::kSmallGap : 0;
}

void AddVersusPanel(GameUi& ui) {
  using namespace theme;
  const Widget panel = AddBox(ui.screen(GameState::Dribble), "VersusPanel");
  ShowWhen<ShowGameplayVSPanelABActivator>(panel);
  const LayoutWidget pill = AddPill(panel, "Names").At(ui::kBottom, {0, kGap});
  pill->minSize.y = kPillHeight;
  ShowWhen<GoalieEntityAliveActivator>(pill);
  AddLabel(pill, "VERSUS_YOU");
  Toned(AddLabel(pill, "VERSUS_VS", kHeading), kGold);
  AddText(pill, "Goalkeeper", "").With<GoalieNicknameLabel>();
}

}  // namespace toepoke

#include "content/ui/score_hud.h"

#include "content/ui/game_ui.h"
#include "gameplay/score/kill_streak_views.h"
#include "gameplay/score/score_views.h"
#include "ui/activators/switch_activators.h"

namespace toepoke {
namespace {

using namespace theme;

void BuildScorePopUp(GameObject& object) {
  const Widget popUp = Widget(object).Size({400, 120}).With<ScorePopUp>();
  Toned(AddText(popUp, "Points", "", Outlined(124)), kGold);
}

TextWidget AddReadout(Widget parent, const std::string& name, const std::string& icon) {
  const Widget pill = AddPill(parent, name);
  AddIcon(pill, icon, 68);
  return AddText(pill, name + "Label", "0", kBody);
}

void AddStreakAnnouncer(Widget parent) {
  const TextWidget line =
      Toned(AddText(parent, "KillStreak", "", kTitle), kRed).At(ui::kTop, {0, -280}).Tilt(4);
  auto& announcer = line.With<ui::CanvasGroup>().Add<KilledEnemiesStreakLabel>();
  const Widget icons = AddRow(line, "Icons", 4).At(ui::kBottom, {0, -84});
  for (int i = 0; i < KilledEnemiesStreakLabel::kMostIcons; ++i) {
    announcer.killedEnemiesIcons.push_back(AddIcon(icons, "skull", 76));
  }
  announcer.killedEnemiesCounterLabel = AddText(icons, "Count", "", kHeading);
}

}  // namespace

void AddScoreHud(GameUi& ui) {
  const Widget hud = AddBox(ui.screen(GameState::Dribble), "ScoreHud");
  const Widget readouts = AddColumn(AddBox(hud, "Corner").With<SlideIn>(Vec2(300, 0)), "Readouts", kSmallGap)
                              .At(ui::kTopRight, {-kMargin, -kMargin});
  AddReadout(readouts, "Score", "trophy").With<IngameScoreLabel>();
  AddReadout(readouts, "Knockdowns", "skull").With<TopBarKillStreakLabel>();
  ShowWhen<ShowStreakOnTopBarInGameplayABTestActivator>(readouts.Part("Knockdowns"));
  // Off to the side, or they would hide the goal just as the player takes aim.
  AddColumn(hud, "ScorePopUps", 0).At(ui::kTopRight, {0, -400}).Add<ScoreChangeLabel>().prefab =
      Template("ScorePopUp", BuildScorePopUp);
  AddStreakAnnouncer(hud);
}

}  // namespace toepoke

/*
 * Builds what lies over the screen during play: a home button, a progress bar for the zone or a
 * sign for the bonus level in its place, and the word for the result. The functions only lay out
 * widgets and hand them to view components, which decide later what shows. AddZoneHud puts the
 * parts together, while AddZoneMarkers and AddUntilDecided can also be called from elsewhere.
 */
#include "content/ui/zone_hud.h"

#include "framework/windows/window_buttons.h"
#include "gameplay/flow/flow_buttons.h"
#include "ui/activators/state_activators.h"
#include "ui/game_over/result_views.h"
#include "ui/stage/stage_views.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr int kMostLevels = 8;
constexpr float kHudHeight = 100;

// The three looks lie on top of each other in one marker, and StageWidgetView is given each of
// them: for a level still ahead, under way or done.
Widget AddMarker(Widget bar, float radius) {
  const Widget marker = AddImage(bar, "Marker", ui::Rounded(radius), kNavy.base).Size(Vec2(0));
  const auto look = [&](const std::string& name, const Tone& tone) {
    return Toned(AddImage(marker, name, ui::Rounded(radius)), tone);
  };
  auto& view = marker.Add<StageWidgetView>();
  view.next = look("Next", kSlate);
  view.current = look("Current", kGold);
  view.previous = look("Previous", kGreen);
  return marker;
}

// The number starts out empty and is left to the label view that the caller adds to the returned
// text. The text is half as high as the badge: 50 on a badge of 100, and at most 72 wide.
TextWidget AddZoneBadge(Widget markers, Vec2 side, const Tone& tone, float size) {
  const Widget badge = AddPanel(markers, "Zone", tone, ui::kFullyRound).Size(Vec2(size)).At(side);
  const TextWidget number = AddText(badge.Part("Face"), "Number", "", Outlined(std::round(size / 2)));
  number->maxWidth(size * 0.72f);
  return number;
}

Widget AddBonusSign(Widget parent) {
  const Widget sign = AddPanel(parent, "BonusSign", kPurple, 36).Size({420, kHudHeight + kLip});
  const Widget row = AddRow(sign.Part("Face"), "Row", kSmallGap);
  auto& prize = row.Add<BonusLevelResourceSwitch>();
  prize.coinLevel = AddIcon(row, "coin", 72);
  prize.gemLevel = AddIcon(row, "gem", 72);
  AddLabel(row, "PLAY_BONUS", Outlined(60))->maxWidth(270);
  return sign;
}

/// It restarts the zone, so it is not offered once the level is decided. In the bonus level after a zone,
/// whose zone is won, it only steps out to the menu, from which play goes on in the same bonus level.
void AddHomeButton(Widget hud) {
  const Widget undecided = AddUntilDecided(hud);
  const Widget home = AddIconButton(undecided, "Home", "home");
  home.At(ui::kTopLeft, {kMargin, -kSmallGap - 4});
  ShowWhen<NonBonusLevelActivator>(
      home.With<GoToMainMenuButton>().With<HomeHardwareButton>().With<SlideIn>(Vec2(-220, 0)));
  const Widget bonusHome = AddIconButton(undecided, "BonusHome", "home");
  bonusHome.At(ui::kTopLeft, {kMargin, -kSmallGap - 4});
  // This button has the same corner as Home. The `false` turns the condition round, so that just
  // one of the two shows at a time.
  ShowWhen<NonBonusLevelActivator>(
      bonusHome.With<MainMenuButton>().With<HomeHardwareButton>().With<SlideIn>(Vec2(-220, 0)), false);
}

/// On the grass below both the goal and the ball, so that it hides neither, and beneath the screens, so that
/// the one which follows the result covers it.
void AddResultWord(GameUi& ui) {
  const Widget holder = AddBox(ui.underlay, "Result").Size(Vec2(0)).At(ui::kCenter, {0, -490}).Tilt(5);
  AddText(holder, "Word", "", Outlined(200))->maxWidth(960);
  auto& word = holder.Add<NotificationLabelView>();
  word.goalShade = kGold.base;
  word.missShade = kRed.base;
}

}  // namespace

Widget AddZoneMarkers(Widget parent, float width, float height) {
  const Widget markers = AddBox(parent, "ZoneMarkers").Size({width, height});
  const float barHeight = height * 0.52f;
  const LayoutWidget bar = AddRow(markers, "Levels", kRim).With<ui::Image>(ui::Rounded(kSmallGap), kInk);
  // With a width of 480 and a height of 100, the bar is 52 high and runs from 50 to 430, so its
  // ends lie under the middle of the badges. The padding of 50 then keeps the markers in the 280
  // between the badges.
  bar.Fill(ui::Insets::Sides(height / 2, (height - barHeight) / 2));
  bar->padding = ui::Insets::Sides(height / 2, kRim);
  bar->shareSpace = true;
  auto& container = bar.Add<StageWidgetsContainerView>();
  for (int i = 0; i < kMostLevels; ++i) container.stageWidgets.push_back(AddMarker(bar, barHeight / 5));
  AddZoneBadge(markers, ui::kLeft, kGreen, height).With<CurrentStageLabelView>();
  AddZoneBadge(markers, ui::kRight, kBlue, height).With<NextStageLabelView>();
  return markers;
}

Widget AddUntilDecided(Widget parent) {
  return AddGroup(parent, "Undecided").With<OpenOnGameResultView>(std::vector{GameResult::InProgress});
}

void AddZoneHud(GameUi& ui) {
  const Widget hud = AddBox(ui.screen(GameState::Dribble), "ZoneHud");
  AddHomeButton(hud);
  const Widget progress = AddBox(hud, "Progress").Size({0, kHudHeight}).At(ui::kTop, {0, -kMargin});
  // The slide is on the parent, so the markers and the bonus sign come in the same way, whichever
  // of them the switch shows.
  auto& kind = progress.With<SlideIn>(Vec2(0, 200)).Add<BonusLevelSwitch>();
  const Widget markers = AddZoneMarkers(progress, 480, kHudHeight);
  kind.normalLevel = markers;
  AddLabel(markers, "HUD_LEVEL_OF_ZONE", kCaption)
      .At(ui::kBottom, {0, -kHudHeight / 2 - kSmallGap})
      .With<LevelOfZoneLabel>();
  kind.bonusLevel = AddBonusSign(progress).Hidden();
  AddResultWord(ui);
}

}  // namespace toepoke

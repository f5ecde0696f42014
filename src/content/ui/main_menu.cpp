#include "content/ui/main_menu.h"

#include "content/ui/navigation.h"
#include "content/ui/settings_popup.h"
#include "content/ui/skin_shop_screens.h"
#include "framework/managers/screen_behaviours.h"
#include "framework/remote_config/features.h"
#include "gameplay/views/state_views.h"
#include "progression/diorama/diorama_views.h"
#include "progression/resources/resource_views.h"
#include "progression/upgrades/meta_upgrades.h"
#include "ui/activators/switch_activators.h"
#include "ui/effects/looping_motion.h"
#include "ui/menu/menu_layout.h"
#include "ui/menu/menu_panels.h"
#include "ui/menu/navigation_bar.h"
#include "ui/menu/zone_trail_view.h"
#include "ui/stage/stage_views.h"
#include "ui/windows/scene_behaviours.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr int kZonesOnTrail = 5;
const Vec2 kSideButton{168, 168};
/// Between the side buttons of a column, which may have to stand six high beside the header.
constexpr float kSideGap = 8;

void AddLogo(Widget header) {
  ui::TextStyle style = Outlined(144);
  style.drop = 0.11f;
  const Widget logo = AddBox(header, "Logo").Size({860, 176}).With<PopIn>(0.1f);
  const Widget word = AddRow(logo, "Word", 4).Tilt(3).With<UIFloatingAnimation>(FloatAxis::Y, 10, 1.6f);
  Toned(AddText(word, "Toe", "TOE", style), kPaper);
  Toned(AddText(word, "P", "P", style), kGold);
  const Widget ball = AddBox(word, "Ball").Size({124, 124});
  AddImage(ball, "Shadow", ui::Rounded(), kInk).Fill({-8, -12, -8, 0});
  AddIcon(ball, "ball", 136).At(ui::kCenter, {0, 10}).Add<Rotate>().amount = {0, 0, -30};
  Toned(AddText(word, "Ke", "KE", style), kGold);
}

Widget AddStopFace(Widget stop, const std::string& name, const Tone& tone, float size) {
  return AddPanel(stop, name, tone, ui::kFullyRound).Size(Vec2(size));
}

ZoneTrailView::Stop AddStop(Widget row) {
  constexpr float kFace = 78;
  constexpr float kCurrentFace = 104;
  const Widget stop = AddBox(row, "Stop").Size(Vec2(76));
  const Widget done = AddStopFace(stop, "Done", kGreen, kFace);
  const Widget current =
      AddStopFace(stop, "Current", kGold, kCurrentFace).With<UIScalingAnimation>(1.08f, 0.7f);
  const Widget ahead = AddStopFace(stop, "Ahead", kSlate, kFace);
  AddIcon(done.Part("Face"), "tick", 44);
  // A number has the whole face inside its rim.
  const auto number = [](Widget face, float size, const ui::TextStyle& style) -> Ref<ui::Text> {
    return AddText(face.Part("Face"), "Number", "", style)
        .At(ui::kCenter, {0, -3})
        ->maxWidth(size - 2 * kRim);
  };
  return {done, current, ahead, {number(current, kCurrentFace, kBody), number(ahead, kFace, kCaption)}};
}

void AddZoneProgress(Widget header) {
  const LayoutWidget progress = AddPill(header, "ZoneProgress").With<PopIn>(0.2f);
  progress->spacing = kGap;
  progress->padding.right = kSmallGap;
  AddLabel(progress, "MENU_ZONE").Named("ZoneLabel").With<StageMainMenuLabel>()->maxWidth(360);

  const Widget row = AddRow(progress, "Trail", 30);
  const Bar path = AddBar(row, "Path", {0, 34});
  path.root.Fill(ui::Insets::Sides(38, 23));
  auto& trail = row.Add<ZoneTrailView>();
  trail.path = path.fill;
  for (int i = 0; i < kZonesOnTrail; ++i) trail.stops.push_back(AddStop(row));
}

void AddDragPrompt(Widget column) {
  const Widget track = AddImage(column, "DragTrack", ui::Rounded(), WithAlpha(kWhite, 0.55f)).Size({360, 22});
  AddIcon(track, "chevron", 64).At(ui::kRight, {64, 0});
  AddIcon(track, "chevron", 64).At(ui::kLeft, {-64, 0}).Tilt(180);
  const Widget hand = AddBox(track, "Hand").Size(Vec2(0)).At(ui::kCenter, {-150, 0});
  AddIcon(hand, "hand", 116).At(ui::kCenter, {10, -44});
  hand.Add<UIFloatingAnimation>(FloatAxis::X, 300, 0.9f);
  AddBox(column, "Gap").Size({0, 104});
  AddLabel(column, "MENU_DRAG_TO_PLAY", kHeading).With<UIScalingAnimation>(1.06f, 0.9f)->maxWidth(600);
}

/// A square button with a caption along its foot.
ButtonWidget AddSideButton(Widget parent, const std::string& name, const std::string& icon,
                           const std::string& code, const Tone& tone) {
  const ButtonWidget button = AddButton(parent, name, {.tone = tone, .size = kSideButton});
  AddIcon(button.Part("Body"), icon, 88).At(ui::kCenter, {0, 26});
  // A one-word caption cannot break, so the longest may reach a little past the button's sides.
  AddLabel(button.Part("Body"), code, kCaption).At(ui::kBottom, {0, 22})->maxWidth(kSideButton.x + kGap);
  return button;
}

/// The remote configuration chooses between the prompt and a large button, and may take the small one away.
void AddPlayControls(Widget panel) {
  const Widget strip =
      AddBox(panel, "PlayButtons").Dock(ui::kBottom, kLargeButton.y, ui::Insets::Sides(kMargin));
  // Up to the diorama's prices.
  auto& position = strip.Add<PlayButtonsPositionSetter>();
  position.highest = 80;

  const Widget kickOff =
      AddButton(strip, "KickOff", {.label = "MENU_KICK_OFF", .icon = "ball", .size = {580, 176}});
  kickOff.At(ui::kBottom, {0, kSmallGap}).With<PopIn>(0.25f).With<GameStateButton>(GameState::Dribble);
  // With the diorama in the menu a drag does not start play, so the large button has to stay.
  if (!FeatureManager::Config().UseDiorama) {
    const Widget prompt = AddColumn(strip, "Prompt", 0).At(ui::kBottom).With<FadeIn>(0.25f);
    AddDragPrompt(ShowWhen<MainMenuV3ABTestActivator>(prompt, false));
    ShowWhen<MainMenuV3ABTestActivator>(kickOff);
  }

  const Widget play = AddSideButton(strip, "Play", "play", "MENU_PLAY", kGreen).At(ui::kRight);
  play.With<PopIn>(0.3f).With<GameStateButton>(GameState::Dribble);
  ShowWhen<MainMenuV3HideOldPlayButtonABTestActivator>(play, false);

  const Widget rooms = AddBox(strip, "RoomButtons").Size(kSideButton).At(ui::kLeft).With<PopIn>(0.3f);
  rooms.Add<MainMenuButtonPositioner>().gapBetweenButtons = -(kSideButton.y + kSideGap);
}

/// The readouts under the zone's progress, side by side. The skip tickets stand at its left or right end,
/// as the remote configuration chooses; the features that bring readouts place them in between.
void AddReadouts(Widget header) {
  const LayoutWidget readouts = AddRow(header, "Readouts", kSmallGap);
  readouts->padding.top = kSmallGap;
  for (const bool secondVersion : {false, true}) {
    const Counter tickets = AddCounter(readouts, "Tickets", "ticket", 200);
    tickets.amount.With<ResourceLabel>(ResourceType::SkipIt);
    ShowWhen<SkipitsMainMenuV2ABTestActivator>(ShowWhen<SkipitsABTestActivator>(tickets.root), secondVersion);
  }
}

void AddStadiumPanel(Widget panels) {
  const Widget panel = AddWindow(panels, "StadiumPanel");
  panel.Add<MainMenuV2StateWindow>().state = MainMenuV2State::Stadium;
  const Widget content = AddBox(panel, "Stadium");
  const Widget belowTopBar = AddBox(content, "BelowTopBar").With<OverrideTopBarHeight>();
  // Whatever the switches add to the header stands between the two columns of side buttons, clear of the
  // middle of the pitch, from which a drag starts.
  const Widget header = AddColumn(belowTopBar, "Header", 0).At(ui::kTop, {0, kSmallGap - kTopBarHeight});
  AddLogo(header);
  AddZoneProgress(header);
  AddReadouts(header);
  AddPlayControls(content);
  // Between the side buttons, above the play buttons and the prompt, and below the header, which the
  // upgrades make taller.
  const float besideSideButtons = kMargin + kSideButton.x + kSmallGap;
  const Widget prices =
      AddBox(content, "PriceArea")
          .Dock(ui::kBottom, 660, {.left = besideSideButtons, .bottom = 280, .right = besideSideButtons})
          .With<DioramaPriceArea>();
  prices.Add<RectHeightChangerInMetaUpgradesABTest>().targetHeight = 320;
}

}  // namespace

void AddMainMenu(GameUi& ui) {
  const Widget menu = AddGroup(ui.screen(GameState::MainMenu), "MainMenu").With<DisableWindowOnConsole>();
  // The navigation bar makes its own room for the banner, so the menu reaches down behind it.
  menu.Fill({.bottom = -kBannerHeight});
  const float barTop = NavigationBarHeightAdjuster::bannerHeight + kNavigationHeight;
  const Widget panels = AddBox(menu, "Panels").Fill({.bottom = barTop});
  panels.Add<ChangeRectYOffsetMinForHideAdBannerInMainMenuABTest>().yOffsetMin =
      kNavigationHeight + kSmallGap;
  AddStadiumPanel(panels);
  const SkinShops shops = AddSkinShops(panels);
  AddNavigation(menu, AddSettingsPopup(ui));
  AddShopBadge(menu.Part("BallShopTab"), shops.balls);
}

Widget AddSideSlot(GameUi& ui, const std::string& name) {
  return AddBox(ui.screen(GameState::MainMenu).Part("RoomButtons"), name);
}

ButtonWidget AddRoomButton(GameUi& ui, const std::string& name, const std::string& icon,
                           const std::string& code) {
  return AddSideButton(AddSideSlot(ui, name + "Holder"), name, icon, code, kPurple);
}

Widget AddMenuReadout(GameUi& ui, const std::string& name, Vec2 size) {
  const Widget readouts = ui.screen(GameState::MainMenu).Part("Readouts");
  const Widget readout = AddBox(readouts, name).Size(size);
  // Before the skip tickets of the right end.
  readout.object().transform().SetSiblingIndex(readouts.object().transform().childCount() - 2);
  return readout;
}

}  // namespace toepoke

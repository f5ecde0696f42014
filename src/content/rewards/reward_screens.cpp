/*
 * Builds the trophy room, the label of the zone's mission and windows that come between a won zone
 * and its success screen. The builders create the widgets, store them in the fields of a view
 * component and connect the buttons to that component's methods; when to show what is left to the
 * views and to EndGameWindowManager. The windows share AddChainCard, which returns the column of a
 * hidden card, and the two mission displays share AddMissionLabelParts. AddRewardScreens fills the
 * menu and the dribble screen, AddEndOfZoneWindows the end-game window.
 */
#include "content/competition/competition.h"
#include "content/rewards/rewards.h"
#include "content/rewards/trophies.h"
#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/main_menu.h"
#include "engine/ui/scene_views.h"
#include "framework/managers/end_game_window_manager.h"
#include "framework/sound/sound_player.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "progression/missions/missions.h"
#include "progression/trophies/trophies.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kShelfSlot{256, 330};
/// The chain's ways on come this long after their window, so that a touch meant for the goal, or for the
/// window before, finds none under it.
constexpr float kWayOnAt = 0.9f;
/// Where the menu's cameras look at a cup of the room.
constexpr float kCupCamera = 15;

/// A camera on a cup up to seven units tall, standing on the origin.
Transform& AddCupStage(Widget parent, float distance) {
  // The camera stands a little higher than the point it looks at, so a cup is seen slightly from
  // above. The returned pivot is an empty object for the view to hang a model on.
  auto& picture = parent.Add<ui::ModelView>();
  return picture.CreateStage({0, 4.2f, -distance}, {0, 3.3f, 0}, 30).AddChild("Pivot").transform();
}

void AddShelfSlot(Widget shelf, const Trophy& trophy) {
  const Widget slot = AddBox(shelf, trophy->name).Size(kShelfSlot);
  auto& view = slot.Add<TrophyItemView>();
  view.trophyConfig = trophy;
  view.sound = slot.object().AddChild("Jingle").AddComponent<SoundPlayer>();
  view.sound->alternativeSounds = {ClipOf(Sfx::Unlock)};
  // Both backgrounds, like the zone's text below, start hidden, so a slot shows neither state
  // until its view has picked one.
  view.unlocked = Toned(AddImage(slot, "Unlocked", ui::Rounded(32)), kGold).Hidden();
  const Widget locked = AddPanel(slot, "Locked", kNavy, 32).Hidden();
  view.locked = locked;
  AddImage(slot, "Plank", ui::Rounded(10), kInk)
      .Dock(ui::kBottom, 26, {.left = 10, .bottom = 58, .right = 10});
  const Widget picture = AddBox(slot, "Picture").Fill({0, 70, 0, 4});
  view.previewPivot = AddCupStage(picture, kCupCamera);
  // Won and locked models share one pivot, so both stand at the same place before the same camera.
  view.lockedPivot = view.previewPivot;
  view.zoneText = AddText(slot, "Zone", "", kCaption).At(ui::kBottom, {0, 24}).Hidden();
  view.unlockedParticle = ui::AddParticles(slot, "Sparkles", Sparkles(), ui::Icon("sparkle"));
}

WindowWidget AddTrophyRoom(Widget parent, const TrophyDatabase& database) {
  const Popup room = AddPopup(parent, "TrophyRoom", "TROPHY_ROOM");
  // Three slots and two gaps each way, which is room for nine cups; a tenth would open a fourth
  // row below the page's edge.
  const Widget page = AddBox(room.body, "Page").Size(kShelfSlot * 3.f + 2 * kSmallGap);
  const Widget shelf = AddBox(page, "Shelf").With<ui::StillBackdrop>();
  auto& grid = shelf.Add<ui::GridLayoutGroup>();
  grid.columns = 3;
  grid.cellSize = kShelfSlot;
  grid.spacing = Vec2(kSmallGap);
  page.Add<SelectTrophyPage>().shelf = shelf;
  for (const Trophy& trophy : database.trophies) AddShelfSlot(shelf, trophy);
  AddParagraph(room.body, "TROPHY_HINT", page.rect().size().x);
  return room.window;
}

void AddTrophyRoomButton(GameUi& ui, Ref<GUI::Window> room) {
  const ButtonWidget button = AddRoomButton(ui, "TrophyRoomButton", "trophy", "TROPHY_ROOM");
  // The Ref is captured by value, because the parameter is gone by the time the button is clicked.
  button->onClick.Add(room, [room] { room->Open(); });
  const Widget bubble = AddPanel(button, "Bubble", kRed, 28).Size({56, 62}).At(ui::kTopRight, {16, 18});
  AddText(bubble.Part("Face"), "Mark", "!", kCaption);
  bubble.Add<UIScalingAnimation>(1.2f, 0.5f);
  // The view sits on the button's parent, since the button is the container it is given: on the
  // button itself it would be switched off together with it.
  auto& view = button->transform().parent()->gameObject().AddComponent<TrophyRoomButton>();
  view.buttonContainer = button;
  view.trophyRoomButton = button;
  view.notificationBubble = bubble;
}

// Returns the parts by value rather than filling a component, so that each caller can copy them
// into a view of its own type.
MissionLabel AddMissionLabelParts(Widget pill, const ui::TextStyle& style = kCaption) {
  MissionLabel label;
  label.root = pill;
  label.animator = pill.Add<MissionLabelAnimator>();
  AddIcon(pill, "key", 64);
  label.descriptionText = AddText(pill, "Description", "", style);
  label.descriptionText->maxWidth(560);
  label.progressText = Toned(AddText(pill, "Progress", "", style), kGold);
  label.checkIcon = AddIcon(pill, "tick", 56).Hidden();
  return label;
}

void AddMissionLabel(GameUi& ui) {
  const LayoutWidget pill = AddPill(ui.screen(GameState::Dribble), "ZoneMission");
  pill.At(ui::kTop, {0, -kTopBarHeight - 150});
  pill->spacing = kSmallGap;
  auto& view = pill.Add<SingularMissionView>();
  // The cast assigns only the MissionLabel part of the view; the view's own fields, such as
  // showDelay, are left alone and set separately.
  static_cast<MissionLabel&>(view) = AddMissionLabelParts(pill);
  view.showDelay = 0.6f;
}

/// A full screen over the success screen: a dimmed sky, a ribbon, and a card that the window fills.
LayoutWidget AddChainCard(Widget window, const std::string& name, const std::string& title,
                          const Tone& tone) {
  // The root starts hidden and only its column is returned, so callers reach the root as the
  // column's parent. Another layer between the two would make them switch the wrong object.
  const Widget root = AddBox(window, name).Hidden();
  AddDim(root, Rgb(0x0c2fb0, 0.8f)).With<FadeIn>();
  const LayoutWidget column = AddColumn(root, "Column", kGap).With<PopIn>(0.1f);
  AddRibbon(column, "Ribbon", title, tone).With<PopIn>(0.15f);
  return column;
}

GameObject& AddTrophyWinWindow(Widget window) {
  GameObject& holder = AddBox(window, "TrophyWin").object();
  auto& view = holder.AddComponent<TrophyWinWindow>();
  const LayoutWidget column = AddChainCard(Widget(holder), "Card", "TROPHY_WON", kGold);
  // The card stays hidden here, and the view is given its root as the container to show.
  view.container = column->transform().parent()->gameObject();
  const Widget prize = AddBox(column, "Prize").Size({900, 860});
  AddRays(prize, 1100);
  view.cupPivot = AddCupStage(AddBox(prize, "Cup"), 15);
  view.cupEndScale = 1;
  view.starParticle = ui::AddParticles(prize, "Stars", Sparkles(), ui::Icon("star"));
  view.zoneText = Toned(AddText(column, "Zone", "", kTitle), kGold);
  AddButton(AddSlot(column, kLargeButton, kWayOnAt), "TrophyContinue",
            {.label = "TROPHY_CONTINUE", .size = kLargeButton})
      ->onClick.Add(&view, &TrophyWinWindow::CloseWindow);
  CueSound(prize, Sfx::Unlock, 0.3f);
  return holder;
}

GameObject& AddMissionRewardWindow(Widget window) {
  GameObject& holder = AddBox(window, "MissionReward").object();
  auto& view = holder.AddComponent<SingularZoneMissionRewardView>();
  const LayoutWidget column = AddChainCard(Widget(holder), "Card", "MISSION_COMPLETE", kGreen);
  // This view is given no container, so the card is switched on now and its visibility follows the
  // holder alone.
  column->transform().parent()->gameObject().SetActive(true);
  const LayoutWidget card = AddCard(column, "Mission");
  card->minSize.x = kCardWidth;
  card->padding = {kLargeGap, kLargeGap, kLargeGap, kLargeGap};
  card->spacing = kGap;
  AddLabel(card, "MISSION_ZONE", kInkHeading);
  const Widget done = AddRow(card, "Done", kSmallGap);
  AddIcon(done, "tick", 64);
  view.descriptionText = AddText(done, "Description", "", kInkBody);
  view.descriptionText->maxWidth(kCardWidth - 2 * kLargeGap - 80);
  const Widget prize = AddRow(card, "Prize", kSmallGap);
  AddIcon(prize, "key", 150).With<UIFloatingAnimation>(FloatAxis::Y, 12, 1.2f);
  view.rewardText = Toned(AddText(prize, "Keys", "", kTitle), kGold);
  view.particles = ui::AddParticles(prize, "Confetti", Confetti());
  AddImage(card, "Rule", ui::Rounded(4), WithAlpha(kInk, 0.15f)).Size({kCardWidth - 2 * kLargeGap, 8});
  AddLabel(card, "MISSION_NEXT", kInkBody);
  const LayoutWidget next = AddRow(card, "ZoneMissionEnd", kSmallGap);
  auto& label = next.Add<SingularMissionEndGameView>();
  static_cast<MissionLabel&>(label) = AddMissionLabelParts(next, kInkBody);
  view.endGameView = label;
  AddButton(AddSlot(column, kLargeButton, kWayOnAt), "MissionContinue",
            {.label = "MISSION_COLLECT", .icon = "key", .size = kLargeButton})
      ->onClick.Add(&view, &SingularZoneMissionRewardView::CloseWindowWithReward);
  return holder;
}

}  // namespace

namespace {

/// Coins for a completed zone, over the success screen, while its switch is on.
void AddZoneRewardWindow(Widget window, Ref<GameObject> successScreen) {
  // Unlike the builders above, this returns nothing, since the window takes no turn in the chain;
  // its view gets the success screen instead.
  GameObject& holder = AddBox(window, "ZoneReward").object();
  auto& view = holder.AddComponent<ZoneRewardView>();
  view.normalLevelGameOverUI = successScreen;
  const LayoutWidget column = AddChainCard(Widget(holder), "Card", "ZONE_REWARD", kGold);
  column->transform().parent()->gameObject().SetActive(true);
  const Widget prize = AddBox(column, "Prize").Size({700, 420});
  AddRays(prize, 800);
  AddIcon(prize, "coins", 300).With<UIFloatingAnimation>(FloatAxis::Y, 14, 1.3f);
  view.confetti = ui::AddParticles(prize, "Confetti", Confetti());
  view.coinAmountText = Toned(AddText(column, "Amount", "", kTitle), kGold);
  AddButton(AddSlot(column, kLargeButton, kWayOnAt), "ZoneRewardCollect",
            {.label = "ZONE_REWARD_COLLECT", .icon = "coin", .size = kLargeButton})
      ->onClick.Add(&view, &ZoneRewardView::Collect);
}

}  // namespace

void AddEndOfZoneWindows(GameUi& ui, Widget window, EndGameWindowManager& chain) {
  // A braced list is evaluated left to right, so the windows are also built in this order. The
  // search for CoinsSummaryPanel finds only what the caller and the earlier entries have put under
  // the window by then, inactive objects included, so moving that entry can change its result.
  chain.windows = {
      AddTrophyWinWindow(window),
      AddPiggyBankWindow(ui, window),
      AddMultiplierWindow(ui, window),
      AddMissionRewardWindow(window),
      AddLocalLeaderboard(window),
      AddWorldwideLeaderboardWindow(
          window, window.object().GetComponentInChildren<CoinsSummaryPanel>(Inactive::Include)),
      AddDynamicLeaderboardWindow(ui, window),
  };
  // Takes gameOverSuccesUI as it stands now, so the caller has to set it before this call.
  AddZoneRewardWindow(window, chain.gameOverSuccesUI);
}

void AddRewardScreens(GameUi& ui) {
  AddTrophyRoomButton(ui, AddTrophyRoom(ui.popups, Trophies()));
  AddMissionLabel(ui);
  AddMissionsPanel(ui);
  AddAchievementPopup(ui);
  AddAchievementNotice(ui);
  AddRewardBubble(ui);
}

}  // namespace toepoke

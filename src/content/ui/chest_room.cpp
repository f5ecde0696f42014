/*
 * Builds the chest room: the best prize on top, a grid of nine chests, and a footer with the keys
 * and the ways out. `AddChestRoom` puts a `ChestroomController` on the room's window, and the
 * helpers make the widgets and hand their references to it or to the `ChestView` of each chest.
 * The code here only lays out and wires; picking chests and giving prizes is left to those
 * behaviours. The room belongs to the state `ChestSelection`, which `OpenChestRoomOnClick` makes a
 * button lead to.
 */
#include "content/ui/chest_room.h"

#include "content/pickups/pickup_models.h"
#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/game_over_screen.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/scene_views.h"
#include "gameplay/flow/flow_buttons.h"
#include "gameplay/views/state_views.h"
#include "model/layers.h"
#include "progression/chests/chest_prizes.h"
#include "progression/resources/resource_service.h"
#include "ui/effects/looping_motion.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

using namespace theme;

// Equals the number of prizes in `MakeChestConfig`, and fills the three rows of three for which
// `AddChestRoom` sizes the grid. A change here calls for a change in both.
constexpr int kChests = 9;
const Vec2 kCell{276, 244};
const Vec2 kBestPrizeCard{kCardWidth, 256};
/// How much larger than in play a ball is shown.
constexpr float kBallZoom = 2.6f;

/// The room's chest, facing the camera; its animator moves the model beneath it.
Ref<Animator> AddChestModel(GameObject& stage, ChestView& view) {
  // The animator goes on `Model`, one level below the object that the view and `ResetChestModel`
  // hold, so the animated object and the one they handle stay apart.
  GameObject& chest = stage.AddChild("Chest");
  chest.AddComponent<ResetChestModel>().window = view.chestRoomWindow;
  GameObject& model = chest.AddChild("Model");
  const auto varnish = MakeMaterial({.gloss = 0.3f, .glow = 0.2f, .fog = false, .receiveShadows = false});
  model.AddComponent<MeshRenderer>(ChestMesh(), varnish);
  // The lid's origin is on the top rear edge, since the camera stands at negative z. Turning the
  // lid therefore swings it about that edge like a hinge.
  model.AddChild("Lid", {0, kChestSize.y, kChestSize.z / 2})
      .AddComponent<MeshRenderer>(ChestLidMesh(), varnish);
  view.chestObject = chest;
  return model.AddComponent<Animator>("room_chest");
}

/// A turning ball over a pool of light, which the preview fills from the pool of objects.
ModelPreview& AddBallPreview(Widget parent, const std::string& name, float size) {
  // The caller still has to set the preview's `window`, as both callers here do.
  const Widget box = AddBox(parent, name).Size(Vec2(size));
  AddImage(box, "Glow", ui::Soft(ui::kFullyRound, size * 0.3f), WithAlpha(kGold.light, 0.55f))
      .Size(Vec2(size));
  auto& picture = AddBox(box, "Picture").Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage({0, 0.25f, -4}, {0, 0, 0}, 30);
  // The turntable turns and the pivot beneath it enlarges, so whatever is put under the pivot gets
  // both without being changed itself. That matters for a ball that goes back to the pool.
  GameObject& turntable = stage.AddChild("Turntable");
  turntable.AddComponent<Rotate>().amount = {0, 70, 0};
  GameObject& pivot = turntable.AddChild("Pivot");
  pivot.transform().localScale(kBallZoom);
  auto& preview = box.Add<ModelPreview>();
  preview.pivot = pivot;
  preview.layer = Layers::kChestRoom;
  return preview;
}

// Lays both kinds of prize over the same spot, an amount of coins or gems and a ball, because what
// a chest holds is not known while the room is built.
void AddPrizeViews(Widget reward, const WindowWidget& room) {
  const Widget coins = AddColumn(reward, "Coins", 0).At(ui::kCenter, {0, 10});
  auto& resource = coins.Add<ResourceRewardView>();
  // Both pictures are handed over, as one view serves either resource; the coin below is only the
  // first picture.
  resource.coin = ui::Icon("coin");
  resource.gem = ui::Icon("gem");
  resource.image = AddIcon(coins, "coin", 120);
  resource.amount = Toned(AddText(coins, "Amount", "", kHeading), kGold);
  resource.amount->maxWidth(kCell.x - kSmallGap);

  ModelPreview& ball = AddBallPreview(reward, "Ball", kCell.y);
  ball.window = room;
  ball.gameObject().AddComponent<SkinRewardView>();
}

// The confetti cut down to one cell: 26 pieces in place of 70, from a strip 60 wide in place of
// 500, and with no wait before the burst. Colours, gravity and the unscaled clock stay those of
// `Confetti`.
ParticleSettings ChestConfetti() {
  ParticleSettings burst = Confetti();
  burst.box = Vec3(60, 20, 0);
  burst.bursts = {{0, 26}};
  burst.speed = {600, 1300};
  burst.size = {18, 28};
  return burst;
}

void AddChest(Widget grid, const WindowWidget& room, int index) {
  const ButtonWidget cell = AddBareButton(grid, "Chest" + std::to_string(index + 1), kCell);
  auto& view = cell.Add<ChestView>();
  // Must come before `AddChestModel`, which reads the window back from the view to give it to
  // `ResetChestModel`.
  view.chestRoomWindow = room;
  const Widget body = cell.Part("Body");
  AddImage(body, "Plate", ui::Rounded(48), WithAlpha(kNavy.lip, 0.55f)).Fill(ui::Insets::All(6));
  AddImage(body, "Glow", ui::Soft(ui::kFullyRound, 60), WithAlpha(kPurple.light, 0.45f))
      .Size({220, 120})
      .At(ui::kCenter, {0, -40});
  auto& picture = AddBox(body, "Model").Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage({0, 2.9f, -5.8f}, {0, 0.95f, 0}, 37);
  view.animator = AddChestModel(stage, view);

  // The reward hangs on the cell beside `Body`, not within it, so hiding or moving the chest
  // leaves the prize alone.
  const Widget reward = AddBox(cell, "Reward");
  view.rewardRoot = reward.rect().transform();
  AddPrizeViews(reward, room);
  view.confetti = ui::AddParticles(cell, "Confetti", ChestConfetti());
  view.clickParticles = ui::AddParticles(cell, "Sparkles", Sparkles(), ui::Icon("sparkle"));
  // The player gets a child object of its own, as an object has room for one. The lid is its main
  // sound; the latch and the coin are set as the click and the alternative.
  auto& sound = AddSound<ChestSoundPlayerBehaviour>(cell.object().AddChild("Sounds"), Sfx::ChestLid);
  sound.bufferSize = 2;
  sound.clickSound = ClipOf(Sfx::ChestLatch);
  sound.alternativeSounds = {ClipOf(Sfx::Coin)};
  view.soundController = sound;
}

// Builds the card above the grid and returns its view for the controller. The view is given two
// ways to show the prize, a pivot for a model and a coin picture, both within the same box.
BestRewardView& AddBestPrize(Widget column, const WindowWidget& room) {
  const Widget face =
      AddPanel(column, "BestPrize", kPurple, kCardRadius).Size(kBestPrizeCard).With<PopIn>(0.1f).Part("Face");
  const Widget row = AddRow(face, "Row", kGap).At(ui::kCenter);
  const Widget show = AddBox(row, "Show").Size(Vec2(220));
  AddRays(show, 300, WithAlpha(kGold.light, 0.5f));
  auto& picture = AddBox(show, "Picture").Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage({0, 0.5f, -4.6f}, {0, -0.15f, 0}, 30);
  GameObject& turntable = stage.AddChild("Turntable");
  turntable.AddComponent<Rotate>().amount = {0, 60, 0};
  GameObject& pivot = turntable.AddChild("Pivot");
  pivot.transform().localScale(kBallZoom);
  // The pedestal stays; the prize is the pivot's second child.
  MeshBuilder plinth;
  // The sizes are those before the pivot's zoom, which enlarges the pedestal along with the prize:
  // a radius of 0.46 is shown as about 1.2.
  plinth.Cylinder(0.46f, 0.1f, 24).Paint(kGold.lip, kGold.light).Glow(0.3f);
  plinth.Cylinder(0.38f, 0.08f, 24).At({0, 0.08f, 0}).Paint(kGold.base, kGold.light).Glow(0.3f);
  // Has to stay the first child of the pivot, and the only one added here, for the prize to come
  // second.
  pivot.AddChild("Pedestal", {0, -0.4f, 0})
      .AddComponent<MeshRenderer>(plinth.Build(),
                                  MakeMaterial({.gloss = 0.6f, .fog = false, .receiveShadows = false}));

  const Widget text = AddColumn(row, "Text", 0);
  Toned(AddLabel(text, "CHEST_BEST_PRIZE", kHeading), kGold)->maxWidth(520);
  AddLabel(text, "CHEST_BEST_PRIZE_TEXT", kCaption)->maxWidth(520);

  auto& view = show.Add<BestRewardView>();
  view.pivot = pivot;
  view.coinReward = AddIcon(show, "coins", 170).With<UIScalingAnimation>(1.08f, 0.8f);
  view.window = room;
  return view;
}

KeyPanelView& AddKeyPanel(Widget footer) {
  const LayoutWidget pill = AddPill(footer, "KeyPanel").At(ui::kTop, {0, -kGap});
  pill->spacing = kSmallGap;
  pill->padding = ui::Insets::Sides(kGap, kSmallGap);
  AddLabel(pill, "CHEST_PICK", kBody)->maxWidth(440);
  auto& panel = pill.Add<KeyPanelView>();
  // One slot for each key the room takes, in order, so `keys[0]` lies in the slot `Key1`. The
  // panel is given only the bright keys; the faint outline stays behind when a key is hidden.
  for (int i = 0; i < kKeysForChestRoom; ++i) {
    const Widget slot = AddBox(pill, "Key" + std::to_string(i + 1)).Size(Vec2(92));
    AddIcon(slot, "key_slot", 84, WithAlpha(kWhite, 0.3f));
    panel.keys.push_back(AddIcon(slot, "key", 96).With<PopIn>());
  }
  return panel;
}

/// Leaves the room for the next level or, when it was entered from the menu, back for the menu.
void MakeLeaveButton(Widget button) {
  button.Add<LeaveChestRoomButton>();
  button.Add<MainMenuButton>();
  button.Add<DisableChestRoomCamera>();
}

// Puts the key panel, the offer of more keys and the two ways out into one box and hands each to
// the controller. The panel and the offer share the top of the box, so they are meant to take
// turns. The box has a set height, so the column above does not shift with whichever is showing.
void AddFooter(Widget column, ChestroomController& room) {
  const Widget footer = AddBox(column, "Footer").Size({kCardWidth, 300});
  room.keyPanel = AddKeyPanel(footer);

  const ButtonWidget moreKeys = AddButton(
      footer, "ChestMoreKeys", {.label = "CHEST_MORE_KEYS", .icon = "key", .tone = kGold, .video = true});
  moreKeys.At(ui::kTop, {0, -kSmallGap}).With<PopIn>();
  moreKeys->onClick.Add(&room, &ChestroomController::MoreKeysClicked);
  room.rvButton = moreKeys;

  const ButtonWidget exit = AddTextButton(footer, "ChestExit", "RESULT_NO_THANKS", kHeading);
  exit.At(ui::kBottom, {0, kSmallGap}).With<FadeIn>();
  MakeLeaveButton(exit);
  room.exitButton = exit;

  const ButtonWidget proceed =
      AddButton(footer, "ChestContinue", {.label = "RESULT_CONTINUE", .icon = "play", .size = kLargeButton});
  proceed.At(ui::kCenter).With<PopIn>();
  // Both ways out get the same behaviours, so `ChestExit` and `ChestContinue` leave the room
  // alike.
  MakeLeaveButton(proceed);
  room.continueButton = proceed;
  // On a child, so that this player is separate from any on the footer and is not silenced by
  // hiding one of the buttons.
  room.purchaseSound = AddSound(footer.object().AddChild("Purchase"), Sfx::Key);
}

Ref<GUI::Window> AddNewBallPopup(GameUi& ui) {
  // Its first button is the one that equips, so it has no close button.
  const Popup popup = AddPopup(ui.popups, "NewBall", "CHEST_NEW_BALL", false, kPurple);
  const Widget show = AddBox(popup.body, "Show").Size({kCardWidth - 2 * kGap, 560});
  AddRays(show, 760, WithAlpha(kGold.light, 0.7f));
  ModelPreview& preview = AddBallPreview(show, "Ball", 520);
  preview.window = popup.window;
  // The fanfare starts 0.1 seconds after the popup opens, and the confetti follows at 0.25: the
  // delay of 0.15 and the 0.1 in its own settings.
  CueParticles(show, Confetti(), 0.15f);
  CueSound(show, Sfx::Fanfare, 0.1f);
  // The slot is one gap taller than the button and holds its place, whatever the button's own
  // animation does.
  const Widget slot = AddBox(popup.body, "EquipSlot").Size(kLargeButton + Vec2(0, kGap));
  AddButton(slot, "Equip", {.label = "CHEST_EQUIP", .icon = "tick", .size = kLargeButton}).With<PopIn>(0.3f);
  return popup.window;
}

}  // namespace

ChestConfig MakeChestConfig() {
  using enum ResourceType;
  // One prize for each chest, 930 coins and 12 gems together. Keep the largest at the end.
  return {.resourcePrizes = {{Coin, 40},
                             {Coin, 60},
                             {Gem, 2},
                             {Coin, 80},
                             {Coin, 100},
                             {Gem, 4},
                             {Coin, 150},
                             {Gem, 6},
                             {Coin, 500}}};
}

void AddChestRoom(GameUi& ui) {
  const WindowWidget room = ui.screen(GameState::ChestSelection);
  // The room hides the world, which need not be drawn meanwhile; the window's object stays active when
  // closed.
  AddDim(room, kNavy.lip).With<GameStateObject>(GameState::ChestSelection).With<ui::StillBackdrop>().Hidden();
  // The box has no size and serves as a point 200 above the middle, from which the rays spread.
  AddRays(AddBox(room, "Sky").Size(Vec2(0)).At(ui::kCenter, {0, 200}), 2000, WithAlpha(kPurple.light, 0.25f));
  // Centring the column in this box, not in the whole window, keeps it clear of the top bar.
  const Widget below = AddBox(room, "BelowTopBar").Fill({.top = kTopBarHeight});
  const LayoutWidget column = AddColumn(below, "ChestRoom", kSmallGap).At(ui::kCenter);
  AddRibbon(column, "Title", "CHEST_ROOM", kGold).With<PopIn>();

  // Made before the helpers run, since `AddFooter` writes its references straight into the
  // controller.
  auto& controller = room.Add<ChestroomController>();
  controller.bestRewardView = AddBestPrize(column, room);
  // Three cells and two gaps each way, 828 by 732 before the gaps, which is just what the layout
  // below needs for nine cells.
  const Widget grid = AddBox(column, "Grid").Size(kCell * 3.f + 2 * kSmallGap).With<PopIn>(0.15f);
  auto& layout = grid.Add<ui::GridLayoutGroup>();
  layout.columns = 3;
  layout.cellSize = kCell;
  layout.spacing = Vec2(kSmallGap);
  // The chests are added in order, so the grid's first child is `Chest1`.
  for (int i = 0; i < kChests; ++i) AddChest(grid, room, i);
  controller.grid = grid.rect().transform();
  AddFooter(column, controller);
  // The popup is made among the popups, not in the room, and the controller holds its window.
  controller.newBallUnlockedWindow = AddNewBallPopup(ui);
}

void OpenChestRoomOnClick(Widget button) { button.Add<GameStateButton>(GameState::ChestSelection); }

Widget AddChestRoomOffer(Widget column, float delay) {
  const LayoutWidget card =
      AddOfferCard(column, "ChestRoomOffer", "chest", "CHEST_OFFER", "CHEST_OFFER_TEXT", delay);
  OpenChestRoomOnClick(
      AddButton(card, "OpenChests", {.label = "CHEST_OFFER_OPEN", .icon = "key", .tone = kGold}));
  return card;
}

}  // namespace toepoke

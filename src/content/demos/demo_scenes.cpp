/*
 * Fills three scenes with hand-wired views and registers their builders by name. A builder first
 * creates objects and widgets, then stores references to them in the fields of the component that
 * drives them, so a widget has to exist before it is assigned. The chest room and the animator
 * demo share a canvas helper and a GenericRewardAnimator with a coin and a gem; the reward chest
 * is plain 3D and has no canvas. The flying rewards start at an invisible point and head for the
 * icon of a coin counter.
 */
#include "content/demos/demo_scenes.h"

#include "content/pickups/pickup_models.h"
#include "content/ui/celebration.h"
#include "content/ui/widgets.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scene_views.h"
#include "progression/chests/legacy_chest_room.h"
#include "progression/resources/resource_views.h"
#include "ui/rewards/generic_reward_animator.h"
#include "ui/rewards/reward_chest_tweens.h"

// Scenes that show parts which no flow of the game reaches, for the tests and for a developer to look at.
namespace toepoke {
namespace {

using namespace theme;

// Returns the root as a Widget, on which the caller hangs the rest. The dim goes in before
// anything the caller adds.
Widget AddDemoCanvas(Scene& scene, const std::string& name) {
  GameObject& root = scene.Add(name);
  ui::RectOf(root).size(ui::kReferenceSize);
  root.AddComponent<ui::Canvas>().sortingOrder = 10;
  const Widget canvas = root;
  AddDim(canvas, kNavy.lip);
  return canvas;
}

std::shared_ptr<Rewards::Reward> IconReward(const std::string& name, const std::string& icon) {
  auto animation = std::make_shared<Rewards::RewardAnimationScriptable>();
  animation->StartScaleAppearing = Vec3(0.3f);
  animation->EndScaleAppearing = Vec3(1);
  animation->EndScaleGrouping = Vec3(0.6f);
  animation->timeAppearing = 0.5f;
  animation->timeGrouping = 0.6f;
  animation->delayBetweenRewards = 0.05f;
  animation->speedAppearing.curveTypeIndex = 14;
  animation->speedGrouping.curveTypeIndex = 4;
  return std::make_shared<Rewards::Reward>(Rewards::Reward{
      name, Template(name, [icon](GameObject& object) { AddIcon(object, icon, 72).Named("Icon"); }),
      animation});
}

// The order of the list matters: BuildLegacyChestRoomDemo takes rewards[0] as its coin.
GenericRewardAnimator& AddAnimator(Widget canvas) {
  auto& animator = AddBox(canvas, "RewardAnimator").Add<GenericRewardAnimator>();
  animator.rewards = {IconReward("Coin", "coin"), IconReward("Gem", "gem")};
  return animator;
}

Template LegacyChest() {
  return {"LegacyChest", [](GameObject& object) {
            const ButtonWidget chest = AddBareButton(object, "Chest", {280, 280});
            Widget(object).Size({280, 280});
            // Held by reference, since the tap handler at the end captures it: the capture then
            // means the component on the object and not a local that ends with this function.
            auto& view = object.AddComponent<PXChestUI>();
            view._Chest = AddIcon(chest.Part("Body"), "chest", 240);
            const LayoutWidget currency = AddColumn(chest, "Currency", 0);
            // The currency panel and the item panel both lie over the chest's button and start
            // hidden, so a new chest shows its picture alone.
            view._currencyRewardPanel = currency.Hidden();
            view._RewardImage = AddIcon(currency, "coin", 130);
            view._amountText = Toned(AddText(currency, "Amount", "", kHeading), kGold);
            const Widget item = AddBox(chest, "Item").Hidden();
            view._realItemRewardPanel = item;
            view._RealRewardImage = AddIcon(item, "gem", 160);
            const Widget confetti = AddBox(chest, "Confetti").Hidden();
            ui::AddParticles(confetti, "Burst", Sparkles(), ui::Icon("sparkle"));
            view._confetti = confetti;
            // The chest's own button answers taps; the one of the root is the bare button's.
            chest->onClick.Add(chest.object(), [&view] { view.ChestClick(); });
          }};
}

void BuildLegacyChestRoomDemo(Scene& scene) {
  const Widget canvas = AddDemoCanvas(scene, "LegacyChestRoom");
  // Doubles as the landing place: the flying coins aim at this counter's icon.
  const Counter coins = AddCounter(canvas, "DemoCoins", "coin", 320);
  coins.root.At(ui::kTop, {0, -kMargin});
  coins.amount.With<ResourceLabel>(ResourceType::Coin);

  const Widget room = AddBox(canvas, "Room");
  auto& ui = room.Add<PXChestRoomUI>();
  auto& controller = room.Add<PXChestRoomController>();
  const auto prize = [](ChestAwards type, int value, const std::string& icon) {
    return std::make_shared<ChestRoomPrize>(ChestRoomPrize{type, value, ui::Icon(icon)});
  };
  // The default prize is kept apart from the four general ones. Both kinds use the same helper, so
  // amount and picture are set together.
  controller._chestRoomPrizeConfig = std::make_shared<ChestRoomPrizeConfig>(
      ChestRoomPrizeConfig{._GeneralPrizes = {prize(ChestAwards::BaseCurrency, 10, "coin"),
                                              prize(ChestAwards::BaseCurrency, 20, "coin"),
                                              prize(ChestAwards::BaseCurrency, 30, "coin"),
                                              prize(ChestAwards::InGameObject, 15, "trophy")},
                           ._DefaultPrize = prize(ChestAwards::SecondaryCurrency, 5, "gem")});
  // The view and its controller point at each other, which is possible only once both components
  // exist.
  controller._chestRoomUI = ui;
  ui._chestController = controller;

  // Six chests fit as three by two: three cells of 280 take 840 of the 900 width and two rows take
  // 560 of the 600 height. That leaves room for gaps of up to 30. A larger kSmallGap or chest
  // needs a larger box.
  const Widget grid = AddBox(room, "Chests").Size({900, 600}).At(ui::kCenter, {0, 100});
  auto& layout = grid.Add<ui::GridLayoutGroup>();
  layout.cellSize = {280, 280};
  layout.spacing = Vec2(kSmallGap);
  ui._chestContainer = grid.rect().transform();
  // No chest is built here; the room gets the recipe and the count. The cell size above must stay
  // equal to the 280 square that LegacyChest gives itself.
  ui._chestPrefab = LegacyChest();
  ui._chestCount = 6;

  const LayoutWidget keys = AddPill(room, "LegacyKeys").At(ui::kBottom, {0, 420});
  auto& panel = keys.Add<PXKeyPanel>();
  for (int i = 0; i < 3; ++i) panel._Keys.push_back(AddIcon(keys, "key", 90));
  ui._keysPanel = panel;
  // Takes the very place of the key pill, so it starts hidden; the two are not meant to be seen
  // together.
  ui._getMoreKeysButton =
      AddButton(room, "LegacyMoreKeys", {.label = "CHEST_MORE_KEYS", .tone = kGold, .video = true})
          .At(ui::kBottom, {0, 420})
          .Hidden()
          .object();
  ui._continueButton = AddButton(room, "LegacyContinue", {.label = "RESULT_CONTINUE"})
                           .At(ui::kBottom, {0, 240})
                           .Hidden()
                           .object();
  // Same place and same words as the continue button, and hidden like it. Showing both would lay
  // one over the other.
  ui._exitButton =
      AddButton(room, "LegacyExit", {.label = "RESULT_CONTINUE"}).At(ui::kBottom, {0, 240}).Hidden().object();

  GenericRewardAnimator& animator = AddAnimator(canvas);
  ui._rewardAnimator = animator;
  ui._coinReward = animator.rewards[0];
  ui._rewardTarget = coins.icon.rect().transform();
  // A box without size: it marks a position and draws nothing.
  ui._spawnPosition = AddBox(canvas, "Spawn").Size(Vec2(0)).rect().transform();
}

void BuildRewardChestDemo(Scene& scene) {
  GameObject& platform = scene.Add("RewardChest");
  platform.transform().localPosition({-3000, 0, 0});
  GameObject& chest = platform.AddChild("Chest");
  const auto varnish = MakeMaterial({.gloss = 0.3f, .glow = 0.2f, .fog = false, .receiveShadows = false});
  chest.AddComponent<MeshRenderer>(ChestMesh(), varnish);
  // The lid's object sits on the top edge of the chest at its +z side, not in the middle. Turning
  // this object therefore swings the lid about that edge like a real hinge.
  GameObject& hinge = chest.AddChild("Lid", {0, kChestSize.y, kChestSize.z / 2});
  hinge.AddComponent<MeshRenderer>(ChestLidMesh(), varnish);
  chest.AddComponent<SagaMapChestTween>();
  GameObject& rays = platform.AddChild("Rays", {0, 1, 0.5f});
  // Almost nothing, but not zero: a scale of zero would make a transform that cannot be inverted.
  rays.transform().localScale(0.001f);
  auto& opening = chest.AddComponent<SagaMapChestOpenningTween>();
  // Switched off at once, while SagaMapChestTween stays on. The references below are in place
  // before anything enables the opening.
  opening.enabled(false);
  opening.hinge = hinge.transform();
  opening.RayContainer = rays.transform();
  opening.Rays1 = rays.AddChild("Rays1").transform();
  opening.Rays2 = rays.AddChild("Rays2").transform();
  opening.timeFactor = 0.1f;
}

// The test panel: a Control on the canvas knows the animator, the start and the end of the flight,
// and the four buttons call its methods.
void BuildRewardAnimatorDemo(Scene& scene) {
  const Widget canvas = AddDemoCanvas(scene, "RewardAnimatorDemo");
  GenericRewardAnimator& animator = AddAnimator(canvas);
  auto& control = canvas.Add<Control>();
  control.animator = animator;
  control.origin = AddBox(canvas, "Origin").Size(Vec2(0)).rect().transform();
  const Counter coins = AddCounter(canvas, "DemoWallet", "coin");
  coins.root.At(ui::kTop, {0, -kMargin});
  control.destination = coins.icon.rect().transform();
  const LayoutWidget buttons = AddColumn(canvas, "Buttons").At(ui::kBottom, {0, 200});
  AddButton(buttons, "AddCoins", {.label = "DEMO_ADD_COINS", .icon = "coin"})
      ->onClick.Add(&control, &Control::AddCoins);
  AddButton(buttons, "AddGems", {.label = "DEMO_ADD_GEMS", .icon = "gem"})
      ->onClick.Add(&control, &Control::AddGems);
  AddButton(buttons, "AddBoth", {.label = "DEMO_ADD_BOTH", .icon = "coins"})
      ->onClick.Add(&control, &Control::AddBoth);
  AddButton(buttons, "ClearRewards", {.label = "DEMO_CLEAR", .tone = kRed})
      ->onClick.Add(&control, &Control::Clear);
}

}  // namespace

// Stores the builders under their names without building anything, so it has to run before one of
// these scenes is loaded.
void RegisterDemoScenes() {
  Scenes::Register(kLegacyChestRoomDemo, BuildLegacyChestRoomDemo);
  Scenes::Register(kRewardChestDemo, BuildRewardChestDemo);
  Scenes::Register(kRewardAnimatorDemo, BuildRewardAnimatorDemo);
}

}  // namespace toepoke

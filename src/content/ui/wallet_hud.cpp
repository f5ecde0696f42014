/*
 * Connects the wallet's balances to the top bar, adds the pickup counters of the play screen, and
 * sets up the icons that fly to them. Small templates attach the view components, so that the top
 * bar and the pickup counters share the same wiring with different label types. Flying coins and
 * keys are described by a `Template` and start from boxes in `ui.flights`, while pickups use a
 * particle swarm drawn by a magnet.
 */
#include "content/ui/wallet_hud.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/scene_views.h"
#include "gameplay/effects/move_particles_by_magnet.h"
#include "progression/coin_flows/coin_flow.h"
#include "progression/resources/resource_views.h"

namespace toepoke {
namespace {

using namespace theme;

/// Makes its object jump whenever a balance rises.
class BounceOnGain : public WalletView {
 public:
  explicit BounceOnGain(ResourceType type) : _type(type) {}

 private:
  void Show(const ResourceAmounts& wallet) override {
    // Stores the new amount before any early return, so that losses and changes made while
    // disabled still move the baseline. With 50, 30, 40 in turn, the last step counts as a gain
    // from 30.
    const int before = std::exchange(_amount, wallet[_type]);
    if (_amount <= before || !isActiveAndEnabled()) return;
    // A second gain within 0.3 seconds would otherwise leave two tweens fighting over the scale.
    KillTweens(transform());
    ScaleTo(transform(), 1, 0.3f).From(1.3f).RealTime();
  }

  ResourceType _type;
  int _amount = 0;
};

template <class Flight>
Template Flier(const std::string& icon, float size) {
  // The lambda outlives this call, so it keeps its own copies of `icon` and `size`; capturing the
  // references would leave `icon` dangling.
  return {"Flying " + icon, [icon, size](GameObject& flier) {
            AddIcon(Widget(flier).Size(Vec2(size)), icon, size).With<PopIn>();
            flier.AddComponent<Flight>();
          }};
}

template <class Label>
void ShowBalance(const Counter& counter, ResourceType type) {
  counter.amount.With<Label>(type);
  counter.icon.With<BounceOnGain>(type);
}

template <class Indicator>
void ShowKeys(const KeySlots& slots) {
  auto& indicator = slots.root.Add<Indicator>();
  indicator.keysOn = slots.filled;
  indicator.keysOff = slots.empty;
  for (const Ref<GameObject>& key : slots.filled) key->AddComponent<PopIn>();
}

/// Keeps `readout` unseen until its resource is picked up, and then flies an icon from the ball to `target`.
void FlashOnPickup(Widget hud, Widget readout, Widget target, const std::string& icon, ResourceType type) {
  auto& pickup = readout.With<ui::CanvasGroup>().Add<AnimateResourcePickupInGameplay>();
  pickup.resourceType = type;
  pickup.showOnlyOnAdded = readout;
  // `At` replaces the centred position that `AddResourceSwarm` gives, which moves the start of the
  // flight 220 below the middle.
  pickup.moveParticles = AddResourceSwarm(hud, icon, target).At(ui::kCenter, {0, -220});
  MoveParticlesByMagnet& magnet = *pickup.moveParticles->particles;
  magnet.startDelay = 0.05f;
  magnet.magnetPull = 6000;
  // Replaces the swarm's own speed range of 500 to 2400 with a slower burst, so it has to come
  // after `AddResourceSwarm`.
  magnet.particleSystem->settings.speed = {100, 400};
}

void AddPickupCounters(GameUi& ui) {
  const Widget hud = AddBox(ui.screen(GameState::Dribble), "PickupHud");
  const Widget column = AddColumn(hud, "PickupCounters", kSmallGap).At(ui::kTopLeft, {kMargin, -200});
  // Captures by reference, which is fine because it is only called within this function.
  const auto addCounter = [&](const std::string& name, const std::string& icon, ResourceType type) {
    const Counter counter = AddCounter(column, name, icon, 280);
    ShowBalance<RoundResourceLabel>(counter, type);
    FlashOnPickup(hud, counter.root, counter.icon, icon, type);
  };
  addCounter("PickedCoins", "coin", ResourceType::Coin);
  addCounter("PickedGems", "gem", ResourceType::Gem);

  const KeySlots keys = AddKeySlots(column, "PickedKeys");
  ShowKeys<KeyRoundIndicator>(keys);
  // Keys have no single icon to aim for, so the row of slots is both what appears and what the
  // icon flies to.
  FlashOnPickup(hud, keys.root, keys.root, "key", ResourceType::Key);
}

}  // namespace

void AddWalletHud(GameUi& ui) {
  ShowBalance<ResourceLabel>(ui.coins, ResourceType::Coin);
  ShowBalance<ResourceLabel>(ui.gems, ResourceType::Gem);
  ShowKeys<KeyIndicator>(ui.keys);
  AddPickupCounters(ui);

  // Overrides the `true` that `AddCoinFlow` sets, since this flow belongs to the HUD and not to
  // one window.
  AddCoinFlow(ui, "ZoneRewardFlow")->isBoundToSpecificWindow = false;
  auto& keyFlow = AddBox(ui.flights, "KeyFlow").Add<KeyFlowManager>();
  keyFlow.key = Flier<KeyRewardAnim>("key", 150);
  keyFlow.target = ui.keys.root;
}

WidgetOf<ResourceAddedAnimation> AddResourceSwarm(Widget parent, const std::string& icon, Widget target) {
  // A box of no size, so that its position is exactly the point the icons start from. `startPos`
  // below refers to it, and a caller who moves the widget moves both.
  const Widget swarm = AddBox(parent, "Swarm").Size(Vec2(0)).At(ui::kCenter);
  auto& magnet = swarm.Add<MoveParticlesByMagnet>();
  // The lifetime is taken from the magnet's duration, so an icon lasts as long as its pull. Each
  // grows from 0.3 of its size to full size in the first 6% of its life.
  magnet.particleSystem = ui::AddParticles(swarm, "Icons",
                                           {.duration = 0.1f,
                                            .bursts = {{0, 1}},
                                            .shape = EmitShape::Fan,
                                            .radius = 30,
                                            .angle = 180,
                                            .lifetime = magnet.duration,
                                            .speed = {500, 2400},
                                            .size = {72, 96},
                                            .rotation = {-25, 25},
                                            .sizeOverLife = {{0, 0.3f}, {0.06f, 1}}},
                                           ui::Icon(icon));
  auto& animation = swarm.Add<ResourceAddedAnimation>();
  animation.particles = magnet;
  animation.startPos = swarm;
  animation.endPos = target;
  // The conversion only rewraps the object. `->` on the result looks up `ResourceAddedAnimation`,
  // so that component must have been added by now.
  return swarm;
}

WidgetOf<CoinFlowManager> AddCoinFlow(GameUi& ui, std::string name) {
  // The coins are launched from the shared flights layer and not from within the caller's window.
  const Widget origin = AddBox(ui.flights, std::move(name));
  auto& flow = origin.Add<CoinFlowManager>();
  flow.isBoundToSpecificWindow = true;
  flow.coin = Flier<CoinFlow>("coin", 104);
  flow.target = ui.coins.icon;
  return origin;
}

}  // namespace toepoke

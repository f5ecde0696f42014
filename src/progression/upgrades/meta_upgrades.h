#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/boot/injectable_feature.h"
#include "model/context_systems.h"
#include "model/listeners.h"
#include "progression/upgrades/ball_meta_upgrades_config.h"

// The ball and income upgrades: levels bought in the menu, and the blades that ball levels put on the ball.
namespace toepoke {

class IObjectPoolService;
class IStorageService;
class MarletAdService;
class ResourceService;
class SoundPlayer;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// m^(level - 1) x the base cost, plus the extra, in single precision; it stops at the largest `int`.
int GetNextUpgradePrice(int level, float multiplier);

/// The feature, in the order in which its systems run.
class MetaUpgradesSystem : public InjectableFeature {
 public:
  explicit MetaUpgradesSystem(Contexts& contexts);
};

class InitBallUpgradeLevelSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storage) { _storage = &storage; }
  void Initialize() override;

 private:
  IStorageService* _storage = nullptr;
};

/// Asks for the first entries of the list, as many as the ball level, for each new ball.
class ApplyBallUpgradesSystemOnBallSpawn final : public GameReactiveSystem {
 public:
  explicit ApplyBallUpgradesSystemOnBallSpawn(Contexts& contexts);

 private:
  bool Filter(const GameEntity& entity) override { return entity.isBall(); }
  void Execute(const Entities& entities) override;
};

/// Gives the ball on the field the entries of a level just bought, and announces each.
class ApplyBallUpgradesOnUpgradeLevelIncreasedSystem final : public MetaReactiveSystem {
 public:
  explicit ApplyBallUpgradesOnUpgradeLevelIncreasedSystem(Contexts& contexts);

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasBallUpgradeLevel(); }
  void Execute(const Entities& entities) override;
};

/// Makes the weapon, or takes the one the ball has, and sets it to its base speed, count and size.
class ApplyAddRotatingWeaponUpgradeSystem final : public GameReactiveSystem {
 public:
  explicit ApplyAddRotatingWeaponUpgradeSystem(Contexts& contexts);
  void Inject(IObjectPoolService& pool) { _pool = &pool; }

 private:
  bool Filter(const GameEntity& entity) override;
  void Execute(const Entities& entities) override;

  IObjectPoolService* _pool = nullptr;
};

/// Applies the requests for one kind of upgrade to the weapon; without a weapon they are dropped.
template <class T>
class ApplyBallUpgradeSystem : public GameReactiveSystem {
 public:
  explicit ApplyBallUpgradeSystem(Contexts& contexts) : GameReactiveSystem(contexts, GetTrigger()) {}

  /// A request being added.
  static ecs::Trigger<GameEntity> GetTrigger() {
    return {GameMatcher::ApplyBallUpgradeRequest, ecs::GroupEvent::Added};
  }

 protected:
  virtual void ApplyUpgrade(const T& upgrade, GameEntity& weapon) = 0;

 private:
  bool Filter(const GameEntity& entity) override {
    return entity.hasApplyBallUpgradeRequest() &&
           dynamic_cast<const T*>(entity.applyBallUpgradeRequest().upgrade.get()) != nullptr;
  }
  void Execute(const Entities& entities) override {
    const Ref<GameEntity> weapon = _contexts.game.rotatingWeaponEntity();
    if (!weapon) return;
    for (const auto& request : entities) {
      ApplyUpgrade(static_cast<const T&>(*request->applyBallUpgradeRequest().upgrade), *weapon);
    }
  }
};

class ApplyIncreaseRotatingWeaponSpeedUpgradeSystem final
    : public ApplyBallUpgradeSystem<IncreaseRotatingWeaponSpeedUpgrade> {
 public:
  using ApplyBallUpgradeSystem::ApplyBallUpgradeSystem;

 private:
  void ApplyUpgrade(const IncreaseRotatingWeaponSpeedUpgrade& upgrade, GameEntity& weapon) override;
};

class ApplyIncreaseRotatingWeaponCountUpgradeSystem final
    : public ApplyBallUpgradeSystem<IncreaseRotatingWeaponCountUpgrade> {
 public:
  using ApplyBallUpgradeSystem::ApplyBallUpgradeSystem;

 private:
  void ApplyUpgrade(const IncreaseRotatingWeaponCountUpgrade& upgrade, GameEntity& weapon) override;
};

class ApplyIncreaseRotatingWeaponSizeUpgradeSystem final
    : public ApplyBallUpgradeSystem<IncreaseRotatingWeaponSizeUpgrade> {
 public:
  using ApplyBallUpgradeSystem::ApplyBallUpgradeSystem;

 private:
  void ApplyUpgrade(const IncreaseRotatingWeaponSizeUpgrade& upgrade, GameEntity& weapon) override;
};

/// Stores a level under its key and asks for a save.
template <const auto& kMatcher, bool kBall>
class SaveUpgradeLevelSystem final : public MetaReactiveSystem {
 public:
  explicit SaveUpgradeLevelSystem(Contexts& contexts) : MetaReactiveSystem(contexts, kMatcher) {}
  void Inject(IStorageService& storage) { _storage = &storage; }

 private:
  bool Filter(const MetaEntity&) override { return true; }
  void Execute(const Entities& entities) override;

  IStorageService* _storage = nullptr;
};

using SaveBallUpgradeLevelSystem = SaveUpgradeLevelSystem<MetaMatcher::BallUpgradeLevel, true>;
using SaveIncomeUpgradeLevelSystem = SaveUpgradeLevelSystem<MetaMatcher::IncomeUpgradeLevel, false>;

/// A panel that sells the next level of an upgrade for coins, or once for a video when the coins fall short.
class MetaUpgradePanel : public Behaviour, public IAnyStoredResourcesListener, public IAnyGameStateListener {
 public:
  Ref<ui::Button> wholePanelButton;
  Ref<ui::Button> upgradeButton;
  Ref<ui::Button> rvUpgradeButton;
  Ref<ui::Text> levelLabel;
  Ref<ui::Text> priceLabel;
  Ref<SoundPlayer> upgradeSfx;

  void Inject(Contexts& contexts, ResourceService& resources, MarletAdService& ads);

  void OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) override;
  void OnAnyGameState(MetaEntity&, GameState, GameState) override { RefreshButtons(false); }
  int GetNextUpgradePrice() const;
  bool HasEnoughResources() const;
  void RefreshButtons(bool showRVIfNotEnoughResources);
  void OnUpgradeButtonClick();

 protected:
  virtual void AddUpgradeLevelListenerForLabelUpdate(MetaEntity& listener) = 0;
  virtual std::string GetRvPlacementName() const = 0;
  virtual int GetUpgradeLevel() const = 0;
  virtual void Upgrade() = 0;
  virtual void RefreshAdditionalViews() = 0;
  virtual float GetUpgradeCostMultiplier() const = 0;

  Contexts* _contexts = nullptr;

 private:
  void OnRVCompleted(bool success);
  void Celebrate();

  ResourceService* _resources = nullptr;
  MarletAdService* _ads = nullptr;
  Tween _punch;
  int _coins = 0;
};

class BallUpgradePanel : public MetaUpgradePanel, public IAnyBallUpgradeLevelListener {
 public:
  void OnAnyBallUpgradeLevel(MetaEntity&, int value) override;

 protected:
  void AddUpgradeLevelListenerForLabelUpdate(MetaEntity& listener) override;
  std::string GetRvPlacementName() const override { return "ball_upgrade"; }
  int GetUpgradeLevel() const override;
  void Upgrade() override;
  void RefreshAdditionalViews() override {}
  float GetUpgradeCostMultiplier() const override;
};

class IncomeUpgradePanel : public MetaUpgradePanel, public IAnyIncomeUpgradeLevelListener {
 public:
  /// Shows how much more a level pays.
  Ref<ui::Text> incomeMultiplierLabel;

  void OnAnyIncomeUpgradeLevel(MetaEntity&, int value) override;

 protected:
  void AddUpgradeLevelListenerForLabelUpdate(MetaEntity& listener) override;
  std::string GetRvPlacementName() const override { return "income_upgrade"; }
  int GetUpgradeLevel() const override;
  void Upgrade() override;
  void RefreshAdditionalViews() override;
  float GetUpgradeCostMultiplier() const override;
};

/// Announces each upgrade that reaches the ball.
class UpgradeDoneInfoLabelController : public Behaviour, public IAnyBallUpgradedInfoListener {
 public:
  Ref<ui::Text> label;
  float displayDuration = 1.5f;
  float fadeInDuritation = 0.3f;
  float fadeOutDuration = 0.6f;

  void Inject(Contexts& contexts);
  void OnAnyBallUpgradedInfo(MetaEntity&, const std::shared_ptr<BallMetaUpgrade>& upgrade) override;

 private:
  Tween _sequence;
};

/// Gives its label other words while the upgrades are switched on.
class ChangeTextOnMetaUpgradesABTest : public Behaviour {
 public:
  std::string text;

 private:
  void Awake() override;
};

/// Gives its rectangle another height while the upgrades are switched on.
class RectHeightChangerInMetaUpgradesABTest : public Behaviour {
 public:
  float targetHeight = 0;

 private:
  void Awake() override;
};

}  // namespace toepoke

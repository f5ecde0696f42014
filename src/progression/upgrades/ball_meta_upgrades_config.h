#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "model/context_systems.h"

namespace toepoke {

/// A permanent improvement, and what the game says when it is applied.
struct MetaUpgrade {
  std::string upgradeDoneInfo;

  virtual ~MetaUpgrade() = default;
};

/// An upgrade of the ball. The systems carry the effects; `Apply` is for whoever wants them at once.
struct BallMetaUpgrade : MetaUpgrade {
  virtual void Apply(Contexts&) {}
};

struct RotatingWeaponMetaUpgrade : BallMetaUpgrade {};
/// Puts blades round the ball.
struct AddRotatingWeaponUpgrade : RotatingWeaponMetaUpgrade {};
struct IncreaseRotatingWeaponCountUpgrade : RotatingWeaponMetaUpgrade {};
struct IncreaseRotatingWeaponSizeUpgrade : RotatingWeaponMetaUpgrade {
  float sizeIncrease = 0.2f;
};
struct IncreaseRotatingWeaponSpeedUpgrade : RotatingWeaponMetaUpgrade {
  float degressPerSecondIncrease = 30;
};

struct BallMetaUpgradesConfig {
  std::string name;
  Template rotatingWeaponPrefab;
  /// Entry i comes with ball level i + 1.
  std::vector<std::shared_ptr<BallMetaUpgrade>> upgrades;
};

struct BallMetaUpgradesConfigVariants {
  std::vector<std::shared_ptr<BallMetaUpgradesConfig>> variants;

  /// An unknown name logs an error and gives the first variant, or null when there is none.
  std::shared_ptr<BallMetaUpgradesConfig> GetVariant(std::string_view name) const;
};

/// Puts the variant that the remote configuration names into the meta context.
class InitBallMetaUpgradeConfigSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(BallMetaUpgradesConfigVariants& variants) { _variants = &variants; }
  void Initialize() override;

 private:
  const BallMetaUpgradesConfigVariants* _variants = nullptr;
};

}  // namespace toepoke

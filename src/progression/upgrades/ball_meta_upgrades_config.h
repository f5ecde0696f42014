#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "model/context_systems.h"

namespace toepoke {

struct BallMetaUpgradesConfig {
  std::string name;
  Template rotatingWeaponPrefab;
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

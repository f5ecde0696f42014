#pragma once

#include "framework/boot/injectable_feature.h"
#include "model/context_systems.h"

namespace toepoke {

/// Collects the pickups that are touched, keeps collected ones from coming back, rations keys, and picks the
/// offer that follows a level.
class CollectibleSystems : public InjectableFeature {
 public:
  explicit CollectibleSystems(Contexts& contexts);
};

/// Draws magnetic pickups towards a ball that is near. No feature runs it.
class MagnetizeCollectibleSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Execute() override;
};

}  // namespace toepoke

#pragma once

#include "framework/boot/injectable_feature.h"
#include "model/context_systems.h"

namespace toepoke {

/// Spawns and despawns pooled actors and keeps the last two poses of whatever moves. It runs once a frame.
class ActorFixedStepSystems : public InjectableFeature {
 public:
  explicit ActorFixedStepSystems(Contexts& contexts);
};

/// Blends between those poses.
class ActorVariableStepSystems : public InjectableFeature {
 public:
  explicit ActorVariableStepSystems(Contexts& contexts);
};

/// Moves actors that have no rigid body to their entity's position, the interpolated one if there is one.
class RenderPositionSystem : public GameReactiveSystem {
 public:
  explicit RenderPositionSystem(Contexts& contexts);

 private:
  void Execute(const Entities& entities) override;
};

class RenderRotationSystem : public GameReactiveSystem {
 public:
  explicit RenderRotationSystem(Contexts& contexts);

 private:
  void Execute(const Entities& entities) override;
};

}  // namespace toepoke

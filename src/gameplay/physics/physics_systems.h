#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;
struct BallConfig;
struct PhysicsConfig;

/// Steps the physics once a fixed step, and keeps the entities in step with their bodies.
class PhysicsSystem : public InjectableFeature {
 public:
  explicit PhysicsSystem(Contexts& contexts);
};

/// The ground within reach under a ball whose middle is at `position`.
std::optional<RaycastHit> FindGround(Vec3 position, const PhysicsConfig& physics, const BallConfig& ball);

}  // namespace toepoke

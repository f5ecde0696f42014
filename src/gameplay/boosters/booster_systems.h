#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Ends the ball's reinforcement when the zone changes or restarts.
class ReinforcedBallSystem : public InjectableFeature {
 public:
  explicit ReinforcedBallSystem(Contexts& contexts);
};

/// The blades that circle the ball: their coming and going, their motion and their hits.
class RotatingWeaponSystem : public InjectableFeature {
 public:
  explicit RotatingWeaponSystem(Contexts& contexts);
};

}  // namespace toepoke

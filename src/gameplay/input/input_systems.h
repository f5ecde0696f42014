#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Turns the gestures of a fixed step into pushes on the ball, ahead of that step's physics.
class InputSystems : public InjectableFeature {
 public:
  explicit InputSystems(Contexts& contexts);
};

}  // namespace toepoke

#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// The rules, run once for every fixed step.
class FixedStepSystems : public InjectableFeature {
 public:
  explicit FixedStepSystems(Contexts& contexts);
};

/// Actors, saving and the listeners, run once for every frame.
class VariableStepSystems : public InjectableFeature {
 public:
  explicit VariableStepSystems(Contexts& contexts);
};

}  // namespace toepoke

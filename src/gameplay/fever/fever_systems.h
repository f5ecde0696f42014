#pragma once

#include "framework/boot/injectable_feature.h"
#include "model/contexts.h"

namespace toepoke {

/// Knock-downs in quick succession climb the stages to fever, in which the ball ploughs through defenders.
class FeverSystem : public InjectableFeature {
 public:
  explicit FeverSystem(Contexts& contexts);
};

}  // namespace toepoke

#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Shows the drag gesture to a player who has not touched the screen for a while.
class NoInputMovementHint : public InjectableFeature {
 public:
  explicit NoInputMovementHint(Contexts& contexts);
};

}  // namespace toepoke

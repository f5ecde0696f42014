#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Turns the ball's contacts into goals, outs and interceptions, and keeps the counters that follow them.
class GamePlaySystems : public InjectableFeature {
 public:
  explicit GamePlaySystems(Contexts& contexts);
};

}  // namespace toepoke

#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// The rules that turn the ball's contacts into goals, outs and interceptions, and the counters that follow
/// them.
class GamePlaySystems : public InjectableFeature {
 public:
  explicit GamePlaySystems(Contexts& contexts);
};

}  // namespace toepoke

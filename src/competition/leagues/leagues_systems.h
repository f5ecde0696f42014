#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Keeps the league experience, the player's step and rank and the steps waiting to be claimed, turns goals
/// and finished zones into experience, and stores what must last. Dormant while the leagues are switched off.
class LeaguesSystem : public InjectableFeature {
 public:
  explicit LeaguesSystem(Contexts& contexts);
};

}  // namespace toepoke

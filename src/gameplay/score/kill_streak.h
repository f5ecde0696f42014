#pragma once

#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

/// Counts the steps in which defenders were knocked down, over a level or, by a remote switch, a zone.
class KilledEnemiesStreakSystem : public InjectableFeature {
 public:
  explicit KilledEnemiesStreakSystem(Contexts& contexts);
};

}  // namespace toepoke

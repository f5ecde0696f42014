#pragma once

#include "framework/boot/injectable_feature.h"
#include "model/contexts.h"

namespace toepoke {

/// The levels of a zone on which a defender carries a star.
inline constexpr int kLeftStarLevel = 0;
inline constexpr int kRightStarLevel = 2;

/// Whether stars are switched on and the player has come far enough for them.
bool ZoneHasStars(const MetaContext& meta);

/// Hands a star to one defender of the starred levels, and counts the stars collected in the zone.
class LevelStarsSystem : public InjectableFeature {
 public:
  explicit LevelStarsSystem(Contexts& contexts);
};

}  // namespace toepoke

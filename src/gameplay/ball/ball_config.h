/*
 * Derives the ball's radius from its configured scale and the radius at scale 1.
 */
#pragma once

#include "engine/core/fields.h"

namespace toepoke {

/// The ball's radius at scale 1.
inline constexpr float kBallUnitRadius = 0.3f;

struct BallConfig {
  float sizeNormalized = 1.5f;
  bool airTrailOnParticle = false;
  FIELDS(sizeNormalized, "The ball's scale", airTrailOnParticle, "Shows flight with particles, not a ribbon");

  // At the default scale this is 1.5 * 0.3 = 0.45.
  float radius() const { return sizeNormalized * kBallUnitRadius; }
};

}  // namespace toepoke

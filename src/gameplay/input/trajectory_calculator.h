#pragma once

#include "engine/core/math.h"

namespace toepoke {

struct KickCalculation {
  Vec3 initialVelocity{0};
  float timeToTarget = 0;
};

/// Solves for the launch velocity that lands a ball on a target under the physics' gravity.
namespace TrajectoryCalculator {

/// The apex is measured from the start, and raised if the target lies above it. A negative one gives a time
/// that is not a number.
KickCalculation CalculateKickByApex(Vec3 startPoint, Vec3 targetPoint, float apexHeight);
KickCalculation CalculateKickByTime(Vec3 startPoint, Vec3 targetPoint, float timeToTarget);
/// Allows for a level force that pushes the ball all the way.
KickCalculation CalculateCurvedKick(Vec3 startPoint, Vec3 targetPoint, float timeToTarget, Vec3 curveForce,
                                    float ballMass);

}  // namespace TrajectoryCalculator
}  // namespace toepoke

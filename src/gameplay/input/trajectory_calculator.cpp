/*
 * Solves the equations of constant acceleration for a kick's launch velocity, given either its
 * apex or its flight time.
 */
#include "gameplay/input/trajectory_calculator.h"

#include "engine/physics/physics.h"

namespace toepoke::TrajectoryCalculator {

KickCalculation CalculateKickByApex(Vec3 startPoint, Vec3 targetPoint, float apexHeight) {
  const float gravity = Physics::gravity().y;
  const Vec3 way = targetPoint - startPoint;
  const float apex = apexHeight < way.y ? way.y + 0.1f : apexHeight;
  // Time up plus time down. With gravity -10, apex 5 and a level target, that is 1 + 1 seconds, at
  // a launch speed of 10 upwards.
  const float time = std::sqrt(-2 * apex / gravity) + std::sqrt(2 * (way.y - apex) / gravity);
  return {WithY(way / time, std::sqrt(-2 * gravity * apex)), time};
}

KickCalculation CalculateKickByTime(Vec3 startPoint, Vec3 targetPoint, float timeToTarget) {
  return CalculateCurvedKick(startPoint, targetPoint, timeToTarget, Vec3(0), 1);
}

KickCalculation CalculateCurvedKick(Vec3 startPoint, Vec3 targetPoint, float timeToTarget, Vec3 curveForce,
                                    float ballMass) {
  // Gravity replaces the force's vertical part, so only its level part bends the flight.
  const Vec3 acceleration = WithY(curveForce / ballMass, Physics::gravity().y);
  return {(targetPoint - startPoint) / timeToTarget - acceleration * (timeToTarget / 2), timeToTarget};
}

}  // namespace toepoke::TrajectoryCalculator

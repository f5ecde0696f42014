#include "gameplay/input/aimed_kick.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/remote_config/controls.h"
#include "gameplay/input/trajectory_calculator.h"
#include "model/layers.h"

namespace toepoke {
namespace {

constexpr float kLowestApex = 0.1f;
constexpr float kLightestBall = 0.01f;
constexpr int kCorrectionSteps = 10;
/// The share of the speed limit that a capped kick has along the ground.
constexpr float kCappedLevelShare = 0.8f;

/// Draws a target beside the goal towards its middle, until the camera sees it against the goal mouth.
std::optional<Vec3> CorrectGoalTarget(const Aim& aim) {
  const LayerMask correctedGoalTargetMask = MaskOf(Layers::kCorrectedGoalTarget);
  const Vec3 eye = aim.camera.transform().position();
  Ray ray = aim.camera.ScreenPointToRay(aim.releasePoint);
  Vec3 candidate = aim.hit.point;
  for (int step = 1; step <= kCorrectionSteps + 1; ++step) {
    if (Physics::Raycast(ray.origin, ray.direction, kAimRayLength, correctedGoalTargetMask)) return candidate;
    candidate = Lerp(aim.hit.point, aim.goalPosition.value_or(aim.hit.point), float(step) / kCorrectionSteps);
    ray = {eye, Normalized(candidate - eye)};
  }
  Log::Error("Kick calculation failed: Could not find a corrected goal target.");
  return std::nullopt;
}

/// Short passes stay on the grass; long ones are lofted.
float ApexOfPass(float length, const SwipeConfig& config) {
  const float loft =
      length >= config.minShotLengthForApex ? Clamp01(length / config.shotLengthForMaxApex) : 0;
  return Lerp(kLowestApex, config.maxApexHeight, loft);
}

/// Pushes against the side on which the swipe bulges, so that the ball swings out that way and comes back.
Vec3 CurveForce(const std::vector<Vec2>& path, Vec3 way, const SwipeConfig& config) {
  const Vec2 start = path.front(), end = path.back();
  float bulge = 0;
  Vec2 curvePoint{0};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const float distance = GetDistanceToLine2D(start, end, path[i]);
    if (distance <= bulge) continue;
    bulge = distance;
    curvePoint = path[i];
  }
  if (bulge == 0) return Vec3(0);

  const float side = Sign(curvePoint.x - (start.x + end.x) / 2);
  const Vec3 left = Normalized(Cross(Normalized(WithY(way, 0)), kUp));
  return left *
         (config.curveForceMultiplier * side * Clamp(bulge / Distance(start, end), 0, config.maxCurveValue));
}

}  // namespace

float GetDistanceToLine2D(Vec2 start, Vec2 end, Vec2 point) {
  const float length = Distance(start, end);
  if (length == 0) return 0;
  return std::abs((end.x - start.x) * (start.y - point.y) - (end.y - start.y) * (start.x - point.x)) / length;
}

std::optional<AimedKick> PlanAimedKick(const Aim& aim) {
  const auto& config = Remote<SwipeConfig>();
  const Vec3 start = aim.ballPosition;
  const LayerMask groundMask = MaskOf(Layers::kGround);
  const bool isPass = (groundMask & MaskOf(aim.hit.collider->gameObject().layer())) != 0;
  std::optional<Vec3> target = isPass ? WithY(aim.hit.point, start.y) : aim.hit.point;
  if (!isPass && config.correctGoalShoot) target = CorrectGoalTarget(aim);
  if (!target) return std::nullopt;

  // A shot reaches the goal at the top of its arc, or skims the grass if it is aimed below the ball.
  const Vec3 way = *target - start;
  const float apexOfShot = way.y > 0 ? way.y : kLowestApex;
  const KickCalculation base = TrajectoryCalculator::CalculateKickByApex(
      start, *target, isPass ? ApexOfPass(Length(way), config) : apexOfShot);
  const float time = Length(base.initialVelocity) > config.maxShootSpeed
                         ? Length(WithY(way, 0)) / (config.maxShootSpeed * kCappedLevelShare)
                         : base.timeToTarget;
  if (!(time > 0) || !std::isfinite(time)) {
    Log::Error("Kick calculation failed: Invalid time to target for the base kick.");
    return std::nullopt;
  }

  const Vec3 force = config.swipeV3Curved ? CurveForce(aim.path, way, config) : Vec3(0);
  const float mass = aim.ballMass > kLightestBall ? aim.ballMass : 1;
  return AimedKick{
      TrajectoryCalculator::CalculateCurvedKick(start, *target, time, force, mass).initialVelocity, force,
      time};
}

}  // namespace toepoke

#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace toepoke {

class Camera;
struct RaycastHit;

/// A kick that lands on the point that a swipe ended over.
struct AimedKick {
  Vec3 velocity{0};
  /// Has to push the ball for the whole flight.
  Vec3 curveForce{0};
  float duration = 0;
};

struct Aim {
  const Camera& camera;
  /// The screen points of the swipe; never empty.
  const std::vector<Vec2>& path;
  Vec2 releasePoint;
  const RaycastHit& hit;
  Vec3 ballPosition;
  float ballMass;
  std::optional<Vec3> goalPosition;
};

/// Logs an error and gives nothing when no kick reaches the target.
std::optional<AimedKick> PlanAimedKick(const Aim& aim);

/// Zero when the line has no length.
float GetDistanceToLine2D(Vec2 start, Vec2 end, Vec2 point);

/// As far as a swipe's ray looks.
inline constexpr float kAimRayLength = 200;

}  // namespace toepoke

#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"

namespace toepoke {

/// What it means when the ball touches a trigger volume.
enum class TriggerType {
  None,
  Out,
  Forcefield,
  Goal,
  Perfect,
  Fall,
  PenaltyMiss,
  PenaltyGoal,
  FreekickMiss,
  FreekickGoal,
  LevelStar,
};

/// The begin or end of a solid contact. The normal and the point are zero when it has no contact point.
struct CollisionData {
  bool isEnter = false;
  Vec3 normal{};
  Vec3 relativeVelocity{};
  Vec3 contactPoint{};
};

/// A push that changes a body's velocity by `direction * force`.
struct ForcefieldData {
  Vec3 direction{};
  float force = 0;
};

struct PositionSnapshot {
  Vec3 position{};
  float time = 0;
};

struct RotationSnapshot {
  Quat rotation{1, 0, 0, 0};
  float time = 0;
};

using RecentVelocities = std::array<Vec3, 3>;

struct DioramaConfig;

namespace Ostrid {

/// Plain data, which the meta kind of the same name wraps.
struct ActiveDioramaConfigComponent {
  std::shared_ptr<DioramaConfig> value;
};

}  // namespace Ostrid
}  // namespace toepoke

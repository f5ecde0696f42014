#pragma once

#include <array>
#include <vector>

#include "playtest/bot/course.h"

namespace toepoke::bot {

/// The middle of the goal's line, and the two spots on it that a keeper does not reach.
struct GoalView {
  Vec3 middle{0};
  /// Into the field.
  Vec3 forward{0};
  std::array<Vec3, 2> corners{};

  /// Whether the goal is not too far away and not seen from too sharp an angle.
  bool IsInRange(Vec3 from, float range) const;
};

/// The cheapest way from every cell of a course to a shot at the goal. Costs are metres, plus a surcharge for
/// passing close to trouble.
class Route {
 public:
  static constexpr float kUnreachable = 1e6f;

  /// `mishaps` are where earlier tries went wrong; they are given a wide berth.
  Route(const Course& course, const GoalView& goal, const std::vector<Vec3>& mishaps);

  float CostFrom(Vec3 point) const { return StepAt(point).cost; }
  float RiskAt(Vec3 point) const { return StepAt(point).risk; }
  /// The jump that begins here, if that is the way on.
  const Jump* JumpAt(Vec3 point) const;
  /// True where nothing is left to do but shoot.
  bool EndsAt(Vec3 point) const;
  /// A few metres further on, or the nearest point from which there is a way.
  Vec3 Ahead(Vec3 point) const;

 private:
  struct Step {
    float cost = kUnreachable;
    float risk = 0;
    int next = -1;
    int jump = -1;
  };

  const Step& StepAt(Vec3 point) const { return _steps[_course.IndexAt(point)]; }
  void AssessRisks(const std::vector<Vec3>& mishaps);
  void Spread(const GoalView& goal);

  const Course& _course;
  std::vector<Jump> _jumps;
  std::vector<Step> _steps;
};

}  // namespace toepoke::bot

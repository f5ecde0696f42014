/*
 * Plans the whole way to a shot in the constructor, after which the queries read a table by cell.
 * Risks come first because the costs include them; then Dijkstra's search spreads backwards from
 * the cells that have a shot, over neighbouring cells and jumps. A cell it reaches holds its cost
 * to the goal and the next cell, or a jump, or neither where the shot is taken.
 */
#include "playtest/bot/route.h"

#include <map>
#include <queue>

namespace toepoke::bot {
namespace {

constexpr float kLongestShot = 40;
constexpr float kShortestShot = 7;
/// More than dribbling costs, so that the way leads on towards the goal wherever it can.
constexpr float kCostOfShotMetre = 4;
constexpr int kBerth = 3;
constexpr float kMishapRadius = 3.5f;
constexpr int kLookAhead = 3;

}  // namespace

bool GoalView::IsInRange(Vec3 from, float range) const {
  const Vec3 offset = Flat(from - middle);
  // 0.7 is the cosine of about 45 degrees, so a spot 10 m out and 9 m to the side passes and one
  // behind the goal's line, with a negative value, does not.
  return Length(offset) < range && Dot(Normalized(offset), forward) > 0.7f;
}

Route::Route(const Course& course, const GoalView& goal, const std::vector<Vec3>& mishaps)
    : _course(course), _jumps(course.FindJumps()), _steps(course.size()) {
  AssessRisks(mishaps);
  Spread(goal);
}

void Route::AssessRisks(const std::vector<Vec3>& mishaps) {
  for (int index = 0; index < _course.size(); ++index) {
    const Cell& cell = _course[index];
    if (!cell.IsOpen()) continue;
    float& risk = _steps[index].risk;
    for (int x = -kBerth; x <= kBerth; ++x) {
      for (int z = -kBerth; z <= kBerth; ++z) {
        const Cell& other = _course.At(cell.middle + Vec3(x, 0, z));
        const float distance = std::hypot(x, z);
        const bool isStep = std::abs(other.middle.y - cell.middle.y) > 0.5f * distance;
        // The worst neighbour sets the risk, however many there are: a deadly cell at distance 1
        // gives 5 and at 3 gives 1, a closed cell or a step at 1 gives 2.8 and beyond 2.4 nothing.
        if (other.kind == Cell::Kind::Deadly) risk = std::max(risk, (kBerth + 0.5f - distance) * 2);
        if (!other.IsOpen() || isStep) risk = std::max(risk, (2.4f - distance) * 2);
      }
    }
    if (cell.kind == Cell::Kind::Loose) risk += 3;
    for (Vec3 mishap : mishaps) risk += Length(Flat(mishap - cell.middle)) < kMishapRadius;
  }
}

void Route::Spread(const GoalView& goal) {
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto offer = [&](int index, float cost, int next, int jump) {
    if (cost >= _steps[index].cost) return;
    // The entry this outbids stays in the queue and is skipped when it comes up, its cost being
    // higher than the cell's.
    _steps[index] = {cost, _steps[index].risk, next, jump};
    open.emplace(cost, index);
  };

  for (int index = 0; index < _course.size(); ++index) {
    const Vec3 spot = _course[index].middle;
    if (!_course[index].IsOpen() || !goal.IsInRange(spot, kLongestShot)) continue;
    if (goal.IsInRange(spot, kShortestShot)) continue;
    if (_course.HasShot(spot, goal.corners[0]) || _course.HasShot(spot, goal.corners[1]))
      offer(index, (Distance(spot, goal.middle) + 2 * _steps[index].risk) * kCostOfShotMetre, -1, -1);
  }
  std::multimap<int, int> jumpsByEnd;
  for (size_t i = 0; i < _jumps.size(); ++i) jumpsByEnd.emplace(_course.IndexAt(_jumps[i].end), i);

  while (!open.empty()) {
    const auto [cost, index] = open.top();
    open.pop();
    if (cost > _steps[index].cost) continue;
    // A pickup makes the metre cheaper but leaves it above zero, as Dijkstra's search needs.
    const float perMetre = (_course[index].hasPickup ? 0.1f : 1) + _steps[index].risk;
    for (int x = -1; x <= 1; ++x) {
      for (int z = -1; z <= 1; ++z) {
        const int from = _course.Neighbour(index, x, z);
        if (_course.Joins(index, from)) offer(from, cost + perMetre * std::hypot(x, z), index, -1);
      }
    }
    for (auto [found, end] = jumpsByEnd.equal_range(index); found != end; ++found) {
      const Jump& jump = _jumps[found->second];
      // Time in the air is priced as the metres a dribble would cover in it, so that both kinds of
      // step compare.
      const float price = jump.seconds * kDribbleSpeed + 4 * _steps[index].risk;
      offer(_course.IndexAt(jump.start), cost + price, -1, found->second);
    }
  }
}

const Jump* Route::JumpAt(Vec3 point) const {
  const int jump = StepAt(point).jump;
  return jump < 0 ? nullptr : &_jumps[jump];
}

bool Route::EndsAt(Vec3 point) const {
  const Step& step = StepAt(point);
  // A cell with no way on has neither a next cell nor a jump too, hence the look at the cost.
  return step.cost < kUnreachable && step.next < 0 && step.jump < 0;
}

Vec3 Route::Ahead(Vec3 point) const {
  int index = _course.IndexAt(point);
  if (_steps[index].cost < kUnreachable) {
    for (int i = 0; i < kLookAhead && _steps[index].next >= 0; ++i) index = _steps[index].next;
    return _course[index].middle;
  }
  Vec3 best = point;
  // Starting from this limit rules out points without a way; if all of them are, `point` itself
  // comes back.
  float bestCost = kUnreachable;
  for (int x = -kBerth; x <= kBerth; ++x) {
    for (int z = -kBerth; z <= kBerth; ++z) {
      const Vec3 nearby = point + Vec3(x, 0, z);
      const float cost = CostFrom(nearby) + 10 * std::hypot(x, z);
      if (cost < bestCost) std::tie(best, bestCost) = std::pair(nearby, cost);
    }
  }
  return best;
}

}  // namespace toepoke::bot

/*
 * Turns the loaded level into a grid of one-metre cells and answers questions about it. The
 * constructor casts rays down into the cells inside the border: first for ground, then for holes
 * and launchers, last for obstacles, where a later finding overrides the kind set by an earlier
 * one. `FindJumps` rolls a simulated ball over ledges, slopes and launchers to see where it ends,
 * while `HasShot` and `Clears` compare a computed flight with the cells beneath it. The survey is
 * not repeated, so the level and its ball must exist before a `Course` is built.
 */
#include "playtest/bot/course.h"

#include "content/world/goal.h"
#include "content/world/pitch.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/remote_config/controls.h"
#include "gameplay/obstacles/hazards.h"
#include "gameplay/obstacles/trampoline.h"
#include "gameplay/physics/holes.h"
#include "gameplay/rules/force_field.h"
#include "model/contexts.h"
#include "model/layers.h"

namespace toepoke::bot {
namespace {

constexpr float kBorder = 2;
constexpr float kHeadroom = 14;
constexpr float kHighestStep = 0.6f;
constexpr float kRunUp = 4;
constexpr float kAllowedMiss = 0.9f;
/// A flight is looked at this often, and at least every quarter of a cell, so that no board slips between two
/// looks.
constexpr float kLongestLookSeconds = 0.02f;
constexpr float kLookMetres = 0.25f;

/// A rough copy of the ball's physics, good enough to tell where a jump ends.
struct GhostBall {
  static constexpr float kStep = 1 / 60.f;
  static constexpr float kJoystickPull = 0.22f;
  static constexpr float kJoystickSpeed = 14.5f;
  static constexpr float kRollingDrag = 2.6f;
  static constexpr float kBounciness = 0.33f;
  static constexpr float kSecondsBlocked = 0.5f;

  /// Of its lowest point.
  Vec3 position;
  Vec3 velocity;
  float mass;
  // Seconds for which the joystick has no effect after a launch. `Foresee` counts it down, and it
  // may go below zero.
  float blockedFor = 0;
  bool isGrounded = true;
  // Stays set once the ball has been airborne or launched, which lets `Foresee` tell a landing
  // from a roll that never took off.
  bool hasLeftControl = false;
  // The volume of the previous step. Comparing it with the present one gives a force field's push
  // or a trampoline's throw once on entry, not at every step inside.
  Ref<Collider> volume;

  // Pull and drag balance near 12 m/s on level ground: (0.78 * 12 + 0.22 * 14.5) * 0.957 is about
  // 12 again.
  void Roll(Vec3 heading, Vec3 normal) {
    if (blockedFor <= 0)
      velocity += (ProjectOnPlane(heading, normal) * kJoystickSpeed - velocity) * kJoystickPull;
    velocity *= 1 - kRollingDrag * kStep;
  }

  void Feel(const Cell& cell) {
    const Ref<Collider> inside = position.y < cell.volumeTop ? cell.volume : nullptr;
    const bool isEntering = std::exchange(volume, inside) != inside;
    if (!inside) return;
    if (const auto field = inside->GetComponentInParent<ForcefieldEntity>(); field && isEntering) {
      velocity += field->forcefieldData.direction * field->forcefieldData.force;
      blockedFor = kSecondsBlocked;
      hasLeftControl = true;
    } else if (const auto trampoline = inside->GetComponent<TrampolineTriggerBehaviour>();
               trampoline && isEntering) {
      if (const std::optional<Vec3> target = trampoline->FindTargetByParabolicCast())
        velocity = trampoline->CalculateRequiredVelocity(position, *target, trampoline->angleOfJump);
      blockedFor = kSecondsBlocked;
    } else if (const auto fan = inside->GetComponent<Kestwin::AirConditioner>()) {
      velocity +=
          (fan->isVertical ? fan->transform().up() : fan->transform().right()) * (fan->force / mass * kStep);
    }
  }

  /// False when it has run into something.
  bool Meet(const Cell& cell) {
    // The ground is a plane through the middle of the cell. With a normal of (0.6, 0.8, 0), half a
    // metre along x lies 0.3 / 0.8 = 0.375 m lower.
    const float ground = cell.middle.y - Dot(Flat(position - cell.middle), cell.normal) / cell.normal.y;
    // Without ground the height is a made-up 1, so the ball counts as airborne and falls on until
    // `Foresee` gives up.
    const float height = cell.hasGround ? position.y - ground : 1;
    if (height < -1 || (cell.top > cell.middle.y && position.y < cell.top && cell.kind != Cell::Kind::Loose))
      return false;
    isGrounded = height < 0.2f;
    hasLeftControl |= !isGrounded;
    if (height >= 0) return true;
    position.y = ground;
    const float impact = -std::min(Dot(velocity, cell.normal), 0.f);
    // A soft landing only loses its speed into the ground, a hard one also bounces: hitting level
    // grass at 6 m/s leaves 6 * 0.33, about 2 m/s, upwards.
    velocity += cell.normal * impact * (impact > 4 ? 1 + kBounciness : 1);
    return cell.kind != Cell::Kind::Deadly;
  }

  bool IsBackInControl() const {
    return hasLeftControl && isGrounded && blockedFor <= 0 && Length(velocity) < kDribbleSpeed + 3 &&
           std::abs(velocity.y) < 2;
  }
};

/// The way in which a launcher is meant to be entered.
Vec3 HeadingOf(const Collider& launcher) {
  const auto field = launcher.GetComponentInParent<ForcefieldEntity>();
  return Normalized(Flat(field ? field->forcefieldData.direction : launcher.transform().forward()));
}

// Walks down through stacked triggers, restarting just below each hit. The lowest hole or launcher
// decides the kind, because it is met last.
void SurveyVolumes(Cell& cell) {
  const LayerMask volumes = MaskOf(Layers::kHoles, Layers::kPickups);
  Vec3 from = cell.middle + kUp * kHeadroom;
  while (const auto hit = Physics::Linecast(from, cell.middle + kUp * 0.1f, volumes)) {
    const Collider& collider = *hit->collider;
    from = WithY(from, std::min(hit->point.y, from.y) - 0.05f);
    if (collider.GetComponent<ChangeLayerInHole>()) {
      cell.kind = Cell::Kind::Deadly;
    } else if (const auto fan = collider.GetComponent<Kestwin::AirConditioner>();
               fan || collider.GetComponentInParent<ForcefieldEntity>() ||
               collider.GetComponent<TrampolineTriggerBehaviour>()) {
      // A sideways fan leaves the cell's kind alone, so it can still be crossed. Its force is kept
      // as wind for the dribbler to lean against.
      if (!fan || fan->isVertical) cell.kind = Cell::Kind::Launcher;
      if (fan && !fan->isVertical) cell.wind = fan->transform().right() * fan->force;
      cell.volume = hit->collider;
      cell.volumeTop = hit->point.y;
    }
    // Stops before the start of the ray drops below its end, which would turn the ray upwards.
    if (from.y < cell.middle.y + 0.1f) break;
  }
}

void SurveyObstacles(Cell& cell) {
  const auto hit = Physics::SphereCast(cell.middle + kUp * kHeadroom, kBallRadius + 0.15f, -kUp, kHeadroom,
                                       MaskOf(Layers::kObstacles), QueryTriggers::Ignore);
  if (!hit) return;
  // Walking obstacles would be out of date at once, so they are left out here and followed as
  // threats by the `Dribbler`.
  if (const auto walker = hit->collider->GetComponentInParent<Kestwin::Obstacle>();
      walker && walker->isDynamic)
    return;
  // Kept above the ground even for a flat obstacle, since `top > middle.y` is how `Meet` and
  // `HasShot` recognise one.
  cell.top = std::max(hit->point.y, cell.middle.y + 0.1f);
  const Rigidbody* body = hit->collider->attachedRigidbody();
  cell.kind = body && !body->isKinematic() ? Cell::Kind::Loose : Cell::Kind::Solid;
  if (hit->collider->GetComponentInParent<Kestwin::Cactus>()) cell.kind = Cell::Kind::Deadly;
}

}  // namespace

Course::Course() {
  Contexts& contexts = Contexts::sharedInstance();
  _bounds = Ground(*Scenes::Find(contexts.meta.currentLevel().sceneName)).bounds();
  _bounds = {glm::floor(_bounds.min) - kBorder, _bounds.max + kBorder};
  _ballMass = contexts.game.ballEntity()->rigidBody().value->mass();
  _width = CeilToInt(_bounds.size().x);
  _length = CeilToInt(_bounds.size().z);
  _cells.resize(_width * _length);
  for (int index = 0; index < size(); ++index) {
    const int x = index % _width, z = index / _width;
    _cells[index].middle = WithY(_bounds.min + Vec3(x + 0.5f, 0, z + 0.5f), Cell::kNoGround);
    // Skipping the outermost ring leaves it deadly and without ground. It also means that a
    // surveyed cell has all its neighbours inside the grid.
    if (x > 0 && z > 0 && x < _width - 1 && z < _length - 1) Survey(_cells[index]);
  }
  for (const GameEntity* pickup : contexts.game.GetGroup(GameMatcher::Collectible)) {
    if (pickup->hasPosition()) _cells[IndexAt(pickup->position().value)].hasPickup = true;
  }
}

void Course::Survey(Cell& cell) const {
  const auto ground = Physics::Linecast(WithY(cell.middle, _bounds.max.y + kHeadroom),
                                        WithY(cell.middle, _bounds.min.y), MaskOf(Layers::kGround));
  // A slope steeper than 60 degrees (cosine 0.5) is treated as no ground at all.
  if (!ground || ground->normal.y < 0.5f) return;
  cell.kind = Cell::Kind::Grass;
  cell.hasGround = true;
  cell.top = cell.middle.y = ground->point.y;
  cell.normal = ground->normal;
  SurveyVolumes(cell);
  SurveyObstacles(cell);
}

// Cells lie row by row along x. Clamping sends any point outside to the border ring, so callers
// need no range check.
int Course::IndexAt(Vec3 point) const {
  const int x = Clamp(FloorToInt(point.x - _bounds.min.x), 0, _width - 1);
  return x + Clamp(FloorToInt(point.z - _bounds.min.z), 0, _length - 1) * _width;
}

// The limit holds both up and down, so a ledge of 0.6 m or more separates two cells and can only
// be crossed by a jump.
bool Course::Joins(int from, int to) const {
  return _cells[to].IsOpen() && std::abs(_cells[to].middle.y - _cells[from].middle.y) < kHighestStep;
}

std::vector<Vec3> Course::TakeOffHeadings(int index) const {
  const Cell& cell = _cells[index];
  if (cell.kind == Cell::Kind::Launcher) return {HeadingOf(*cell.volume)};
  if (!cell.IsOpen()) return {};
  // Beyond about 6 degrees the one heading tried is straight uphill, against the lean of the
  // normal, as on a ramp.
  const bool isSlope = cell.normal.y < 0.995f;
  std::vector<Vec3> headings =
      isSlope ? std::vector{Normalized(Flat(-cell.normal))} : std::vector{kForward, kRight, -kRight};
  // Keeps a heading only if the ground a metre on is at least 0.6 m lower. Missing ground lies at
  // -1000 and passes as a drop.
  std::erase_if(headings, [&](Vec3 heading) {
    return At(cell.middle + heading).middle.y > cell.middle.y - kHighestStep;
  });
  return headings;
}

std::vector<Jump> Course::FindJumps() const {
  std::vector<Jump> jumps;
  for (int index = 0; index < size(); ++index) {
    for (Vec3 heading : TakeOffHeadings(index)) {
      const Cell& start = At(_cells[index].middle - heading * kRunUp);
      if (!start.IsOpen()) continue;
      const Vec3 miss = Cross(kUp, heading) * kAllowedMiss;
      const std::optional<Jump> jump = Foresee(start.middle, heading);
      const auto endsAlike = [&](Vec3 from) {
        const std::optional<Jump> other = Foresee(from, heading);
        return other && Distance(other->end, jump->end) < 4;
      };
      // The order matters: `endsAlike` reads `jump`, which may be empty. Runs begun 0.9 m to
      // either side must end within 4 m of the straight one.
      if (jump && endsAlike(start.middle + miss) && endsAlike(start.middle - miss)) jumps.push_back(*jump);
    }
  }
  return jumps;
}

// Simulates a full-speed run in steps of a sixtieth of a second. Contact comes first in each step,
// because rolling and the landing check depend on `isGrounded`. Empty on a crash, a deadly
// landing, or after 7 seconds.
std::optional<Jump> Course::Foresee(Vec3 start, Vec3 heading) const {
  GhostBall ball{.position = start, .velocity = heading * kDribbleSpeed, .mass = _ballMass, .volume = {}};
  for (float seconds = 0; seconds < 7 && ball.position.y > _bounds.min.y; seconds += GhostBall::kStep) {
    const Cell& cell = At(ball.position);
    if (!ball.Meet(cell)) break;
    if (ball.IsBackInControl() && cell.IsOpen()) return Jump{start, heading, cell.middle, seconds};
    // Still rolling after a second, about three times what the run-up takes, means that there is
    // no jump here.
    if (!ball.hasLeftControl && seconds > 1) break;
    if (ball.isGrounded) ball.Roll(heading, cell.normal);
    ball.Feel(cell);
    ball.velocity += Physics::gravity() * GhostBall::kStep;
    ball.position += ball.velocity * GhostBall::kStep;
    ball.blockedFor -= GhostBall::kStep;
  }
  return std::nullopt;
}

bool Course::HasShot(Vec3 from, Vec3 target) const {
  const auto& kick = Remote<SwipeConfig>();
  const float distance = Length(Flat(target - from));
  // The height of the ball's lowest point after so many metres, with 80% of the dribbling speed
  // added to the kick's.
  const auto heightAt = [&](float metres) {
    const float seconds = metres / (kick.maxSpeed + kDribbleSpeed * 0.8f);
    return from.y + seconds * (kick.maxSpeed * kick.upForceFactor + Physics::gravity().y * seconds / 2);
  };
  const float atGoal = heightAt(distance) - target.y;
  // The lowest point must pass a ball's diameter plus 0.3 m below the crossbar.
  if (atGoal < -0.1f || atGoal > kGoalHeight - 2 * kBallRadius - 0.3f) return false;
  // The last stretch is under the crossbar, which the survey takes for a wall.
  for (float metres = 1; metres < distance - 2; metres += 0.7f) {
    const Cell& cell = At(Lerp(from, target, metres / distance));
    // An obstacle is compared with the ball's height two metres earlier and needs 0.4 m to spare.
    // Bare ground only has to be below the ball.
    if (cell.top > cell.middle.y ? cell.top + 0.4f > heightAt(metres - 2) : cell.top > heightAt(metres))
      return false;
  }
  return true;
}

bool Course::Clears(Vec3 start, Vec3 velocity, float seconds) const {
  const auto at = [&](float time) {
    return start + velocity * time + Physics::gravity() * (time * time / 2);
  };
  const Vec3 end = at(seconds);
  // A fast shot crosses a thin board between two looks a fixed time apart: look every so far instead.
  const float flatSpeed = Length(Flat(velocity));
  // Above 12.5 m/s the distance decides: at 25 m/s a look comes every 0.01 s. The check for zero
  // avoids a division by zero in a vertical flight.
  const float step =
      flatSpeed > 0 ? std::min(kLongestLookSeconds, kLookMetres / flatSpeed) : kLongestLookSeconds;
  for (float time = 0; time < seconds; time += step) {
    const Vec3 middle = at(time);
    if (Length(Flat(middle - start)) < 1) continue;
    if (Length(Flat(end - middle)) < 2) break;
    const Cell& cell = At(middle);
    const float bottom = middle.y - kBallRadius;
    // The flight is exact, so it needs no margin.
    if (cell.top > bottom) return false;
  }
  return true;
}

}  // namespace toepoke::bot

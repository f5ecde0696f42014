/*
 * Steers the ball to the goal one frame at a time, with the thumb as its only means of acting.
 * `Play` first refreshes what it sees, then takes the first thing that applies: waiting after a
 * kick, a jump under way, flight, a wild kick when stuck, a shot, and last dribbling. The route
 * supplies the way and its cost, and `Imagine` plays out the next second against the opponents to
 * decide on a swerve. Deadlines on the game clock carry the state from one frame to the next.
 */
#include "playtest/bot/dribbler.h"

#include "content/world/goal.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/obstacles/hazards.h"
#include "model/contexts.h"

namespace toepoke::bot {
namespace {

constexpr float kSecondsPerThought = 0.06f;
/// The thumb has to be still for this long, or its last move would count as part of the flick.
constexpr float kLineUpSeconds = 0.11f;
/// In metres of the route.
constexpr float kCostOfTackle = 45;
constexpr float kSecondsUntilWildKick = 6;
constexpr float kSwerveDistance = 10;
/// In seconds: the sideways speed at which the joystick holds a steady push.
constexpr float kDriftPerAcceleration = 0.06f;
constexpr float kSprintSpeed = 8;
constexpr float kSlideSpeed = 10;
constexpr float kSlideDistance = 3.3f;

GameContext& Game() { return Contexts::sharedInstance().game; }

GoalView SeeGoal() {
  const Transform& goal = *TransformOf(Game().goalEntity());
  // Aims 1.45 m inside each post. In a goal 6 m wide that is 1.55 m either side of the middle, and
  // in a very narrow one both corners become the middle.
  const Vec3 toCorner = goal.right() * std::max(kGoalWidth / 2 * goal.localScale().x - 1.45f, 0.f);
  return {goal.position(), goal.forward(), {goal.position() - toCorner, goal.position() + toCorner}};
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 way = Flat(to - from), offset = Flat(point - from);
  return Length(offset - way * Clamp01(Dot(offset, way) / SqrLength(way)));
}

}  // namespace

// The route is built from the course and the goal, so those two must be initialised before it.
// Range and caution are drawn once, so that one try differs from the next but stays consistent in
// itself.
Dribbler::Dribbler(Thumb& thumb, RandomSource& random, const std::vector<Vec3>& mishaps)
    : _thumb(thumb),
      _random(random),
      _goal(SeeGoal()),
      _route(_course, _goal, mishaps),
      _range(random.Range(15.f, 22.f)),
      _caution(random.Range(1.f, 1.4f)),
      _lastProgress(Time::time()) {
  for (const auto& obstacle : FindObjectsOfType<Kestwin::Obstacle>()) {
    if (obstacle->isDynamic) _walkers.push_back({obstacle->transform(), obstacle->movementSpeed});
  }
  Look();
}

bool Dribbler::SeesAWay() const {
  const Vec3 kickOff = Game().hasBallSpawnPoint() ? Game().ballSpawnPoint().value : _ball;
  return _route.CostFrom(_route.Ahead(kickOff)) < Route::kUnreachable;
}

void Dribbler::Look() {
  const GameEntity& ball = *Game().ballEntity();
  // The lowest point of the ball, not its centre, which is what the course's heights are measured
  // against.
  _ball = ball.rigidBody().value->position() - kUp * kBallRadius;
  _velocity = ball.rigidBody().value->velocity();
  // A stuck ball counts as grounded, or `Play` would treat it as flying and never get to the wild
  // kick.
  _isGrounded = ball.isGrounded() || ball.isBallStuck();
  if (_isGrounded) _lastOnGround = _ball;

  _threats.clear();
  for (const auto& [figure, speed] : _walkers) {
    // Two circles, since a cow is longer than it is wide.
    for (float along : {-0.9f, 0.9f})
      _threats.push_back({figure->position() + figure->forward() * along, figure->forward() * speed, 1, 0});
  }
  for (GameEntity* opponent : Game().GetGroup(GameMatcher::Defender)) {
    const Ref<Transform> figure = TransformOf(opponent);
    if (!figure || opponent->isDead() || opponent->isStunned()) continue;
    const auto legs = figure->gameObject().GetComponent<NavMeshAgent>();
    const float radius = legs ? legs->radius : 1;
    if (opponent->isIntercepting()) {
      // A tackle under way can't turn, so it keeps its velocity, and a sight of 0 stops `Imagine`
      // from letting it chase.
      _threats.push_back({figure->position(), opponent->rigidBody().value->velocity(), radius + 0.4f, 0});
    } else {
      _threats.push_back({figure->position(), Vec3(0), radius, opponent->isGoalie() ? 9.f : 15.f});
    }
  }
}

void Dribbler::Play() {
  Look();
  const float now = Time::time();
  if (now < _watchUntil) return _thumb.Bend(0);
  // A jump that has just ended returns false, and the same frame goes on to the choices below.
  if (_jump && GoOnWithJump()) return;
  if (!_isGrounded) return Fly();

  if (now - _lastProgress > kSecondsUntilWildKick) {
    // Wedged, or cut off from the goal: anywhere else is better, even off the pitch.
    _lastProgress = now;
    // With the best cost reset, any reachable place where the ball ends up counts as progress.
    _bestCost = Route::kUnreachable;
    _watchUntil = now + 0.5f;
    return _thumb.Shoot(_ball, _velocity, _ball + Euler(0, _random.Range(0.f, 360.f), 0) * kForward * 20.f,
                        &_course);
  }
  // A shot takes several frames: it is chosen and the thumb turned towards it, then held still,
  // then flicked here. Emptying `_shot` makes sure it is flicked once.
  if (_shot && now >= _shotTime) {
    _watchUntil = now + 0.9f;
    _lastProgress = now;
    return _thumb.Shoot(_ball, _velocity, *std::exchange(_shot, std::nullopt), &_course);
  }
  if (_shot) return _thumb.Bend(0);

  // At the end of the route or within 11 m, a shot is taken however crowded its line, provided
  // that `HasShot` allows it.
  const bool isLastChance = _route.EndsAt(_route.Ahead(_ball)) || _goal.IsInRange(_ball, 11);
  _shot = isLastChance ? ChooseShot(100, -100) : ChooseShot(_range, 1.6f);
  if (_shot) {
    _shotTime = now + kLineUpSeconds;
    return _thumb.Steer(Normalized(Flat(*_shot - _ball)));
  }
  _jump = _route.JumpAt(_ball);
  if (_jump) {
    _jumpDeadline = now + _jump->seconds + 0.2f;
    _heading = _jump->heading;
  } else if (now >= _nextThought) {
    _nextThought = now + kSecondsPerThought;
    const float cost = _route.CostFrom(_ball);
    // A much worse cost counts too, since the ball was then knocked back and starts afresh. With a
    // best of 40, a cost of 39 or 63 resets the clock, but 50 does not.
    const bool isGettingOn = cost < _bestCost || cost > _bestCost + kCostOfTackle / 2;
    if (isGettingOn) std::tie(_bestCost, _lastProgress) = std::pair(cost, now);
    // Fear fades while the ball gets nowhere, so it dares to go closer to opponents: ten thoughts,
    // or 0.6 s, bring it from 1 to about 0.2.
    _fear = isGettingOn ? std::min(_fear + 0.1f, 1.f) : _fear * 0.85f;
    _heading = ChooseHeading();
  }
  Dribble(_heading);
}

// Leans into the wind by the drift it would cause. An acceleration of 50 m/s² gives 50 * 0.06 = 3
// m/s to be cancelled.
void Dribbler::Dribble(Vec3 heading) {
  const Vec3 drift = _course.At(_ball).wind / _course.ballMass() * kDriftPerAcceleration;
  _thumb.Steer(Normalized(heading * kDribbleSpeed - drift));
}

void Dribbler::TakeSetPiece(bool toScore) {
  Look();
  if (Time::time() < _watchUntil || !_isGrounded) return _thumb.Bend(0);
  // Keeps later calls from kicking again while this ball is on its way.
  _watchUntil = Time::time() + 2.5f;
  // On the grass close by, because an aimed kick needs something to aim at.
  const Vec3 wide = _ball - _goal.forward * 5.f + Cross(kUp, _goal.forward) * 3.5f - kUp * 2.f;
  _thumb.Shoot(_ball, _velocity, toScore ? ChooseShot(100, -100).value_or(_goal.corners[0]) : wide, &_course);
}

void Dribbler::Fly() {
  _shot.reset();
  // A hop is left alone. A long flight is bent towards the way on.
  const Vec3 aim = _jump ? _jump->end : _route.Ahead(_ball + Flat(_velocity) * 0.4f);
  const Vec3 view = ViewDirection(), right = Cross(kUp, view);
  // The floors of 1 m/s and 0.4 s keep a slow or nearly finished flight from asking for an
  // enormous bend.
  const float seconds = std::max(Length(Flat(aim - _ball)) / std::max(Length(Flat(_velocity)), 1.f), 0.4f);
  const bool isHigh = _ball.y - _course.At(_ball).middle.y > 0.6f;
  // The missing sideways speed, scaled down. With the aim 6 m to the right, 1 s to go and 2 m/s
  // already that way, the bend is (6 - 2) * 0.25 = 1.
  _thumb.Bend(isHigh ? (Dot(aim - _ball, right) / seconds - Dot(_velocity, right)) * 0.25f : 0);
}

// True when it has steered this frame. A jump is only given up on the ground: near or past its
// end, thrown back, or out of time. Just the first of these counts as progress.
bool Dribbler::GoOnWithJump() {
  const bool isBeyond = Dot(_jump->end - _ball, _jump->heading) < 2;
  const bool isKnockedBack = Dot(_velocity, _jump->heading) < -kDribbleSpeed;
  if (_isGrounded && (isBeyond || isKnockedBack || Time::time() > _jumpDeadline)) {
    _jump = nullptr;
    if (isBeyond) _lastProgress = Time::time();
    return false;
  }
  if (!_isGrounded) {
    Fly();
    return true;
  }
  const Vec3 offLine = ProjectOnPlane(Flat(_ball - _jump->start), _jump->heading);
  // Runs on while closing in on the line of the jump: one metre off it turns the heading by about
  // 14 degrees.
  Dribble(Normalized(_jump->heading * 4.f - offLine));
  return true;
}

std::optional<Vec3> Dribbler::ChooseShot(float range, float clearance) const {
  // Where the ball will be once the thumb has been still long enough, 1.3 m further on at full
  // speed.
  const Vec3 from = _ball + Flat(_velocity) * kLineUpSeconds;
  if (!_goal.IsInRange(from, range)) return std::nullopt;
  std::optional<Vec3> best;
  for (Vec3 corner : _goal.corners) {
    float room = 100;
    for (const Threat& threat : _threats) {
      // Outfield players, who see further than 10 m, are assumed to close in by 1.5 m before the
      // kick. The goalie is not.
      const Vec3 soon = MoveTowards(threat.position, _ball, threat.sight > 10 ? 1.5f : 0);
      room = std::min(room, DistanceToSegment(soon + threat.velocity * 0.3f, _ball, corner) - threat.radius);
    }
    // `clearance` starts as the least room accepted and then holds the best found, so the second
    // corner wins only with more room.
    if (room > clearance && _course.HasShot(from, corner))
      std::tie(best, clearance) = std::pair(corner, room);
  }
  return best;
}

Vec3 Dribbler::ChooseHeading() const {
  Vec3 best = Normalized(Flat(_route.Ahead(_ball) - _ball));
  if (best == Vec3(0)) best = Normalized(Flat(_goal.middle - _ball));
  auto [bestCost, danger] = Imagine(best, 0);
  const auto isClose = [&](const Threat& threat) {
    return Distance(threat.position, _ball) < kSwerveDistance;
  };
  // With nobody near or no danger on the direct way, the many trials below are spared.
  if (danger <= 0 || std::none_of(_threats.begin(), _threats.end(), isClose)) return best;

  const Vec3 direct = best;
  // The direct way gets the same bonus for keeping its heading as the swerves do, or the
  // comparison would favour them.
  bestCost -= 2 * Dot(direct, _heading);
  for (float turn : {0, 20, -20, 40, -40, 60, -60, 80, -80}) {
    const Vec3 heading = Euler(0, turn, 0) * direct;
    for (float seconds : {0.25f, 0.5f, 0.8f}) {
      // Keeping to a swerve matters more than which side it is to.
      const float cost = Imagine(heading, seconds).first - 2 * Dot(heading, _heading);
      if (cost < bestCost) std::tie(best, bestCost) = std::pair(heading, cost);
    }
  }
  return best;
}

// Plays out up to 22 steps of 0.05 s, holding `heading` for `seconds` and then following the
// route. Returns the total cost in metres of route, and the danger of a tackle on its own.
std::pair<float, float> Dribbler::Imagine(Vec3 heading, float seconds) const {
  constexpr float kStep = 0.05f;
  constexpr int kSteps = 22;
  Vec3 ball = _ball, velocity = Flat(_velocity);
  std::vector<Threat> threats = _threats;
  std::erase_if(threats, [&](const Threat& threat) { return Distance(threat.position, ball) > 22; });
  if (threats.empty()) return {0, 0};

  float risk = 0, danger = 0;
  int step = 0;
  for (; step < kSteps; ++step) {
    if (step * kStep >= seconds) {
      if (_route.JumpAt(ball) || _route.EndsAt(ball)) break;
      heading = Normalized(Flat(_route.Ahead(ball) - ball));
    }
    velocity = Lerp(velocity, heading * kDribbleSpeed, 0.53f);
    const Vec3 next = ball + velocity * kStep;
    if (_route.CostFrom(next) >= Route::kUnreachable) {
      // Trouble costs more the sooner it comes: at step 2 a deadly cell adds 10 * 30 = 300, other
      // unreachable ground 30.
      risk += (_course.At(next).kind == Cell::Kind::Deadly ? 10 : 1) * (kSteps + 10 - step);
      break;
    }
    ball = next;
    risk += _route.RiskAt(ball) * kStep * kDribbleSpeed / 2;
    for (Threat& threat : threats) {
      const Vec3 toBall = Flat(ball - threat.position);
      const float distance = Length(toBall);
      if (distance < threat.sight) {
        const bool slides = distance < kSlideDistance;
        threat.velocity = Normalized(toBall) * (slides ? kSlideSpeed : kSprintSpeed);
        // Within 3.3 m an opponent commits to a slide, and without sight it goes on in a straight
        // line that can be dodged.
        if (slides) threat.sight = 0;
      }
      threat.position += threat.velocity * kStep;
      const float room = Length(Flat(ball - threat.position)) - threat.radius;
      // Only the closest call counts. At full fear and a caution of 1.2, passing with 0.6 m of
      // room costs 45 * 0.5 = 22.5.
      danger = std::max(danger, kCostOfTackle * _fear * Clamp01(1 - room / _caution));
    }
  }
  // Steps left over by an early stop are credited at full speed, or reaching a jump or the end
  // would look worse than running on. Stopping at step 12 credits 10 * 0.05 * 11.8 = 5.9 m.
  return {_route.CostFrom(ball) - (kSteps - step) * kStep * kDribbleSpeed + risk + danger, danger};
}

}  // namespace toepoke::bot

/*
 * Lets opponents press the ball, form a wall and throw the goalkeeper at shots. While a state is
 * enabled, its Update writes brain->targetPosition and may hand over through brain->SetState. Who
 * covers and who stands in the wall is kept in one shared Formation, joined in OnEnable and left
 * in OnDisable. Shots take another path: ShotRelay runs its system each physics step, the brain
 * raises OnShootTaken, and the goalkeeper's listener works out the flight time and enters the
 * dive.
 */
#include "opponents/brain/attacking_states.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/flow/game_state_service.h"
#include "model/context_systems.h"
#include "opponents/animator_parameters.h"

namespace toepoke {
namespace {

constexpr float kTackleLeadSeconds = 0.15f;
constexpr float kCoverTackleDistance = 5;
constexpr float kCoverTolerance = 1.5f;
constexpr size_t kWallSize = 3;
constexpr float kWallRange = 40;
constexpr float kWallSpacing = 1.5f;
constexpr float kWallDistanceFromGoal = 10;
constexpr float kShotRange = 10;
/// A dive starts this long before the ball arrives.
constexpr float kDiveSeconds = 0.5f;

/// What the opponents of a level agree on.
struct Formation {
  Ref<AIBrainBehaviour> coveringPlayer;
  std::vector<Ref<WallState>> wallDefenders;
};

class RelayShotsSystem : public GameReactiveSystem {
 public:
  RelayShotsSystem(Contexts& contexts, Ref<AIBrainBehaviour> brain)
      : GameReactiveSystem(contexts, GameMatcher::TargetPosition), _brain(brain) {}

 private:
  void Execute(const Entities& shots) override {
    for (const GameEntity* shot : shots) {
      // A target may come without a shoot component, so that is checked before shoot() is read.
      // During a dive or a ragdoll, shots are not passed on.
      if (!shot->hasShoot() || !_brain->currentState->isInterruptable()) continue;
      _brain->ShootTaken(shot->shoot().startPosition, shot->targetPosition().value);
    }
  }

  Ref<AIBrainBehaviour> _brain;
};

}  // namespace

bool TackleState::CanInterrupt() const {
  return _gameStateService->gameState() == GameState::Dribble &&
         _gameStateService->gameResult() == GameResult::InProgress && brain->IsIdle() &&
         brain->GetDistanceToBall() < aggroDistance;
}

void TackleState::OnEnable() {
  _tacklePerformed = false;
  brain->targetPosition = brain->BallPosition();
}

// Takes back a trigger that was not used, so that no slide starts in a later state.
void TackleState::OnDisable() {
  if (brain && brain->animatorCached) brain->animatorCached->ResetTrigger(OpponentAnimation::kTackle);
}

void TackleState::Update() {
  // The ball can knock him limp without his brain hearing of it.
  if (_tacklePerformed || !brain->animatorCached->enabled()) return;
  brain->targetPosition = brain->BallPosition();
  if (brain->GetDistanceToBall() >= tackleDistance) return;

  // From here movementEnabled and isInterruptable return false, and Update no longer aims, so the
  // slide keeps its course.
  _tacklePerformed = true;
  const Vec3 lead = brain->BallPosition() + brain->BallVelocity() * kTackleLeadSeconds;
  // From (0, 0, 0), with the ball at (3, 0, 0) moving at (0, 0, 10), the lead is (3, 0, 1.5) and
  // the aim about (0.89, 0, 0.45).
  const Vec3 aim = Normalized(WithY(lead - transform().position(), 0));
  transform().forward(aim);
  brain->rigidbodyCached->velocity(aim * tackleVelocity);
  brain->animatorCached->SetTrigger(OpponentAnimation::kTackle);
}

void TackleState::OnMessage(std::string_view message) {
  if (message == OpponentAnimation::kRagdollReady && enabled()) brain->SetState(brain->ragdollState);
}

Ref<AIBrainBehaviour>& CoverState::coveringPlayer() { return Module<Formation>().coveringPlayer; }

bool CoverState::CanInterrupt() const {
  return !coveringPlayer() && brain->IsIdle() && brain->GetDistanceToBall() < aggroDistance;
}

// Frees the place only while it is his own, so another opponent's claim survives.
void CoverState::OnDisable() {
  if (coveringPlayer() == brain) coveringPlayer() = nullptr;
}

void CoverState::Update() {
  const Vec3 ball = WithY(brain->BallPosition(), 0);
  const Vec3 spot = ball + Normalized(WithY(brain->GoalPosition(), 0) - ball) * coverDistance;
  // Within the tolerance the old target stays, so small moves of the ball do not make him shuffle.
  if (Distance(transform().position(), spot) > kCoverTolerance) brain->targetPosition = spot;
  if (brain->GetDistanceToBall() < kCoverTackleDistance) brain->SetState(GetComponent<TackleState>());
}

std::vector<Ref<WallState>>& WallState::wallDefenders() { return Module<Formation>().wallDefenders; }

bool WallState::CanInterrupt() const {
  return wallDefenders().size() < kWallSize && brain->DistanceToGoal() < kWallRange;
}

// Orders the wall by x and spreads it evenly about its middle: three members get 1.5, 0 and -1.5,
// two get 0.75 and -0.75. The sort reads each member's position, so OnDisable drops empty handles
// before calling this.
void WallState::LineUp() {
  std::vector<Ref<WallState>>& wall = wallDefenders();
  std::ranges::stable_sort(wall, {},
                           [](const Ref<WallState>& member) { return member->transform().position().x; });
  for (size_t i = 0; i < wall.size(); ++i) wall[i]->offset = ((wall.size() - 1) * 0.5f - i) * kWallSpacing;
}

void WallState::OnEnable() {
  wallDefenders().emplace_back(this);
  LineUp();
}

void WallState::OnDisable() {
  std::erase_if(wallDefenders(),
                [this](const Ref<WallState>& member) { return !member || member.get() == this; });
  LineUp();
}

void WallState::Update() {
  const Vec3 goal = brain->GoalPosition();
  const Vec3 out = Normalized(WithY(brain->BallPosition() - goal, 0));
  // With the goal at (0, 0, 0) and the ball at (0, 0, -20), the member with offset 1.5 stands at
  // (-1.5, 0, -10).
  brain->targetPosition = goal + out * kWallDistanceFromGoal + Vec3(out.z, 0, -out.x) * offset;
  if (brain->GetDistanceToBall() < attackDistance && wallDefenders().size() == kWallSize) {
    brain->SetState(GetComponent<TackleState>());
  }
}

// Both values must be stored before SetState, because OnEnable times the dive by them.
void GoalkeeperDiveState::OnShoot(Vec3 target, float flyTime) {
  _shootPosition = target;
  _ballFlyTime = flyTime;
  brain->SetState(this);
}

void GoalkeeperDiveState::AttachListeners() {
  brain->OnShootTaken.Add(this, &GoalkeeperDiveState::HandleShot);
}

void GoalkeeperDiveState::OnEnable() {
  // A flight of 1.2 s gives a wait of 0.7 s. One of 0.4 s gives -0.1, so the random reaction time
  // counts instead.
  Invoke(std::max(Random::Range(reactionTime, maxReactionTime), _ballFlyTime - kDiveSeconds),
         [this] { Dive(); });
}

void GoalkeeperDiveState::OnDisable() {
  CancelInvokes();
  if (brain && brain->animatorCached) brain->animatorCached->ResetTrigger(OpponentAnimation::kGoalkeeperDive);
}

void GoalkeeperDiveState::OnMessage(std::string_view message) {
  if (message == OpponentAnimation::kRagdollReady && enabled()) brain->SetState(brain->ragdollState);
}

void GoalkeeperDiveState::HandleShot(Vec3 start, Vec3 end) {
  const float speed = Length(WithY(brain->BallVelocity(), 0));
  // A ball at rest on the ground plane would divide by zero below. The flight time assumes
  // constant speed: 18 m at 15 m/s takes 1.2 s.
  if (speed <= 0 || Distance(brain->GoalPosition(), end) >= kShotRange) return;
  OnShoot(end, Length(WithY(end - start, 0)) / speed);
}

void GoalkeeperDiveState::Dive() {
  const Vec3 ball = brain->BallPosition();
  const Vec3 leftOfShot = AngleAxis(-90, kUp) * (_shootPosition - ball);
  // Compares him with the line from the ball, as it is now, to the target. With the ball at (0, 0,
  // 0), the target at (2, 0, 20) and him at (0, 0, 20), the dot product is 40, so side is -1 and
  // he dives towards positive x.
  const float side = Dot(leftOfShot, transform().position() - ball) > 0 ? -1 : 1;
  brain->rigidbodyCached->velocity(-kRight * diveVelocity * side);
  brain->ShowMovement(0, side);
  brain->animatorCached->SetTrigger(OpponentAnimation::kGoalkeeperDive);
}

// Defined here because the header only declares ecs::System, and unique_ptr needs the full type to
// destroy it.
ShotRelay::ShotRelay() = default;
ShotRelay::~ShotRelay() = default;

void ShotRelay::Inject(Contexts& contexts) {
  _shots = std::make_unique<RelayShotsSystem>(contexts, GetComponent<AIBrainBehaviour>());
}

void ShotRelay::FixedUpdate() { _shots->Execute(); }

}  // namespace toepoke

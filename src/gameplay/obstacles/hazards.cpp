/*
 * Gives the pitch its hazards: obstacles that patrol between two points, conditioners that push
 * the ball, and a cactus that pops it. A pop freezes the ball, plays a tween and ends the game
 * after a delay, while isExecuted marks that there is something to undo. Level events and the
 * return to dribbling lead to SetExecuteStatus, which reverses all of it.
 */
#include "gameplay/obstacles/hazards.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/features.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "model/layers.h"

namespace toepoke::Kestwin {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kInputBlockAfterPop = 1000;
constexpr float kWholeBallScale = 1.5f;
constexpr float kSwollenBallScale = 2;

}  // namespace

void Obstacle::Awake() { gameObject().SetActive(static_cast<bool>(FeatureManager::Config().Obstacles)); }

void Obstacle::Start() {
  if (!isDynamic) return;
  firstPos = transform().position();
  // The target's height is dropped so that the patrol stays level: from (0, 1, 0) to a target at
  // (5, 3, 0) it walks to (5, 1, 0).
  targetPos = WithY(targetPoint->position(), firstPos.y);
  waypoints = {firstPos, targetPos};
}

void Obstacle::Update() {
  // An obstacle that is not dynamic has no waypoints, and indexing the empty list would be
  // invalid.
  if (waypoints.empty()) return;
  const Vec3 waypoint = waypoints[_currentWaypointIndex];
  if (Distance(transform().position(), waypoint) < kArrivalDistance) {
    // Wraps around, 0 to 1 and back to 0, so the walk never ends.
    _currentWaypointIndex = (_currentWaypointIndex + 1) % waypoints.size();
  } else {
    transform().position(MoveTowards(transform().position(), waypoint, movementSpeed * Time::deltaTime()));
  }
  transform().forward(Normalized(waypoint - transform().position()));
}

void Cow::Start() { GetComponentInChildren<Animator>()->enabled(GetComponent<Obstacle>()->isDynamic); }

void AirConditioner::Start() {
  // Taken once in world space, so a conditioner that is turned later keeps blowing the old way.
  dir = isVertical ? transform().up() : transform().right();
  rotationDir = isVertical ? kUp : kRight;
}

void AirConditioner::OnTriggerStay(Collider& other) {
  if (other.gameObject().CompareTag(Tags::kBall)) other.GetComponent<Rigidbody>()->AddForce(dir * force);
}

void Cactus::Init(Contexts& contexts, GameStateService& gameStateService) {
  _contexts = &contexts;
  _gameStateService = &gameStateService;
}

void Cactus::OnEnable() {
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &Cactus::SetExecuteStatus);
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &Cactus::SetExecuteStatus);
  // A revive resumes play without either of those.
  BusSystem::OnGameStateChange().AddWhileEnabled(this, &Cactus::HandleGameStateChange);
}

void Cactus::HandleGameStateChange(GameState state) {
  if (state == GameState::Dribble) SetExecuteStatus();
}

void Cactus::OnCollisionEnter(const Collision& collision) {
  if (isExecuted || !collision.collider.gameObject().CompareTag(Tags::kBall)) return;
  if (IsLevelWon(_contexts->meta)) return;
  isExecuted = true;
  BusSystem::CallLevelFailed();
  ballRb = collision.collider.GetComponent<Rigidbody>();
  StartRoutine(FailGame(ballRb));
  // Far longer than the pop needs; the block is meant to be lifted by SetExecuteStatus, not to run
  // out.
  _contexts->input.ReplaceBlockInput(Time::time(), Time::time() + kInputBlockAfterPop);
}

Routine Cactus::FailGame(Ref<Rigidbody> body) {
  // Holds the ball still while the tween scales it; ResetBall hands it back to the physics.
  body->isKinematic(true);
  Transform& ball = body->transform();
  const auto puff = [this] { Instantiate(ballSmokePuffParticle, transform().position(), kNoRotation); };
  _pop = Sequence(this)
             .Append(ScaleTo(ball, kSwollenBallScale, 0.25f))
             .AppendCallback(puff)
             .Append(ScaleTo(ball, 0, 0.15f));
  // Outlasts the pop, which takes 0.25 and 0.15 seconds, 0.4 in all.
  co_await Seconds(1);
  // The game may have ended or been won during the wait, and that outcome must not be overwritten.
  if (_gameStateService->gameState() == GameState::GameOver || IsLevelWon(_contexts->meta)) co_return;
  _gameStateService->SetGameResult(GameResult::Out);
  _gameStateService->ChangeGameState(GameState::GameOver);
}

void Cactus::SetExecuteStatus() {
  // Several events can announce the same restart. The first finds the flag set and cleans up; the
  // rest, and any restart without a pop, return here.
  if (!std::exchange(isExecuted, false)) return;
  // A FailGame still waiting would otherwise end the game that has just resumed, and a running
  // tween would go on shrinking the restored ball.
  StopAllRoutines();
  _pop.Kill();
  if (_contexts->input.hasBlockInput()) _contexts->input.RemoveBlockInput();
  ResetBall(ballRb);
}

void Cactus::ResetBall(Ref<Rigidbody> body) {
  // The scale is set outright because the pop may have been cut off at any size down to 0.
  if (body) body->isKinematic(false).transform().localScale(kWholeBallScale);
}

}  // namespace toepoke::Kestwin

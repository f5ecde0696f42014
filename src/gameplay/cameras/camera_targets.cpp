#include "gameplay/cameras/camera_targets.h"

#include "engine/physics/physics.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/remote.h"
#include "gameplay/flow/match_queries.h"
#include "model/actor.h"
#include "model/contexts.h"
#include "model/layers.h"

namespace toepoke {
namespace {

Vec3 Behind(Vec3 ball, Vec3 aim, float distance, float height) {
  return ball - Normalized(WithY(aim - ball, 0)) * distance + kUp * height;
}

/// Room left between the camera and a net.
constexpr float kFenceMargin = 0.6f;

/// The first net on the line from the ball to the foot of the eye, at the ball's height, past any other
/// obstacle: the eye looks over a net, but from beyond it.
std::optional<RaycastHit> FenceBetween(Vec3 ball, Vec3 eye) {
  Vec3 from = ball;
  const Vec3 to(eye.x, ball.y, eye.z);
  for (int obstacle = 0; obstacle < 8; ++obstacle) {
    const std::optional<RaycastHit> hit =
        Physics::Linecast(from, to, MaskOf(Layers::kObstacles), QueryTriggers::Ignore);
    if (!hit || hit->collider->GetComponent<CameraFence>()) return hit;
    from = hit->point + Normalized(to - from) * 0.01f;  // a ray does not hit the collider that it starts in
  }
  return std::nullopt;
}

/// Slides the eye along each net between it and the ball, to the ball's side; a corner takes two.
Vec3 InsideFences(Vec3 ball, Vec3 eye) {
  for (int fence = 0; fence < 3; ++fence) {
    const std::optional<RaycastHit> hit = FenceBetween(ball, eye);
    const Vec3 across = hit ? Normalized(WithY(hit->normal, 0)) : Vec3(0);
    if (across == Vec3(0)) break;
    eye += across * (Dot(hit->point - eye, across) + kFenceMargin);
  }
  return eye;
}

}  // namespace

void DribbleCameraLookAt::LateUpdate() {
  if (StateIs(_contexts->meta, GameState::GameOver)) return;
  if (const Ref<Transform> ball = TransformOf(_contexts->game.ballEntity()))
    transform().position(ball->position());
}

void DribbleCameraPosition::LateUpdate() {
  const Ref<GameEntity> goalEntity = _contexts->game.goalEntity();
  const Ref<Transform> ball = TransformOf(_contexts->game.ballEntity()), goal = TransformOf(goalEntity);
  if (!ball || !goal || StateIs(_contexts->meta, GameState::GameOver)) return;
  const Vec3 aim = goalEntity->position().value - goal->forward() * lookBehingGoalAmount + Vec3(0, 0, 2);
  transform().position(
      InsideFences(ball->position(), Behind(ball->position(), aim, cameraDistance, cameraHeight)));
}

void AimCameraPosition::Update() {
  const Ref<GameEntity> ball = _contexts->game.ballEntity(), goal = _contexts->game.goalEntity();
  if (!goal || !StateIs(_contexts->meta, GameState::Dribble)) return;
  const Vec3 from = ball && ball->hasInterpolatedPosition() ? ball->interpolatedPosition().value : Vec3(0);
  transform().position(Behind(from, goal->position().value, cameraDistance, cameraHeight));
}

void ShootCameraLookAt::Update() {
  if (const Ref<GameEntity> goal = _contexts->game.goalEntity()) {
    transform().position(goal->position().value + kUp * Remote<GoalSequenceConfig>().cameraLookAtHeight);
  }
}

void ShootCameraPosition::Update() {
  const GoalSequenceConfig& config = Remote<GoalSequenceConfig>();
  if (const Ref<Transform> goal = TransformOf(_contexts->game.goalEntity())) {
    transform().position(goal->position() + goal->forward() * config.shotCameraDistance +
                         kUp * config.shotCameraHeight);
  }
}

}  // namespace toepoke

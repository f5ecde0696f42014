#include "gameplay/cameras/camera_targets.h"

#include "framework/remote_config/levels.h"
#include "framework/remote_config/remote.h"
#include "gameplay/flow/match_queries.h"
#include "model/actor.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

Vec3 Behind(Vec3 ball, Vec3 aim, float distance, float height) {
  return ball - Normalized(WithY(aim - ball, 0)) * distance + kUp * height;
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
  transform().position(Behind(ball->position(), aim, cameraDistance, cameraHeight));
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

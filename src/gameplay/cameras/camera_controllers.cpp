/*
 * Makes a chosen virtual camera live by writing a blend to the main camera's brain and then
 * switching that camera off and on. Game states, results and the ball's distance from the goal all
 * lead to this step. The brain is shared, so a controller must write its blend just before its
 * switch. A separate behaviour sets what the camera on its own object follows and looks at.
 */
#include "gameplay/cameras/camera_controllers.h"

#include "engine/physics/rigidbody.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/remote.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {

void VistarigCameraController::Focus(bool instant) {
  if (!IsAvailable()) return;
  if (instant) {
    // Only the time changes, and the zero stays on the brain until a controller calls SetBlend.
    brain().defaultBlend.time = 0;
  } else {
    SetBlend();
  }
  MakeLive(*GetComponent<VirtualCamera>());
}

void VistarigCameraController::SetBlend() {
  CameraBlend& blend = brain().defaultBlend;
  blend.time = blendTime;
  blend.style = blendStyle;
  if (blendStyle == BlendStyle::Custom) blend.customCurve = blendCurve;
}

void VistarigCameraController::MakeLive(VirtualCamera& camera) {
  // Enabling a camera that is already enabled would change nothing, so it goes off first to count
  // as newly enabled.
  camera.enabled(false);
  camera.enabled(true);
}

CameraBrain& VistarigCameraController::brain() {
  if (!_brain) _brain = MainCamera::Find().GetComponent<CameraBrain>();
  return *_brain;
}

void GameStateCamera::Awake() {
  GameStateService::OnGameStateChanged().Add(this, &GameStateCamera::OnGameStateChanged);
}

void GameStateCamera::OnGameStateChanged(GameState, GameState current) {
  if (std::ranges::count(desiredStates, current) > 0) Focus(false);
}

void ExclusiveGameStateCamera::OnGameStateChanged(GameState previous, GameState current) {
  // Set before the base call, so that the new rank already holds when Focus runs.
  GetComponent<VirtualCamera>()->priority = std::ranges::count(desiredStates, current) > 0 ? 1 : -1;
  // Leaving a listed state writes this camera's blend for the move to its successor. Between two
  // listed states the base call then focuses again.
  if (std::ranges::count(desiredStates, previous) > 0) SetBlend();
  GameStateCamera::OnGameStateChanged(previous, current);
}

void GameResultCamera::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (std::ranges::count(desiredGameResults, result) > 0) OnDesiredResult();
}

void GameResultCamera::Awake() {
  _contexts->meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  blendTime = Remote<GoalSequenceConfig>().cameraBlendTime;
}

void GameResultDribbleABTestCamera::OnDesiredResult() {
  if (Remote<CameraConfig>().cameraVersion != cameraVersion) return;
  const Ref<GameEntity> ball = _contexts->game.ballEntity(), goal = _contexts->game.goalEntity();
  if (cameraVersion == 2 && goal && ball && ball->hasRigidBody() && ball->rigidBody().value) {
    const Vec3 from = ball->rigidBody().value->position();
    // 15 behind the ball as seen from the goal, and 5 up: ball (0, 0, 0) and goal (0, 0, 20) give
    // (0, 5, -15).
    transform().position(from - Normalized(goal->position().value - from) * 15.f + kUp * 5.f);
  }
  Focus(false);
}

void SetVistarigBrainWhenCloseToTheGoal::Update() {
  const CameraConfig& config = Remote<CameraConfig>();
  if (!config.useCameraToGoalDistanceChange || config.cameraVersion < 2) return;
  const Ref<GameEntity> ball = _contexts->game.ballEntity(), goal = _contexts->game.goalEntity();
  if (!ball || !goal || !ResultIs(_contexts->meta, GameResult::InProgress)) return;

  const float distance = Distance(ball->position().value, goal->position().value);
  // The flag lets each crossing act once. With a limit of 10, a distance of 9 takes over, 11 hands
  // back, and exactly 10 changes nothing.
  if (!_isGoalCamera && distance < config.cameraToGoalDistanceChange) {
    // Must be read before Focus, which replaces the live camera.
    _previousVirtualCamera = brain().liveCamera();
    Focus(false);
    _isGoalCamera = true;
  } else if (_isGoalCamera && distance > config.cameraToGoalDistanceChange) {
    SetBlend();
    if (_previousVirtualCamera) MakeLive(*_previousVirtualCamera);
    _isGoalCamera = false;
  }
}

void SetBallAsFollowAndLookAtInVistarig::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.game.CreateEntity(*this)->AddAnyBallListener(*this);
  const auto listener = contexts.meta.CreateEntity(*this);
  listener->AddAnyCurrentLevelListener(*this);
  listener->AddAnyGameResultListener(*this);
  // Covers a ball that exists before the listeners are added; without one this does nothing.
  FocusOnBall();
}

void SetBallAsFollowAndLookAtInVistarig::OnAnyGameResult(MetaEntity&, GameResult result) {
  // The empty target clears both follow and look-at.
  result == GameResult::InProgress ? FocusOnBall() : Track({});
}

void SetBallAsFollowAndLookAtInVistarig::FocusOnBall() {
  if (const Ref<Transform> ball = TransformOf(_contexts->game.ballEntity())) Track(ball);
}

void SetBallAsFollowAndLookAtInVistarig::Track(Ref<Transform> target) {
  const Ref<VirtualCamera> camera = GetComponent<VirtualCamera>();
  camera->follow = camera->lookAt = target;
}

}  // namespace toepoke

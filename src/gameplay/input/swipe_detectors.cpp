/*
 * Turns pointer movement into kicks on the input context. The flick detectors share one cycle: a
 * press starts a touch, each frame of it adds a sample, and the release measures the stroke before
 * the touch ends. That stroke becomes either a plain swipe scaled by its length, or an aimed kick
 * with its own velocity and a curve force that acts over the following fixed steps. The two
 * standalone detectors measure from the press itself instead of a sliding window. Inject has to
 * run before a detector's updates, since they read the contexts through the pointer it stores.
 */
#include "gameplay/input/swipe_detectors.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ribbons.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/features.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/input/aimed_kick.h"
#include "model/layers.h"

namespace toepoke {
namespace {

constexpr float kWeakestCurveForce = 0.1f;
/// How far beyond the camera's near plane the swipe is drawn.
constexpr float kLineDepth = 5;

// The parameter gives every detector class an event type of its own, so the listeners of one do
// not hear the touches of another.
template <class Detector>
struct TouchEvent : Event<bool> {};

// In pixels: the setting is in inches. It is worked out on each call because the dpi can change.
float MinDistance() { return Remote<SwipeConfig>().minDistance * GestureDpi(); }

/// Of several swipes before one fixed step, the last counts.
void ReportSwipe(InputContext& input, Vec2 stroke, float power) {
  // Maps the stroke's length from the minimum and maximum distance onto 0 to 1. With limits of 50
  // and 250 pixels, a stroke of 100 at power 1.5 counts as 150 and gives 0.5.
  const float strength =
      InverseLerp(MinDistance(), Remote<SwipeConfig>().maxDistance * GestureDpi(), Length(stroke) * power);
  input.ReplaceSwipe(Normalized(stroke) * strength);
}

}  // namespace

float GestureDpi() { return std::max(Screen::dpi(), 72.f); }

void InputBuffer::Sample() {
  // At most one sample leaves for the one that comes in, so the buffer holds something after each
  // call and `oldest()` can be read.
  if (!empty() && Time::time() - _samples.front().time > Remote<SwipeConfig>().time) _samples.pop_front();
  _samples.push_back({Input::pointerPosition(), Time::time()});
}

void FlickDetector::Inject(Contexts& contexts) {
  _contexts = &contexts;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(*this);
  listener->AddAnyMainMenuFullscreenViewVisibleListener(*this);
  listener->AddAnyLevelLoadingListener(*this);
}

// Does nothing without a touch, so listeners get no needless event. The path is cleared here as
// well, because SetTouching empties only the sample buffer.
void FlickDetector::OnAnyLevelLoading(MetaEntity&, const Task<>&) {
  if (!_isTouching) return;
  SetTouching(false);
  _swipeV2Positions.clear();
  if (_lineRenderer) _lineRenderer->positions.clear();
}

void FlickDetector::Start() {
  _mainCamera = Camera::main();
  if (!swipeLineCamera) swipeLineCamera = _mainCamera;
  const auto& config = Remote<SwipeConfig>();
  _lineRenderer = GetComponent<LineRenderer>();
  if (_lineRenderer) _lineRenderer->enabled((config.swipeV2 || config.swipeV3) && config.drawSwipe);
}

bool FlickDetector::IsListening() const {
  const FeatureConfiguration& features = FeatureManager::Config();
  // Either flag alone limits swipes to the Dribble state; with both off, a visible fullscreen menu
  // view is the only thing that stops them.
  const bool onlyInPlay = features.FixedMainMenuSwipeDetection || features.DisabledSwipeInMainMenu;
  if (onlyInPlay && !StateIs(_contexts->meta, GameState::Dribble)) return false;
  return !_contexts->meta.isMainMenuFullscreenViewVisible();
}

// Clears the samples at both ends of a touch, so a stroke is never measured from a point of the
// previous one. The event is raised even if the value stays the same.
void FlickDetector::SetTouching(bool touching) {
  _isTouching = touching;
  _inputBuffer.Clear();
  stateChanged().Invoke(touching);
}

void FlickDetector::CheckTouch() {
  if (Input::PointerUp()) {
    // The swipe has to be judged before the touch ends, because ending it clears the samples that
    // CheckSwipe measures from.
    CheckSwipe();
    EndTouchOnRelease();
  } else if (_isTouching) {
    _inputBuffer.Sample();
  }
}

void FlickDetector::EndTouchOnRelease() {
  if (!Input::PointerUp()) return;
  SetTouching(false);
  if (_lineRenderer) _lineRenderer->positions.clear();
}

// Runs after CheckTouch. On the frame of a release the buffer is then already empty, so the path
// is left as it was and the line is not drawn again.
void FlickDetector::UpdateSwipingV2() {
  if (_inputBuffer.empty()) return;
  // The oldest sample trails the finger by about the configured time, so this distance is a
  // measure of speed. A slow finger restarts the path, which therefore begins at the first fast
  // point.
  if (Distance(_inputBuffer.oldest(), Input::pointerPosition()) <= MinDistance()) {
    _swipeV2Positions.clear();
  } else {
    _swipeV2Positions.push_back(Input::pointerPosition());
  }
  DrawPath();
}

// Projects the stored screen points anew on each call, so the line stays under the finger's path
// when the camera moves.
void FlickDetector::DrawPath() {
  if (!_lineRenderer || !_lineRenderer->enabled() || !swipeLineCamera) return;
  _lineRenderer->positions.clear();
  for (const Vec2& point : _swipeV2Positions) {
    _lineRenderer->positions.push_back(
        swipeLineCamera->ScreenToWorldPoint(Vec3(point, swipeLineCamera->nearClip + kLineDepth)));
  }
}

void FlickDetector::CheckSwipe() {
  // The samples keep game time, so while play stands still they would make a flick of the last move before
  // it.
  if (!_isTouching || _inputBuffer.empty() || Time::timeScale() == 0) return;
  const auto& config = Remote<SwipeConfig>();
  // A path of one point has no length worth measuring, so the stroke then starts at the oldest
  // sample. With `swipeV2` and a longer path it covers the whole fast stretch, not just the last
  // moments.
  const bool wholePath = config.swipeV2 && _swipeV2Positions.size() > 1;
  const Vec2 stroke = Input::pointerPosition() - (wholePath ? _swipeV2Positions[0] : _inputBuffer.oldest());
  if (Length(stroke) <= MinDistance()) return;
  if (!config.swipeV3) return ReportSwipe(_contexts->input, stroke, config.swipePowerMultiplier);

  const Ref<GameEntity> ball = _contexts->game.ballEntity();
  // An aimed kick needs a ball on the ground and a recorded path. Otherwise the flick is dropped
  // and does not fall back to a plain swipe.
  if (!ball || !ball->isGrounded() || _swipeV2Positions.empty()) return;
  const Ray ray = _mainCamera->ScreenPointToRay(Input::pointerPosition());
  // The ray sees just these two layers, so players or props between the camera and the target do
  // not catch the aim.
  const LayerMask groundAndGoalMask = MaskOf(Layers::kGround, Layers::kSwipeRaycastCollider);
  if (const auto hit = Physics::Raycast(ray.origin, ray.direction, kAimRayLength, groundAndGoalMask)) {
    KickBallCurved(*hit);
  }
}

void FlickDetector::KickBallCurved(const RaycastHit& hit) {
  const Ref<GameEntity> ball = _contexts->game.ballEntity();
  const Ref<GameEntity> goal = _contexts->game.goalEntity();
  const Ref<Rigidbody> body = ball && ball->hasRigidBody() ? ball->rigidBody().value : nullptr;
  if (!body) return;
  const std::optional<AimedKick> kick =
      PlanAimedKick({.camera = *_mainCamera,
                     .path = _swipeV2Positions,
                     .releasePoint = Input::pointerPosition(),
                     .hit = hit,
                     .ballPosition = body->position(),
                     .ballMass = body->mass(),
                     .goalPosition = goal ? std::optional(goal->position().value) : std::nullopt});
  if (!kick) return;

  // The ball loses its old roll and spin here. The launch velocity is not set on the body but goes
  // out on a new input entity.
  body->velocity(Vec3(0)).angularVelocity(Vec3(0));
  _contexts->input.CreateEntity()->AddSwipeV3(kick->velocity);
  if (Length(kick->curveForce) > kWeakestCurveForce)
    StartRoutine(ApplyCurveForce(kick->curveForce, kick->duration));
}

// Pushes once per fixed step until the duration has passed: 0.05 seconds at steps of 0.02 give
// three pushes, at 0, 0.02 and 0.04. The body is tested on every pass, so the routine ends if the
// reference becomes null.
Routine FlickDetector::ApplyCurveForce(Vec3 force, float duration) {
  const Ref<Rigidbody> body = _contexts->game.ballEntity()->rigidBody().value;
  for (float elapsed = 0; elapsed < duration && body; elapsed += Time::fixedDeltaTime()) {
    body->AddForce(force);
    co_await NextFixedStep();
  }
}

Event<bool>& CanvasSwipeDetectorV2::onInputStateChanged() {
  return Module<TouchEvent<CanvasSwipeDetectorV2>>();
}

// A touch starts in OnPointerDown, never here. While the menus have the screen, the release is
// still watched for but kicks nothing.
void CanvasSwipeDetectorV2::Update() {
  if (!isTouching()) return;
  if (!IsListening()) return EndTouchOnRelease();
  CheckTouch();
  UpdateSwipingV2();
}

Event<bool>& SwipeDetectorContinuous::onInputStateChanged() {
  return Module<TouchEvent<SwipeDetectorContinuous>>();
}

void SwipeDetectorContinuous::Update() {
  if (!IsListening()) return EndTouchOnRelease();
  // Comes before CheckTouch, so the first sample is taken on the frame of the press.
  if (Input::PointerDown()) SetTouching(true);
  CheckTouch();
  UpdateSwipingV2();
}

void CanvasSwipeDetector::OnPointerDown(ui::PointerEvent&) {
  SetTouching(true);
  // The one sample of the touch: no update adds another, so `oldest()` stays the point of the
  // press. It must follow SetTouching, which clears the buffer.
  _inputBuffer.Sample();
}

void CanvasSwipeDetector::SetTouching(bool touching) {
  _isTouching = touching;
  _inputBuffer.Clear();
}

void CanvasSwipeDetector::Update() {
  // Without the feature flag a release is ignored altogether, and the touch stays on until the
  // next press or until the object is disabled.
  if (!Input::PointerUp() || !FeatureManager::Config().FixedMainMenuSwipeDetection) return;
  CheckSwipe();
  SetTouching(false);
}

void CanvasSwipeDetector::CheckSwipe() {
  if (!_isTouching || _inputBuffer.empty()) return;
  const Vec2 stroke = Input::pointerPosition() - _inputBuffer.oldest();
  if (Length(stroke) > MinDistance()) ReportSwipe(_contexts->input, stroke, 1);
}

void SwipeDetector::Update() {
  const auto& config = Remote<SwipeConfig>();
  if (Input::PointerDown() && !_isTouching) {
    _isTouching = true;
    _startPosition = Input::pointerPosition();
    _startTime = Time::time();
  } else if (Input::PointerUp() || Time::time() > _startTime + config.time) {
    _isTouching = false;
  }

  const Vec2 stroke = Input::pointerPosition() - _startPosition;
  const float elapsed = Time::time() - _startTime;
  // The test of `elapsed` keeps the division below from dividing by zero on the frame of the
  // press.
  if (!_isTouching || Length(stroke) <= MinDistance() || elapsed <= 0) return;
  // A velocity, not a strength of 0 to 1: 120 pixels in 0.1 seconds at a multiplier of 1 give
  // 1200. Ending the touch afterwards limits each press to one report.
  _contexts->input.ReplaceSwipe(stroke / elapsed * config.swipePowerMultiplier);
  _isTouching = false;
}

}  // namespace toepoke

/*
 * Turns pointer events into input components that the systems of the fixed step read. The joystick
 * keeps one `DirectionInput` alive from press to lift and overwrites it on each drag, while the
 * drag detector adds a new entity for each movement.
 */
#include "gameplay/input/drag_detectors.h"

#include "engine/platform/screen.h"
#include "framework/remote_config/modes.h"
#include "gameplay/input/input_config.h"
#include "gameplay/input/swipe_detectors.h"
#include "gameplay/modes/interlude_managers.h"

namespace toepoke {
namespace {

/// At a penalty or a free kick a short pull must not nudge the ball off its spot.
bool IsTooWeakForSetPiece(float pixels) {
  const auto interlude = ActiveInterlude();
  return interlude && interlude->isSwitchedOn() && pixels < interlude->config().shootPowerThreshold;
}

}  // namespace

void DirectionInputDetector::Init(Contexts& contexts, InputConfig& inputConfig) {
  _contexts = &contexts;
  _inputConfig = &inputConfig;
  contexts.meta.CreateEntity(*this)->AddAnyLevelLoadingListener(*this);
}

void DirectionInputDetector::OnPointerDown(ui::PointerEvent& event) {
  _contexts->input.ReplaceDirectionInput(Vec2(0));
  _referencePosition = event.position;
}

void DirectionInputDetector::OnDrag(ui::PointerEvent& event) {
  const float dpi = Screen::dpi();
  // Without the component the finger has been lifted by a level load, and a new press is needed. A
  // screen without a known density cannot turn inches into pixels.
  if (!_contexts->input.hasDirectionInput() || dpi <= 0) return;
  const Joystic& joystic = _inputConfig->joystic;
  const float pull = Distance(event.position, _referencePosition);
  const Vec2 direction = Normalized(event.position - _referencePosition);

  // With `dragSize` at 0.5 inch and 200 dpi the leash is 100 pixels, so a pull of 130 moves the
  // centre by 30.
  _referencePosition += direction * std::max(0.f, pull - joystic.dragSize * dpi);
  // A pull that is too weak writes zero but keeps the component, so the dribble then brakes the
  // ball.
  const float deflection = IsTooWeakForSetPiece(pull) ? 0 : Clamp01(pull / (joystic.size * dpi));
  _contexts->input.ReplaceDirectionInput(direction * deflection);
}

void DirectionInputDetector::OnPointerUp(ui::PointerEvent&) { Lift(); }

void DirectionInputDetector::Lift() {
  if (_contexts->input.hasDirectionInput()) _contexts->input.RemoveDirectionInput();
}

void DragInputDetector::OnDrag(ui::PointerEvent& event) {
  _contexts->input.CreateEntity()->AddDragInput(event.delta / GestureDpi());
}

}  // namespace toepoke

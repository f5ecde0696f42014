/*
 * Provides two input widgets that report through static events instead of touching the ball. The
 * dribble widget stores angle, power and cursor speed as the pointer moves and sends them out once
 * per fixed step until release. The shooting widget swings a cursor sideways, then up and down;
 * one press fixes each axis, and the second sends out the aimed direction.
 */
#include "gameplay/input/input_widgets.h"

#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace toepoke {
namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr float kAimDepth = 5;

// Held once per module and not per widget, so subscribers hear every instance and need no
// reference to one.
struct WidgetEvents {
  Event<float, float, Vec2> changed;
  Event<> started;
  Event<float, float> ended;
  Event<Vec3> confirmed;
};

}  // namespace

Event<float, float, Vec2>& DribbleInputUI::OnInputChanged() { return Module<WidgetEvents>().changed; }
Event<>& DribbleInputUI::OnInputStarted() { return Module<WidgetEvents>().started; }
Event<float, float>& DribbleInputUI::OnInputEnded() { return Module<WidgetEvents>().ended; }

void DribbleInputUI::OnPointerDown(ui::PointerEvent& event) {
  _isDragging = true;
  _touchStartPosition = event.position;
  _touchStartPositionCursor->position(Vec3(event.position, 0)).gameObject().SetActive(true);
  // A tap without a drag therefore ends with zero power, not with the values of the last gesture.
  _inputAngle = _inputPower = 0;
  OnInputStarted().Invoke();
}

void DribbleInputUI::OnDrag(ui::PointerEvent& event) {
  const Vec2 pull = event.position - _touchStartPosition;
  // Zero is straight up and the angle grows clockwise: a pull to the right gives 90, one straight
  // down 180, and one to the left -90.
  _inputAngle = 90 - std::atan2(pull.y, pull.x) * kRadToDeg;
  if (Screen::dpi() > 0) {
    const float centimetresPerPixel = kCentimetresPerInch / Screen::dpi();
    // At 254 dpi, 100 pixels are 1 centimetre, which is half power when `inputWidthCm` is 2.
    _inputPower = Clamp01(Length(pull) * centimetresPerPixel / inputWidthCm);
    if (_moveTime > 0 && Time::time() > _moveTime) {
      _cursorVelocity =
          (_touchLastPosition - event.position) * centimetresPerPixel / (Time::time() - _moveTime);
    }
  }
  _touchLastPosition = event.position;
  _moveTime = Time::time();
}

void DribbleInputUI::OnPointerUp(ui::PointerEvent&) {
  _isDragging = false;
  _touchStartPositionCursor->gameObject().SetActive(false);
  OnInputEnded().Invoke(_inputAngle, _inputPower);
}

void DribbleInputUI::FixedUpdate() {
  if (!_isDragging) return;
  OnInputChanged().Invoke(_inputAngle, _inputPower, _cursorVelocity);
  // Cleared once reported, so a finger that has stopped moving reads as zero speed in the next
  // step.
  _cursorVelocity = Vec2(0);
}

Event<Vec3>& TwoAxisShootInputUI::OnInputConfirmed() { return Module<WidgetEvents>().confirmed; }

void TwoAxisShootInputUI::OnEnable() {
  horizontalInput = verticalInput = 0;
  inputState = InputState::HorizontalPhase;
  _inputStartTime = Time::time();
}

void TwoAxisShootInputUI::Update() {
  if (inputState == InputState::Done) return;
  float& swinging = inputState == InputState::HorizontalPhase ? horizontalInput : verticalInput;
  // Starts at the centre in each phase, since the start time is reset, and swings between -1 and
  // 1.
  swinging = std::sin((Time::time() - _inputStartTime) * inputSpeed);

  const Transform& area = aimCursorArea->transform();
  const Vec2 reach = aimCursorArea->size() * Vec2(area.lossyScale()) / 2.f;
  aimCursor->position(Vec3(Vec2(area.position()) + reach * Vec2(horizontalInput, verticalInput), 0));
}

void TwoAxisShootInputUI::OnPointerDown(ui::PointerEvent&) {
  // After the second press the widget stays silent until it is enabled again.
  if (inputState == InputState::Done) return;
  inputState = inputState == InputState::HorizontalPhase ? InputState::VerticalPhase : InputState::Done;
  _inputStartTime = Time::time();
  if (inputState != InputState::Done) return;

  const Ref<Camera> camera = Camera::main();
  const Vec3 aimed = camera->ScreenToWorldPoint(Vec3(Vec2(aimCursor->position()), kAimDepth));
  OnInputConfirmed().Invoke(Normalized(aimed - camera->transform().position()));
}

}  // namespace toepoke

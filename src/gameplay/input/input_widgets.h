#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace toepoke {

/// A touch pad that reports a pull as an angle, in degrees clockwise from straight up, and a power of 0 to 1.
/// Its first child marks where the finger came down.
class DribbleInputUI : public Behaviour,
                       public ui::IPointerDownHandler,
                       public ui::IPointerUpHandler,
                       public ui::IDragHandler {
 public:
  /// Every fixed step of a touch; the last value is the cursor's velocity in centimetres a second.
  static Event<float, float, Vec2>& OnInputChanged();
  static Event<>& OnInputStarted();
  static Event<float, float>& OnInputEnded();

  /// The pull that gives full power.
  float inputWidthCm = 2;

  void Awake() override { _touchStartPositionCursor = transform().GetChild(0); }
  void OnDisable() override { _isDragging = false; }
  void FixedUpdate() override;
  void OnPointerDown(ui::PointerEvent& event) override;
  void OnDrag(ui::PointerEvent& event) override;
  void OnPointerUp(ui::PointerEvent&) override;

 private:
  Ref<Transform> _touchStartPositionCursor;
  Vec2 _touchStartPosition{0};
  Vec2 _touchLastPosition{0};
  Vec2 _cursorVelocity{0};
  float _moveTime = 0;
  float _inputAngle = 0;
  float _inputPower = 0;
  bool _isDragging = false;
};

/// Aims with two taps: the first stops a cursor's sideways swing, the second its swing up and down.
class TwoAxisShootInputUI : public Behaviour, public ui::IPointerDownHandler {
 public:
  enum class InputState { HorizontalPhase, VerticalPhase, Done };

  /// Raised with the direction from the camera through the cursor.
  static Event<Vec3>& OnInputConfirmed();

  Ref<ui::RectTransform> aimCursorArea;
  Ref<Transform> aimCursor;
  float inputSpeed = 3;
  float horizontalInput = 0;
  float verticalInput = 0;
  InputState inputState = InputState::HorizontalPhase;

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(ui::PointerEvent&) override;

 private:
  float _inputStartTime = 0;
};

}  // namespace toepoke

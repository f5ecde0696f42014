#pragma once

#include <deque>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "model/contexts.h"

namespace toepoke {

class Camera;
class LineRenderer;
struct RaycastHit;

/// The screen's dots per inch, and no fewer than 72. It changes with the size of a window.
float GestureDpi();

/// Where the finger was during the last `SwipeConfig.time`.
class InputBuffer {
 public:
  struct InputSnapshot {
    Vec2 position;
    float time;
  };

  /// Adds the pointer, and drops at most one sample that is too old.
  void Sample();
  void Clear() { _samples.clear(); }
  bool empty() const { return _samples.empty(); }
  Vec2 oldest() const { return _samples.front().position; }

 private:
  std::deque<InputSnapshot> _samples;
};

/// Takes a finger that lifts while it moves fast for a kick: a plain one, or with `SwipeConfig.swipeV3` one
/// that is aimed at what lies under the finger. A line renderer on the same object may draw the swipe. A
/// touch held through a level's load ends there, so its lifting kicks nothing in the next level.
class FlickDetector : public Behaviour,
                      public IAnyMainMenuFullscreenViewVisibleListener,
                      public IAnyLevelLoadingListener {
 public:
  /// Places the drawn line; the main camera when left empty.
  Ref<Camera> swipeLineCamera;

  void Inject(Contexts& contexts);
  void Start() override;
  void OnAnyMainMenuFullscreenViewVisible(MetaEntity&) override { _inputBuffer.Clear(); }
  void OnAnyLevelLoading(MetaEntity&, const Task<>&) override;

  void SetTouching(bool touching);
  void KickBallCurved(const RaycastHit& hit);

 protected:
  /// False while the menus have the screen.
  bool IsListening() const;
  bool isTouching() const { return _isTouching; }
  void CheckTouch();
  /// Also while not listening: a touch that stayed on would make the next tap on a button a flick.
  void EndTouchOnRelease();
  void UpdateSwipingV2();

 private:
  virtual Event<bool>& stateChanged() const = 0;
  void CheckSwipe();
  void DrawPath();
  Routine ApplyCurveForce(Vec3 force, float duration);

  Contexts* _contexts = nullptr;
  Ref<Camera> _mainCamera;
  Ref<LineRenderer> _lineRenderer;
  InputBuffer _inputBuffer;
  /// The last stretch of the touch in which the finger has not slowed down.
  std::vector<Vec2> _swipeV2Positions;
  bool _isTouching = false;
};

/// The main detector: for touches that begin on its area.
class CanvasSwipeDetectorV2 : public FlickDetector, public ui::IPointerDownHandler {
 public:
  /// Raised with whether a finger is down.
  static Event<bool>& onInputStateChanged();

  void OnPointerDown(ui::PointerEvent&) override { SetTouching(true); }
  void Update() override;

 private:
  Event<bool>& stateChanged() const override { return onInputStateChanged(); }
};

/// The same for touches that begin anywhere.
class SwipeDetectorContinuous : public FlickDetector {
 public:
  static Event<bool>& onInputStateChanged();

  void Update() override;

 private:
  Event<bool>& stateChanged() const override { return onInputStateChanged(); }
};

/// The main menu's swipe: from the press on its area to the release, however long that takes.
class CanvasSwipeDetector : public Behaviour, public ui::IPointerDownHandler {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void OnPointerDown(ui::PointerEvent&) override;
  void Update() override;
  void OnDisable() override { SetTouching(false); }

  void SetTouching(bool touching);

 private:
  void CheckSwipe();

  Contexts* _contexts = nullptr;
  InputBuffer _inputBuffer;
  bool _isTouching = false;
};

/// Fires as soon as a fresh touch has gone far enough, with its velocity in pixels a second.
class SwipeDetector : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void Update() override;

 private:
  Contexts* _contexts = nullptr;
  Vec2 _startPosition{0};
  float _startTime = 0;
  bool _isTouching = false;
};

}  // namespace toepoke

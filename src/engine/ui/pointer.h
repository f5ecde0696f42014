#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace toepoke {
struct Touch;
}

namespace toepoke::ui {

class Selectable;

/// One finger, in pixels from the bottom left.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};
  /// Since the last frame; at the start of a drag, since the press.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// A potential-drag handler clears it to be dragged from the first pixel.
  bool useDragThreshold = true;
  /// For the mouse wheel: its turn in notches, x to the right and y away from the player.
  Vec2 scrollDelta{0};
  /// A scroll handler that moved something sets it; otherwise the turn goes on to the next one above.
  bool used = false;
};

// A touch goes to the topmost control or raycast target under it, then up to the first object with an enabled
// handler of its kind, where every handler hears it. Whoever heard a press or drag begin hears it end.
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
/// Pressed and released on the same object, with no drag of another in between.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  /// At the press, which may or may not become a drag.
  virtual void OnPotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent&) {}
};

/// The mouse wheel, over the object or one below it.
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

/// The object that a touch at this pixel lands on.
Ref<GameObject> HitTest(Vec2 pixel);

struct TapTarget {
  std::string name;
  Vec2 position;  ///< Its middle, in pixels.
  Ref<Selectable> control;
};

/// The buttons and toggles that are visible, interactable and uncovered at their middle, bottom first.
std::vector<TapTarget> TappableButtons();

/// Turns each frame's touches into pointer events.
class EventSystem : public Object {
 public:
  EventSystem();

 private:
  struct Finger {
    PointerEvent event;
    std::vector<Ref<IPointerUpHandler>> upHandlers;
    std::vector<Ref<IDragHandler>> dragHandlers;
    Ref<GameObject> pressed, clickable, draggable;
    bool dragging = false;
  };
  void Update();
  static void Scroll();
  void Press(const Touch& touch);
  static void Move(Finger& finger, const Touch& touch);
  static void Release(Finger& finger, bool mayClick);

  std::vector<Finger> _fingers;
};

}  // namespace toepoke::ui

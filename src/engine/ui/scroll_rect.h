#pragma once

#include "engine/ui/controls.h"

namespace toepoke::ui {

/// Lets the finger move `content`, a child larger than the view, with inertia and elastic ends, in real time.
/// The mouse wheel moves it too; a view that scrolls only sideways takes the ordinary wheel as sideways.
/// Add a `Mask` to the viewport to hide the rest.
class ScrollRect : public Selectable, public IDragHandler, public IScrollHandler {
 public:
  Ref<RectTransform> content;
  /// The parent of the content; its own rectangle when left empty.
  Ref<RectTransform> viewport;
  Ref<Scrollbar> verticalScrollbar;
  bool horizontal = true;
  bool vertical = true;
  /// Units that one notch of the wheel moves the content.
  float scrollSensitivity = 160;
  /// The share of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Units a second.
  Vec2 velocity{0};
  /// Given the normalized position, in each frame in which the content has moved.
  Event<Vec2> onValueChanged;

  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 normalizedPosition() const;
  void normalizedPosition(Vec2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void verticalNormalizedPosition(float y) { normalizedPosition({normalizedPosition().x, y}); }
  void StopMovement() { velocity = Vec2(0); }

  void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { _dragging = false; }
  /// Takes the turns along its own directions, also at their ends, and leaves the rest to the views above.
  void OnScroll(PointerEvent& event) override;

 protected:
  void Awake() override;
  /// In notches towards content further right or further down.
  Vec2 WheelTurn(const PointerEvent& event) const;

 private:
  void LateUpdate() override;
  RectTransform& view() const { return viewport ? *viewport : rectTransform(); }
  /// The anchored positions between which the content covers the view.
  Rect Limits() const;
  Vec2 axes() const { return {horizontal, vertical}; }
  void Coast(float seconds);

  bool _dragging = false;
  Vec2 _grab{0};  // from the finger to the content's anchored position
  Vec2 _lastPosition{0};
};

}  // namespace toepoke::ui

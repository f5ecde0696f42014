#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// The retained UI toolkit. Lengths are canvas units with y up; on a screen canvas, world space is pixels.
namespace toepoke::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class Selectable;
class Shine;

struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static Insets All(float length) { return {length, length, length, length}; }
  static Insets Sides(float x, float y = 0) { return {x, y, x, y}; }
  Vec2 total() const { return {left + right, bottom + top}; }
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) / 2.f; }
  /// (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Shrunk(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
};

/// Points of a rectangle, for anchors, pivots and alignment.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Gives an object a rectangle that follows its parent's. The transform stays in charge of the pose: moving
/// it changes the anchored position, and the other way round. It starts centred and 100 units square.
class RectTransform final : public Component {
 public:
  /// Puts the rectangle's own `point` on the same point of its parent, then moves it by `offset`. It goes on
  /// scaling and turning about its pivot.
  RectTransform& Anchor(Vec2 point, Vec2 offset = Vec2(0));
  /// Fills the parent.
  RectTransform& Stretch(Insets insets = {});
  /// Runs along the parent's `kTop`, `kBottom`, `kLeft` or `kRight` edge.
  RectTransform& Dock(Vec2 edge, float thickness, Insets insets = {});

  /// Setters return the rectangle, so that they chain.
  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  RectTransform& anchorMin(Vec2 anchor);
  RectTransform& anchorMax(Vec2 anchor);
  /// Also becomes the point that the anchored position places.
  RectTransform& pivot(Vec2 pivot);

  Vec2 anchoredPosition() const { return Vec2(transform().localPosition()) - _origin; }
  RectTransform& anchoredPosition(Vec2 position);
  /// These replace one coordinate of the anchored position.
  RectTransform& SetAnchoredX(float x) { return anchoredPosition(WithX(anchoredPosition(), x)); }
  RectTransform& SetAnchoredY(float y) { return anchoredPosition(WithY(anchoredPosition(), y)); }

  /// How much larger it is than the space between its anchors.
  Vec2 sizeDelta() const { return _sizeDelta; }
  RectTransform& sizeDelta(Vec2 delta);
  Vec2 size() const { return _size; }
  RectTransform& size(Vec2 size) { return sizeDelta(size - (_size - _sizeDelta)); }

  /// From the lower left anchor to the lower left corner, and likewise for the upper right.
  Vec2 offsetMin() const { return anchoredPosition() - _sizeDelta * _pin; }
  Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
  RectTransform& offsetMin(Vec2 offset) { return SetOffsets(offset, offsetMax()); }
  RectTransform& offsetMax(Vec2 offset) { return SetOffsets(offsetMin(), offset); }

  /// In its own space, whose origin is the pivot.
  Rect rect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
  Vec3 WorldPoint(Vec2 fraction) const { return transform().TransformPoint(Vec3(rect().At(fraction), 0)); }
  /// These three are for screen canvases.
  Rect screenBounds() const;
  Vec2 ScreenToLocal(Vec2 pixel) const { return transform().InverseTransformPoint(Vec3(pixel, 0)); }
  bool ContainsScreenPoint(Vec2 pixel, float margin = 0) const;

  Tween MoveAnchoredTo(Vec2 position, float seconds);
  Tween SizeDeltaTo(Vec2 delta, float seconds);
  Tween AnchorMinTo(Vec2 anchor, float seconds);
  Tween AnchorMaxTo(Vec2 anchor, float seconds);

  /// Keeps its own place inside a row, column or grid.
  bool ignoreLayout = false;

  /// The toolkit's components on this object, looked up once for the walks that draw and hit-test.
  struct Parts {
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<GraphicRaycaster> raycaster;
    Ref<Mask> mask;
    Ref<Graphic> graphic;
    Ref<Shine> shine;
    Ref<Selectable> selectable;
  };
  const Parts& parts();

 private:
  void Awake() override { Resolve(); }
  void OnParentChanged() override { Resolve(); }
  RectTransform& SetOffsets(Vec2 min, Vec2 max);
  RectTransform& Resolve();

  Vec2 _anchorMin = kCenter;
  Vec2 _anchorMax = kCenter;
  Vec2 _pivot = kCenter;
  Vec2 _pin = kCenter;  // the point of the rectangle that the anchored position places
  Vec2 _sizeDelta{100};
  Vec2 _size{100};
  Vec2 _origin{0};  // the local position at which the anchored position is zero
  Parts _parts;
  size_t _partsOf = 0;  // how many components there were, and the last of them
  Ref<Component> _lastComponent;
};

/// The object's rectangle, added if it has none.
RectTransform& RectOf(GameObject& object);
inline RectTransform& RectOf(const Component& component) { return RectOf(component.gameObject()); }
/// A child object with a rectangle.
RectTransform& AddRect(GameObject& parent, std::string name);

/// A behaviour that works on its object's rectangle.
class Element : public Behaviour {
 public:
  RectTransform& rectTransform() const;

 private:
  mutable Ref<RectTransform> _rect;
};

}  // namespace toepoke::ui

/*
 * Turns anchors, pivot and size delta into a concrete size and a local origin, and writes the pose
 * through the transform. The setters for those values end up in Resolve, which works out `_size`
 * and `_origin` from the parent's rectangle and hands a change of size down to the child
 * rectangles. The anchored position is not stored: it is the local position minus `_origin`, so
 * the order of steps matters wherever both change.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace toepoke::ui {

RectTransform& RectTransform::Anchor(Vec2 point, Vec2 offset) {
  // Must come before the anchors meet in one point: the space between them is then zero, and the
  // size delta alone has to carry the present size.
  _sizeDelta = _size;
  _anchorMin = _anchorMax = _pin = point;
  return Resolve().anchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(Insets insets) {
  _anchorMin = kBottomLeft;
  _anchorMax = kTopRight;
  return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

RectTransform& RectTransform::Dock(Vec2 edge, float thickness, Insets insets) {
  // The axis along which the thickness counts. `kTop` has x = 0.5, so it is 1: with thickness 40
  // and a top inset of 10, the offsets in y run from -50 to -10.
  const int across = edge.x == 0.5f ? 1 : 0;
  Vec2 min{insets.left, insets.bottom};
  Vec2 max{-insets.right, -insets.top};
  _anchorMin = kBottomLeft;
  _anchorMax = kTopRight;
  _anchorMin[across] = _anchorMax[across] = edge[across];
  _pin = edge;
  if (edge[across] == 0) {
    max[across] = min[across] + thickness;
  } else {
    min[across] = max[across] - thickness;
  }
  return SetOffsets(min, max);
}

RectTransform& RectTransform::anchorMin(Vec2 anchor) {
  _anchorMin = anchor;
  return Resolve();
}

RectTransform& RectTransform::anchorMax(Vec2 anchor) {
  _anchorMax = anchor;
  return Resolve();
}

RectTransform& RectTransform::pivot(Vec2 pivot) {
  _pivot = _pin = pivot;
  Resolve();
  // Resolve goes on to the children only when the size changes, but a new pivot shifts `rect()`,
  // in which they are placed, even at the same size.
  for (Transform* child : transform().children()) {
    if (auto rect = child->gameObject().GetComponent<RectTransform>()) rect->Resolve();
  }
  return *this;
}

RectTransform& RectTransform::anchoredPosition(Vec2 position) {
  const Vec3 local(_origin + position, transform().localPosition().z);
  if (local != transform().localPosition()) transform().localPosition(local);
  return *this;
}

RectTransform& RectTransform::sizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  return Resolve();
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, as it can move `_origin`, from which the position counts. Offsets (10,
  // 20) and (-30, -40) with a centred pin give a size delta of (-40, -60) and a position of (-10,
  // -10).
  return sizeDelta(max - min).anchoredPosition(min + (max - min) * _pin);
}

RectTransform& RectTransform::Resolve() {
  // Stays empty at zero without a parent rectangle, so that the size is then the size delta alone.
  Rect parent;
  if (Ref<Transform> above = transform().parent()) {
    if (auto rect = above->gameObject().GetComponent<RectTransform>()) parent = rect->rect();
  }
  const Rect anchors{parent.At(_anchorMin), parent.At(_anchorMax)};
  const Vec2 size = anchors.size() + _sizeDelta;
  // Read while `_origin` is still the old one, so that the same anchored position can be put back
  // against the new one.
  const Vec2 position = anchoredPosition();
  // The pin lies at its own fraction of the anchor space, and the pivot stands apart from it by
  // their difference in sizes. With the pin at the top left, a centred pivot and 100 units square,
  // that is 50 right and 50 down.
  const Vec2 origin = anchors.At(_pin) + (_pivot - _pin) * size;
  if (std::exchange(_origin, origin) != origin) anchoredPosition(position);
  // An unchanged size ends the walk down the tree here.
  if (std::exchange(_size, size) == size) return *this;

  MarkLayoutDirty();
  for (Transform* child : transform().children()) {
    if (auto rect = child->gameObject().GetComponent<RectTransform>()) rect->Resolve();
  }
  return *this;
}

Rect RectTransform::screenBounds() const {
  // All four corners count, since in a turned rectangle any of them may be the outermost.
  Rect bounds = Rect::Around(WorldPoint(kBottomLeft), Vec2(0));
  for (Vec2 corner : {kTopLeft, kTopRight, kBottomRight}) {
    const Vec2 point = WorldPoint(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel, float margin) const {
  const Vec3 scale = transform().lossyScale();
  // A scale of about zero cannot be inverted, so such a rectangle contains no point.
  if (std::abs(scale.x * scale.y) < 1e-8f) return false;
  return rect().Shrunk(Insets::All(-margin)).Contains(ScreenToLocal(pixel));
}

Tween RectTransform::MoveAnchoredTo(Vec2 position, float seconds) {
  return TweenProperty(
      transform(), [this] { return anchoredPosition(); }, [this](Vec2 value) { anchoredPosition(value); },
      position, seconds);
}

Tween RectTransform::SizeDeltaTo(Vec2 delta, float seconds) {
  return TweenProperty(
      transform(), [this] { return _sizeDelta; }, [this](Vec2 value) { sizeDelta(value); }, delta, seconds);
}

Tween RectTransform::AnchorMinTo(Vec2 anchor, float seconds) {
  return TweenProperty(
      transform(), [this] { return _anchorMin; }, [this](Vec2 value) { anchorMin(value); }, anchor, seconds);
}

Tween RectTransform::AnchorMaxTo(Vec2 anchor, float seconds) {
  return TweenProperty(
      transform(), [this] { return _anchorMax; }, [this](Vec2 value) { anchorMax(value); }, anchor, seconds);
}

const RectTransform::Parts& RectTransform::parts() {
  const auto& components = gameObject().components();
  // The lookups are repeated only when the number of components or the last of them differs from
  // the previous call.
  if (_partsOf != components.size() || _lastComponent.get() != components.back().get()) {
    _partsOf = components.size();
    _lastComponent = components.back().get();
    _parts = {GetComponent<Canvas>(),    GetComponent<CanvasGroup>(), GetComponent<GraphicRaycaster>(),
              GetComponent<Mask>(),      GetComponent<Graphic>(),     GetComponent<Shine>(),
              GetComponent<Selectable>()};
  }
  return _parts;
}

RectTransform& RectOf(GameObject& object) { return object.GetOrAddComponent<RectTransform>(); }

RectTransform& AddRect(GameObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).AddComponent<RectTransform>().sizeDelta(Vec2(100));
}

RectTransform& Element::rectTransform() const {
  // The first call may add a rectangle to the object, even though the method is const.
  if (!_rect) _rect = RectOf(gameObject());
  return *_rect;
}

}  // namespace toepoke::ui

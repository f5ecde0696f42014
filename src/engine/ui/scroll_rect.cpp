/*
 * Moves the content's anchored position between limits taken from the rectangles of the view and
 * the content. A drag holds the content at the point where it was grabbed, while LateUpdate
 * measures the velocity; after the release, Coast spends that velocity or springs back from beyond
 * an end. The wheel moves the content at once and cancels the velocity. LateUpdate also compares
 * the position with the last frame's, and from that updates the scrollbar and raises the event.
 */
#include "engine/ui/scroll_rect.h"

namespace toepoke::ui {
namespace {

/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kGive = 0.35f;
constexpr float kSpringBackSeconds = 0.35f;
constexpr float kRestingSpeed = 1;

}  // namespace

void ScrollRect::Awake() {
  Selectable::Awake();
  if (content) _lastPosition = content->anchoredPosition();
  if (verticalScrollbar) {
    verticalScrollbar->onValueChanged.Add(this, [this](float y) { verticalNormalizedPosition(y); });
  }
}

Rect ScrollRect::Limits() const {
  const Rect window = view().rect();
  // Converts a local position into an anchored one, since the limits below are first found in the
  // view's own space.
  const Vec2 shift = content->anchoredPosition() - Vec2(content->transform().localPosition());
  Rect limits{window.max - content->rect().max + shift, window.min - content->rect().min + shift};
  // Content smaller than the view rests at the top left.
  limits.min.x = std::min(limits.min.x, limits.max.x);
  // Here min exceeds max when the content is smaller. With a view from 0 to 100 and content from 0
  // to 60, y gets 40 and 0, and both become 40, which is the top; x collapses to the left in the
  // same way.
  limits.max.y = std::max(limits.min.y, limits.max.y);
  return limits;
}

Vec2 ScrollRect::normalizedPosition() const {
  const Rect limits = Limits();
  const Vec2 position = content->anchoredPosition();
  // Reversed, because content moved left shows its right end: with limits from -200 to 0, a
  // position of -50 gives 0.25.
  return {InverseLerp(limits.max.x, limits.min.x, position.x),
          1 - InverseLerp(limits.min.y, limits.max.y, position.y)};
}

void ScrollRect::normalizedPosition(Vec2 position) {
  StopMovement();
  // `axes()` is 1 or 0 for each direction, so a locked one keeps its present coordinate.
  content->anchoredPosition(glm::mix(content->anchoredPosition(), Limits().At(1.f - position), axes()));
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  _dragging = content && IsInteractable();
  if (_dragging) _grab = content->anchoredPosition() - view().ScreenToLocal(event.position);
}

void ScrollRect::OnDrag(PointerEvent& event) {
  if (!_dragging) return;
  const Rect limits = Limits();
  const Vec2 wanted = view().ScreenToLocal(event.position) + _grab;
  // Within the limits both ends of the blend are equal. Beyond them only a share is followed: 100
  // units past the end shows as 35.
  const Vec2 held = Lerp(glm::clamp(wanted, limits.min, limits.max), wanted, kGive);
  content->anchoredPosition(glm::mix(content->anchoredPosition(), held, axes()));
}

Vec2 ScrollRect::WheelTurn(const PointerEvent& event) const {
  Vec2 turn(event.scrollDelta.x, -event.scrollDelta.y);
  if (horizontal && !vertical && turn.x == 0) turn.x = turn.y;
  return turn * axes();
}

void ScrollRect::OnScroll(PointerEvent& event) {
  if (!content || !IsInteractable()) return;
  // Content further down means content moved up, and further right means moved left.
  const Vec2 turn = WheelTurn(event) * Vec2(-1, 1);
  if (turn == Vec2(0)) return;
  // Set before the tests below, so that a turn during a drag or at an end is still taken.
  event.used = true;
  if (_dragging) return;
  const Rect limits = Limits();
  const Vec2 from = content->anchoredPosition();
  const Vec2 to = glm::mix(from, glm::clamp(from + turn * scrollSensitivity, limits.min, limits.max), axes());
  StopMovement();
  content->anchoredPosition(to);
}

void ScrollRect::LateUpdate() {
  const float seconds = Time::unscaledDeltaTime();
  if (!content || seconds <= 0) return;
  if (_dragging) {
    // Smoothed over several frames: at 60 frames a second, each moves the velocity a third of the
    // way to the newest measurement.
    velocity = Lerp(velocity, (content->anchoredPosition() - _lastPosition) / seconds, seconds * 20);
  } else {
    Coast(seconds);
  }
  if (std::exchange(_lastPosition, content->anchoredPosition()) == content->anchoredPosition()) return;
  if (verticalScrollbar) {
    verticalScrollbar->size(view().size().y / std::max(content->size().y, 1.f));
    // Without notice, as the bar's event leads back to `normalizedPosition`, which would stop the
    // movement.
    verticalScrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
  }
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Coast(float seconds) {
  const Rect limits = Limits();
  Vec2 position = content->anchoredPosition();
  for (int axis : {0, 1}) {
    if (axes()[axis] == 0) continue;
    const float overshoot = position[axis] - Clamp(position[axis], limits.min[axis], limits.max[axis]);
    if (overshoot != 0) {
      velocity[axis] = 0;
      // The last half unit is taken in one step, so that the spring comes to rest exactly on the
      // end.
      position[axis] -=
          std::abs(overshoot) < 0.5f ? overshoot : overshoot * Damp(kSpringBackSeconds, seconds);
    } else {
      // The power makes the loss independent of the frame rate: two frames of half a second slow
      // it as much as one of a whole second.
      velocity[axis] *= std::pow(decelerationRate, seconds);
      if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
      position[axis] += velocity[axis] * seconds;
    }
  }
  content->anchoredPosition(position);
}

}  // namespace toepoke::ui

/*
 * Finds the object under a pixel and turns touches and wheel turns into calls on handlers. A hit
 * climbs to the nearest ancestor that has a handler of the wanted kind. What a press finds is
 * stored per finger, and later movement and the release go to those same objects. Handlers may
 * destroy objects, so they are held by Ref and tested again before use.
 */
#include "engine/ui/pointer.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/debug_panels.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace toepoke::ui {
namespace {

// Multiplied by the screen's dpi: at 160 dpi a finger must travel 10 pixels.
constexpr float kDragThresholdInches = 1.f / 16;
/// A control that is still popping in is not offered until it is this many pixels across.
constexpr float kSmallestTarget = 8;

template <class T>
bool IsOn(const Ref<T>& component) {
  return component && component->enabled();
}

// True drops the object together with everything below it. A group that is itself disabled has no
// say.
bool LetsTouchesThrough(const RectTransform::Parts& parts) {
  return (parts.canvas && !parts.canvas->enabled()) || (parts.raycaster && !parts.raycaster->enabled()) ||
         (IsOn(parts.group) && !parts.group->blocksRaycasts);
}

// Depth first, with the last sibling before the others and children before their parent, so that
// the topmost object wins.
GameObject* HitBeneath(GameObject& object, Vec2 pixel) {
  if (!object.activeSelf()) return nullptr;
  RectTransform* rect = object.GetComponent<RectTransform>().get();
  if (rect && LetsTouchesThrough(rect->parts())) return nullptr;
  // A mask ends the search for its whole subtree. Without one, children that stick out of their
  // parent can still be hit.
  if (rect && IsOn(rect->parts().mask) && !rect->ContainsScreenPoint(pixel)) return nullptr;

  const std::vector<Transform*>& children = object.transform().children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (GameObject* hit = HitBeneath((*child)->gameObject(), pixel)) return hit;
  }
  // An object without a rectangle cannot be hit itself, but its children have had their turn.
  if (!rect) return nullptr;
  const RectTransform::Parts& parts = rect->parts();
  // The margin widens a control beyond its rectangle, but only for pixels that none of its
  // children took.
  if (IsOn(parts.selectable) && rect->ContainsScreenPoint(pixel, parts.selectable->touchMargin))
    return &object;
  if (IsOn(parts.graphic) && parts.graphic->raycastTarget && rect->ContainsScreenPoint(pixel)) return &object;
  return nullptr;
}

// Returns a list of its own, so handlers may change the object's components while it is being
// worked through. A null object gives an empty list.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<GameObject>& object) {
  std::vector<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->isActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// Starts with the object itself, and gives null when nothing up to the root has an enabled
// handler.
template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) {
    const Ref<Transform> parent = object->transform().parent();
    object = parent ? &parent->gameObject() : nullptr;
  }
  return object;
}

// All handlers share one event, so what one of them changes is seen by the next and by the caller.
template <class Handler>
void Send(const std::vector<Ref<Handler>>& handlers, void (Handler::*hook)(PointerEvent&),
          PointerEvent& event) {
  for (const Ref<Handler>& handler : handlers) {
    if (handler) Guarded(handler.template As<Object>(), [&] { (handler.get()->*hook)(event); });
  }
}

// Lists parents before children, in sibling order. Masks and covering objects are not considered
// here; TappableButtons settles those with a hit test.
void CollectControls(GameObject& object, std::vector<Selectable*>& controls) {
  if (!object.activeSelf()) return;
  if (auto rect = object.GetComponent<RectTransform>()) {
    const RectTransform::Parts& parts = rect->parts();
    if (LetsTouchesThrough(parts) || (IsOn(parts.group) && parts.group->alpha <= 0)) return;
    if (IsOn(parts.selectable)) controls.push_back(parts.selectable.get());
  }
  for (Transform* child : object.transform().children()) CollectControls(child->gameObject(), controls);
}

}  // namespace

Ref<GameObject> HitTest(Vec2 pixel) {
  // Rectangles must be current before they are compared with a pixel.
  UpdateLayout();
  const std::vector<Ref<Canvas>> canvases = Module<ScreenCanvases>().InDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (GameObject* hit = HitBeneath((*canvas)->gameObject(), pixel)) return hit;
  }
  return nullptr;
}

std::vector<TapTarget> TappableButtons() {
  UpdateLayout();
  std::vector<Selectable*> controls;
  for (const Ref<Canvas>& canvas : Module<ScreenCanvases>().InDrawOrder()) {
    CollectControls(canvas->gameObject(), controls);
  }
  std::vector<TapTarget> targets;
  for (Selectable* control : controls) {
    if (!dynamic_cast<IPointerClickHandler*>(control) || !control->IsInteractable()) continue;
    const Rect bounds = control->rectTransform().screenBounds();
    const bool onScreen = Rect{Vec2(0), Screen::size()}.Contains(bounds.center());
    if (!onScreen || std::min(bounds.width(), bounds.height()) < kSmallestTarget) continue;
    // Asks where a tap on the middle would really go. A label inside the button climbs to the
    // button and passes; a panel in front leads elsewhere, and the button is left out.
    if (NearestWith<IPointerClickHandler>(HitTest(bounds.center())) == control->gameObject()) {
      targets.push_back({control->name(), bounds.center(), control});
    }
  }
  return targets;
}

EventSystem::EventSystem() { OnPhase(Phase::Pointer).Add(this, &EventSystem::Update); }

void EventSystem::Update() {
  if (Input::scrollDelta() != Vec2(0)) Scroll();
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) {
      Press(touch);
      continue;
    }
    const auto finger = std::find_if(_fingers.begin(), _fingers.end(),
                                     [&](const Finger& one) { return one.event.fingerId == touch.fingerId; });
    // A touch whose press was not recorded, such as one that began on a debug panel, is ignored
    // until it ends.
    if (finger == _fingers.end()) continue;
    // Comes before the release, so movement in the last frame still reaches the handlers.
    Move(*finger, touch);
    if (touch.isDown()) continue;
    // A touch that stops in any other phase still sends its up and end of drag, but no click.
    Release(*finger, touch.phase == TouchPhase::Ended);
    _fingers.erase(finger);
  }
}

void EventSystem::Scroll() {
  const Vec2 position = Input::scrollPosition();
  if (DebugPanels::Covers(position)) return;
  PointerEvent event{
      .fingerId = -1, .position = position, .pressPosition = position, .scrollDelta = Input::scrollDelta()};
  // Climbs until a handler marks the event as used: an inner list that cannot move further leaves
  // it unmarked, and the outer list gets the turn.
  for (Ref<GameObject> object = NearestWith<IScrollHandler>(HitTest(position)); object && !event.used;) {
    Send(HandlersOn<IScrollHandler>(object), &IScrollHandler::OnScroll, event);
    // The handler may have destroyed the object, which leaves no parent to climb to.
    if (!object) return;
    const Ref<Transform> parent = object->transform().parent();
    object = parent ? NearestWith<IScrollHandler>(&parent->gameObject()) : nullptr;
  }
}

void EventSystem::Press(const Touch& touch) {
  if (DebugPanels::Covers(touch.position)) return;  // the developer's panel takes it
  const Ref<GameObject> hit = HitTest(touch.position);
  Finger finger;
  finger.event = {.fingerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position};
  finger.clickable = NearestWith<IPointerClickHandler>(hit);
  finger.draggable = NearestWith<IDragHandler>(hit);
  finger.pressed = NearestWith<IPointerDownHandler>(hit);
  if (!finger.pressed) finger.pressed = NearestWith<IPointerUpHandler>(hit);
  // Both lists are taken before any handler runs, so whoever hears the press also hears its end,
  // even if disabled meanwhile.
  finger.upHandlers = HandlersOn<IPointerUpHandler>(finger.pressed);
  finger.dragHandlers = HandlersOn<IDragHandler>(finger.draggable);
  Send(HandlersOn<IPointerDownHandler>(finger.pressed), &IPointerDownHandler::OnPointerDown, finger.event);
  // Sent before the finger is stored, so a cleared useDragThreshold is kept for Move.
  Send(finger.dragHandlers, &IDragHandler::OnPotentialDrag, finger.event);
  _fingers.push_back(std::move(finger));
}

void EventSystem::Move(Finger& finger, const Touch& touch) {
  PointerEvent& event = finger.event;
  // Stores the new position and subtracts the old: from x 100 to 103 gives 3. This happens even
  // with nothing to drag, as Release tests the last position.
  event.delta = touch.position - std::exchange(event.position, touch.position);
  if (event.delta == Vec2(0) || !finger.draggable) return;

  if (!finger.dragging) {
    const float threshold = event.useDragThreshold ? kDragThresholdInches * Screen::dpi() : 0;
    // Measured from the press and not from the last frame, so a slow drag also gets there.
    if (Distance(event.position, event.pressPosition) < threshold) return;
    finger.dragging = true;
    // The first delta covers the whole way from the press, so the content catches up with the
    // finger.
    event.delta = event.position - event.pressPosition;
    Send(finger.dragHandlers, &IDragHandler::OnBeginDrag, event);
    // Dragging a list by one of its buttons lets go of the button.
    if (finger.clickable != finger.draggable) finger.clickable = nullptr;
    if (finger.pressed != finger.draggable) {
      // Emptying the list keeps Release from sending a second up.
      Send(std::exchange(finger.upHandlers, {}), &IPointerUpHandler::OnPointerUp, event);
    }
  }
  // The frame that begins a drag sends this as well, with the same delta.
  Send(finger.dragHandlers, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Finger& finger, bool mayClick) {
  PointerEvent& event = finger.event;
  // Decided before any handler runs, since OnPointerUp may move or hide what lies under the
  // finger.
  const bool clicked = mayClick && finger.clickable &&
                       NearestWith<IPointerClickHandler>(HitTest(event.position)) == finger.clickable;
  Send(finger.upHandlers, &IPointerUpHandler::OnPointerUp, event);
  if (clicked)
    Send(HandlersOn<IPointerClickHandler>(finger.clickable), &IPointerClickHandler::OnPointerClick, event);
  // A drag of the clickable object itself leaves it clickable, so a click can come before this.
  if (finger.dragging) Send(finger.dragHandlers, &IDragHandler::OnEndDrag, event);
}

}  // namespace toepoke::ui

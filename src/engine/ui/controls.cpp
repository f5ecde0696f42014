/*
 * Turns touches into the state of buttons, toggles and sliders, and shows that state through check
 * marks and anchors. Touch handlers ask IsInteractable first, then use the same setters as code
 * does, so a touch and a call have the same effect. Slider positions are written as anchors, which
 * are shares of the parent, so they still hold when the track is resized.
 */
#include "engine/ui/controls.h"

#include "engine/ui/canvas.h"

namespace toepoke::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Walks up to the root, because one enabled group that is not interactable blocks its whole
  // subtree, whatever a nearer group says.
  for (Ref<Transform> node = transform(); node; node = node->parent()) {
    const Ref<CanvasGroup> group = node->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Button::Submit() {
  // Only an accepted click restarts the delay: with 0.3, a click at 10.0 blocks one at 10.2 but
  // not one at 10.4.
  if (!IsInteractable() || Time::unscaledTime() - _clickTime < repeatDelay) return;
  _clickTime = Time::unscaledTime();
  onClick.Invoke();
}

void Toggle::Awake() {
  Selectable::Awake();
  if (checkmark) checkmark->SetActive(_isOn);
  if (group && _isOn) group->_current = this;
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (!IsInteractable() || (_isOn && group && !group->allowSwitchOff)) return;
  isOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(_isOn, on) == on) return;
  if (on && group) {
    // A toggle that was switched off may still be _current; its Set(false) then returns at once,
    // without an event.
    const Ref<Toggle> previous = std::exchange(group->_current, this);
    if (previous && previous != this) previous->Set(false, notify);
  }
  if (checkmark) checkmark->SetActive(on);
  if (notify) onValueChanged.Invoke(on);
}

void Slider::Awake() {
  Selectable::Awake();
  SetValueWithoutNotify(_value);
}

void Slider::value(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
  ShowValue();
}

void Slider::OnDrag(PointerEvent& event) {
  if (!IsInteractable()) return;
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const RectTransform& track =
      handleRect ? RectOf(handleRect->transform().parent()->gameObject()) : rectTransform();
  // The handle's centre stays half a handle away from both ends: on a track of 200 with a share of
  // 0.25, it runs from 25 to 175.
  const float margin = track.size()[along] * _handleShare / 2;
  const float share = InverseLerp(track.rect().min[along] + margin, track.rect().max[along] - margin,
                                  track.ScreenToLocal(event.position)[along]);
  value(Lerp(minValue, maxValue, share));
}

void Slider::ShowValue() {
  const auto span = [&](RectTransform& rect, float from, float to) {
    const bool horizontal = axis == Axis::Horizontal;
    rect.anchorMin(horizontal ? Vec2(from, rect.anchorMin().y) : Vec2(rect.anchorMin().x, from));
    rect.anchorMax(horizontal ? Vec2(to, rect.anchorMax().y) : Vec2(rect.anchorMax().x, to));
  };
  // At half the range and a share of 0.2, the handle spans 0.4 to 0.6.
  const float start = normalizedValue() * (1 - _handleShare);
  if (fillRect) span(*fillRect, 0, normalizedValue());
  if (handleRect) span(*handleRect, start, start + _handleShare);
}

void Scrollbar::size(float share) {
  _handleShare = Clamp01(share);
  ShowValue();
}

}  // namespace toepoke::ui

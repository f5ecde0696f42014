#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace toepoke::ui {

/// A control. It takes the touches in its own rectangle, with or without a graphic.
class Selectable : public Element, public IPointerDownHandler {
 public:
  bool interactable = true;
  /// Multiplies the colours of its subtree while `interactable` is false.
  Color disabledTint{0.7f, 0.7f, 0.75f, 1};
  /// How far outside its rectangle a touch still counts.
  float touchMargin = 0;
  /// Its face; the image of its own object when left empty.
  Ref<Image> targetGraphic;

  Ref<Image> image() const { return targetGraphic ? targetGraphic : GetComponent<Image>(); }
  /// Enabled, interactable, and in no group that is not.
  bool IsInteractable() const;

  void OnPointerDown(PointerEvent&) override {}

 protected:
  void Awake() override { rectTransform(); }
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  /// Real seconds after a click in which another is ignored, so that a double tap acts once.
  float repeatDelay = 0;

  /// Clicks it without a finger, if it is interactable.
  void Submit();
  void OnPointerClick(PointerEvent&) override { Submit(); }

 private:
  float _clickTime = -1e6f;
};

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Behaviour {
 public:
  /// Whether a tap can switch off the toggle that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  Ref<Toggle> _current;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<ToggleGroup> group;
  /// Optional: active exactly while it is on.
  Ref<GameObject> checkmark;

  bool isOn() const { return _isOn; }
  void isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(PointerEvent&) override;

 protected:
  void Awake() override;

 private:
  void Set(bool on, bool notify);

  bool _isOn = false;
};

/// A value chosen by dragging along its rectangle.
class Slider : public Selectable, public IDragHandler {
 public:
  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Axis axis = Axis::Horizontal;
  /// Both optional, and moved by their anchors within their parents.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return _value; }
  void value(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const { return InverseLerp(minValue, maxValue, _value); }

  void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
  void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;

 protected:
  void Awake() override;
  void ShowValue();

  float _handleShare = 0;  // of the track

 private:
  float _value = 0;
};

/// A slider whose handle also shows how much of a list is in view.
class Scrollbar : public Slider {
 public:
  Scrollbar() { axis = Axis::Vertical; }

  /// The share of the track that the handle covers, on top of its own size delta.
  float size() const { return _handleShare; }
  void size(float share);
};

}  // namespace toepoke::ui

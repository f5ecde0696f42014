#pragma once

#include "engine/ui/rect_transform.h"

namespace toepoke {

/// A UI object under construction, with `->` leading to its main component. It converts to a handle to the
/// object or to any component on it, so wiring is plain assignment:
///
///     view.label = AddText(card, "Score", "0");
template <class T>
class WidgetOf {
 public:
  WidgetOf(GameObject& object) : _object(&object) {}
  template <class U>
  WidgetOf(const WidgetOf<U>& other) : _object(&other.object()) {}

  GameObject& object() const { return *_object; }
  ui::RectTransform& rect() const { return ui::RectOf(*_object); }
  T& operator*() const { return *_object->GetComponent<T>(); }
  T* operator->() const { return &**this; }
  operator GameObject&() const { return *_object; }
  template <class U>
  operator Ref<U>() const {
    if constexpr (std::is_same_v<U, GameObject>) {
      return _object;
    } else if constexpr (std::is_same_v<U, Transform>) {
      return _object->transform();
    } else {
      return _object->GetComponent<U>();
    }
  }

  /// Against a side or corner of the parent (`ui::kTop`, ...), then moved by `offset`. Inside a row or column
  /// the widget then floats free of the others.
  WidgetOf At(Vec2 anchor, Vec2 offset = Vec2(0)) const {
    rect().Anchor(anchor, offset).ignoreLayout = true;
    return *this;
  }
  WidgetOf Fill(ui::Insets insets = {}) const {
    rect().Stretch(insets).ignoreLayout = true;
    return *this;
  }
  /// Along a side of the parent.
  WidgetOf Dock(Vec2 edge, float thickness, ui::Insets insets = {}) const {
    rect().Dock(edge, thickness, insets).ignoreLayout = true;
    return *this;
  }
  /// Also stops it filling its parent.
  WidgetOf Size(Vec2 size) const {
    if (rect().anchorMin() != rect().anchorMax()) rect().Anchor(ui::kCenter).ignoreLayout = false;
    rect().size(size);
    return *this;
  }
  /// Anticlockwise.
  WidgetOf Tilt(float degrees) const {
    _object->transform().localEulerAngles({0, 0, degrees});
    return *this;
  }
  WidgetOf Named(std::string name) const { return _object->name(std::move(name)); }
  WidgetOf Hidden() const { return _object->SetActive(false); }

  template <class C, class... Args>
  C& Add(Args&&... args) const {
    return _object->AddComponent<C>(std::forward<Args>(args)...);
  }
  /// Adds a component that needs no further setting, and chains on.
  template <class C, class... Args>
  WidgetOf With(Args&&... args) const {
    Add<C>(std::forward<Args>(args)...);
    return *this;
  }
  /// A descendant, by name.
  WidgetOf<ui::RectTransform> Part(std::string_view name) const { return *_object->FindChild(name); }

 private:
  GameObject* _object;
};

using Widget = WidgetOf<ui::RectTransform>;

}  // namespace toepoke

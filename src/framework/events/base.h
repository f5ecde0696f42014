#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace toepoke {

class Rigidbody;

/// The base of the framework's older behaviours. New code derives from `Behaviour`.
class Base : public Behaviour {
 public:
  Transform& transformCached() const { return transform(); }
  GameObject& gameObjectCached() const { return gameObject(); }
  /// Looked up once, also when there is none.
  Ref<Collider> colliderCached();
  Ref<Rigidbody> rigidbodyCached();

  virtual void Deactivate() { gameObject().SetActive(false); }
  virtual void DeactivateChildren();

  template <class T>
  Ref<T> requireComponent() const {
    return GetComponent<T>();
  }
  template <class T>
  Ref<T> requireComponentInChildren() const {
    return GetComponentInChildren<T>();
  }
  template <class T>
  T& addComponentIfNotPresent() {
    return gameObject().GetOrAddComponent<T>();
  }
  /// Marks a requirement for the reader; an empty handle reports itself when it is used.
  template <class T>
  static void requireNotNull(const T&) {}

 private:
  std::optional<Ref<Collider>> _collider;
  std::optional<Ref<Rigidbody>> _rigidbody;
};

class BaseInitializable : public Base {
 public:
  virtual void Init() = 0;
};

}  // namespace toepoke

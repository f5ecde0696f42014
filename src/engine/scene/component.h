#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

/// A part of an object. Its life: constructed and given its fields, injected (even when inactive), `Awake`
/// when its object is first active, `OnEnable`, `Start` before its first update or fixed step; later
/// `OnDisable` and, if it was woken, `OnDestroy`. It has no object yet in its constructor.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const { return _gameObject->transform(); }
  const std::string& name() const { return _gameObject->name(); }

  bool enabled() const { return _enabled; }
  void enabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool isActiveAndEnabled() const { return _running; }

  template <class T>
  Ref<T> GetComponent() const {
    return _gameObject->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return _gameObject->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return _gameObject->GetComponents<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return _gameObject->GetComponentsInChildren<T>(inactive);
  }

  std::string Describe() const override;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// From `SendMessage`, `BroadcastMessage` and animation events.
  virtual void OnMessage(std::string_view /*message*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  /// Its object, or one above it, was given another parent.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}
  /// Its object went inactive, whether or not this component was enabled.
  virtual void OnDeactivated() {}

 private:
  friend class GameObject;
  friend class Transform;
  friend class World;
  enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // Override these like any hook. The defaults take the component off the frame's lists, so they are private.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();

  /// Injects, then wakes, then enables or disables whichever of them are due.
  static void Synchronise(const std::vector<Ref<Component>>& components);
  static void Deliver(const std::vector<Ref<Component>>& components, std::string_view message);
  void InjectOnce();
  bool CanRun() const;
  void FollowSwitches();
  void Stop();
  void Call(void (Component::*hook)());

  GameObject* _gameObject = nullptr;
  GameObject::Injector _inject = nullptr;
  uint8_t _frameHooks = kFixedUpdate | kUpdate | kLateUpdate;
  bool _enabled = true;
  bool _woken = false;
  bool _running = false;
  bool _started = false;
  bool _dying = false;
  bool _lacksServices = false;  // its injection failed, so it never wakes
};

/// Removes one component from its object, at the end of the frame or at once.
void DestroyComponent(Ref<Component> component);
void DestroyComponentImmediate(Ref<Component> component);

}  // namespace toepoke

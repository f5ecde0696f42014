/*
 * Moves components through their life by comparing switches with what has already happened.
 * Synchronising injects, wakes and then enables or disables a batch, while flags for each stage
 * keep a hook from running twice for one change. Enabling also queues the start with the world.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace toepoke {

void Component::enabled(bool enabled) {
  // Before waking, storing the flag is enough: `Synchronise` follows it after `Awake`.
  if (std::exchange(_enabled, enabled) != enabled && _woken) FollowSwitches();
}

std::string Component::Describe() const {
  return _gameObject ? _gameObject->Describe() + ": " + Object::Describe() : Object::Describe();
}

// All three bits start set. A component without its own override gets here once and clears its
// bit.
void Component::FixedUpdate() { _frameHooks &= ~kFixedUpdate; }
void Component::Update() { _frameHooks &= ~kUpdate; }
void Component::LateUpdate() { _frameHooks &= ~kLateUpdate; }

// Each stage finishes for the whole batch before the next, so in `Awake` a component finds the
// others in the batch injected, and in `OnEnable` woken.
void Component::Synchronise(const std::vector<Ref<Component>>& components) {
  // Any hook may destroy or switch anything, so every step looks afresh.
  for (const Ref<Component>& component : components) {
    if (component && !component->_gameObject->_dormant) component->InjectOnce();
  }
  for (const Ref<Component>& component : components) {
    // Marked as woken before the call, so a hook that synchronises again does not wake it twice.
    if (component && component->CanRun() && !std::exchange(component->_woken, true)) {
      component->Call(&Component::Awake);
    }
  }
  for (const Ref<Component>& component : components) {
    if (component && component->_woken) component->FollowSwitches();
  }
}

void Component::Deliver(const std::vector<Ref<Component>>& components, std::string_view message) {
  for (const Ref<Component>& component : components) {
    if (component && component->_woken) Guarded(component, [&] { component->OnMessage(message); });
  }
}

void Component::InjectOnce() {
  if (const auto inject = std::exchange(_inject, nullptr)) {
    _lacksServices = !Guarded(this, [&] { inject(*this, _gameObject->scene().container()); });
  }
}

bool Component::CanRun() const {
  return _gameObject->_activeInHierarchy && !_gameObject->_dormant && !_dying && !_lacksServices;
}

void Component::FollowSwitches() {
  // Also the way down: a component that is disabled, or whose object went inactive, stops here,
  // and `Stop` ignores one that is not running.
  if (!_enabled || !CanRun()) return Stop();
  if (std::exchange(_running, true)) return;
  World& world = Module<World>();
  world.HierarchyChanged();
  if (!_started) world.QueueStart(*this);
  Call(&Component::OnEnable);
}

void Component::Stop() {
  if (!std::exchange(_running, false)) return;
  Module<World>().HierarchyChanged();
  Call(&Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    // An exception ends just this hook; it is logged and the rest of the batch goes on.
    Log::Exception(std::current_exception(), this);
  }
}

void DestroyComponent(Ref<Component> component) { Module<World>().doomedComponents.push_back(component); }

void DestroyComponentImmediate(Ref<Component> component) {
  if (component) Module<World>().Destroy(*component);
}

}  // namespace toepoke

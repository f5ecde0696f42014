/*
 * Keeps the listeners called each frame and lets them unsubscribe during a pass. Removal only
 * empties a place, and the next pass closes the gaps before it starts.
 */
#include "framework/events/update_manager.h"

#include "engine/di/container.h"

namespace toepoke {

void UpdateList::UnSubscribe(Ref<IUpdateable> listener) {
  // The place is only emptied, so that a pass that is under way keeps its position.
  if (const auto found = std::ranges::find(_listeners, listener); found != _listeners.end()) *found = nullptr;
}

bool UpdateList::Contains(Ref<IUpdateable> listener) const {
  // Emptied places hold null, so a null listener would otherwise seem to be subscribed.
  return listener && std::ranges::count(_listeners, listener) > 0;
}

void UpdateList::CallNewestFirst() {
  std::erase(_listeners, nullptr);
  for (size_t i = _listeners.size(); i-- > 0;) {
    if (IUpdateable* listener = _listeners[i].get()) listener->UpdateCallback();
  }
}

void UpdateList::CallOldestFirst() {
  std::erase(_listeners, nullptr);
  // The count is fixed at the start, which leaves newcomers for the next pass. Access by index
  // still works if subscribing moves the storage.
  for (size_t i = 0, count = _listeners.size(); i < count; ++i) {
    if (IUpdateable* listener = _listeners[i].get()) listener->UpdateCallback();
  }
}

void UpdateManagerInstaller::InstallBindings(di::Container& container) const {
  container.BindInstance(*updateManager);
  container.BindInstance(*lateUpdateManager);
}

}  // namespace toepoke

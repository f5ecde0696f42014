#pragma once

#include <vector>

#include "engine/ecs/systems.h"

namespace toepoke::ecs {

/// Who hears of a change: the listeners on any entity of the context, or only those on the changed one.
enum class EventTarget { Any, Self };

/// Tells listeners of the changes to one component kind. The model's generator derives one for each event.
template <class E>
class EventSystem : public ReactiveSystem<E> {
 protected:
  /// `holderKind` is the kind whose component lists the listeners.
  EventSystem(Context<E>& context, int watchedKind, GroupEvent event, int holderKind, EventTarget target)
      : ReactiveSystem<E>(context, Trigger<E>(Matcher<E>::AllOf(watchedKind), event)),
        _holders(context.GetGroup(Matcher<E>::AllOf(holderKind))),
        _holderKind(holderKind),
        _target(target) {}

  /// Copies the watched values, so that every listener gets the same whatever the earlier ones do.
  virtual void Read(const E& /*entity*/) {}
  /// Calls the listeners registered on `holder`.
  virtual void Deliver(E& holder, E& entity) = 0;

  /// Drops destroyed listeners and copies the rest, since a listener may change the list.
  template <class Listeners>
  static const Listeners& Snapshot(Listeners& registered, Listeners& buffer) {
    buffer.clear();
    for (const auto& listener : registered) {
      if (listener) buffer.push_back(listener);
    }
    if (buffer.size() != registered.size()) registered = buffer;
    return buffer;
  }

 private:
  void Execute(const std::vector<E*>& entities) final {
    if (_holders.empty()) return;
    for (E* entity : entities) {
      // A listener of an earlier entity may have undone this change.
      if (!this->Filter(*entity)) continue;
      Read(*entity);
      if (_target == EventTarget::Any) {
        for (E* holder : _holders) Deliver(*holder, *entity);
      } else if (entity->HasComponent(_holderKind)) {
        Deliver(*entity, *entity);
      }
    }
  }

  Group<E>& _holders;
  int _holderKind;
  EventTarget _target;
};

}  // namespace toepoke::ecs

#include "engine/core/event.h"

#include <algorithm>
#include <deque>

#include "engine/core/log.h"

namespace toepoke::detail {

struct EventBase::Subscribers {
  struct Entry {
    Owner owner;
    Subscription id;
    Callback callback;
  };
  std::deque<Entry> entries;  // Growing a deque does not move a callback that is running.
  uint32_t lastId = 0;
  int dispatching = 0;

  template <class F>
  void Drop(F matches) {
    for (Entry& entry : entries) {
      if (matches(entry)) entry.owner = {};
    }
    Prune();
  }
  void Prune() {
    if (dispatching == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.owner.alive(); });
  }
};

Subscription EventBase::Subscribe(Owner owner, Callback callback) {
  if (!_subscribers) _subscribers = std::make_shared<Subscribers>();
  _subscribers->Prune();
  const Subscription id{++_subscribers->lastId};
  _subscribers->entries.push_back({owner, id, std::move(callback)});
  return id;
}

void EventBase::Dispatch(void* payload, bool reachLatecomers) const {
  const std::shared_ptr<Subscribers> list = _subscribers;
  if (!list) return;
  ++list->dispatching;
  for (size_t i = 0, count = list->entries.size(); i < (reachLatecomers ? list->entries.size() : count);
       ++i) {
    Subscribers::Entry& entry = list->entries[i];
    if (entry.owner.alive()) Guarded(entry.owner, [&] { entry.callback(payload); });
  }
  --list->dispatching;
}

void EventBase::Remove(Owner owner) {
  if (_subscribers) _subscribers->Drop([&](const auto& entry) { return entry.owner == owner; });
}

void EventBase::Remove(Subscription subscription) {
  if (_subscribers) _subscribers->Drop([&](const auto& entry) { return entry.id == subscription; });
}

void EventBase::Clear() {
  if (_subscribers) _subscribers->Drop([](const auto&) { return true; });
}

bool EventBase::Contains(Owner owner) const {
  return _subscribers && owner.alive() &&
         std::ranges::any_of(_subscribers->entries, [&](const auto& entry) { return entry.owner == owner; });
}

bool EventBase::empty() const {
  return !_subscribers ||
         std::ranges::none_of(_subscribers->entries, [](const auto& entry) { return entry.owner.alive(); });
}

}  // namespace toepoke::detail

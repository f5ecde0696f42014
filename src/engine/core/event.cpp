/*
 * Keeps an event's callbacks in the order they came and calls them, while letting a callback
 * subscribe, remove or clear on the same event. Removing only empties an entry's owner: Dispatch
 * passes over entries whose owner is not alive, and Prune erases them once no dispatch is running.
 * The list is made by the first subscription.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <deque>

#include "engine/core/log.h"

namespace toepoke::detail {

struct EventBase::Subscribers {
  struct Entry {
    Owner owner;
    Callback callback;
    std::string identity;
  };
  std::deque<Entry> entries;  // Growing a deque does not move a callback that is running.
  int dispatching = 0;

  template <class F>
  void Drop(F matches) {
    for (Entry& entry : entries) {
      if (matches(entry)) entry.owner = {};
    }
    Prune();
  }
  // Erasing during a dispatch would shift the indexes it walks by and could destroy the callback
  // that is running.
  void Prune() {
    if (dispatching == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.owner.alive(); });
  }
};

void EventBase::Subscribe(Owner owner, Callback callback, std::string identity) {
  if (!_subscribers) _subscribers = std::make_shared<Subscribers>();
  _subscribers->Prune();
  _subscribers->entries.push_back({owner, std::move(callback), std::move(identity)});
}

void EventBase::RemoveFirst(std::string_view identity) {
  if (!_subscribers) return;
  for (Subscribers::Entry& entry : _subscribers->entries) {
    // An entry removed during a dispatch still has its identity, so without the alive test a
    // second removal would find it again instead of the next duplicate.
    if (entry.owner.alive() && entry.identity == identity) {
      entry.owner = {};
      return _subscribers->Prune();
    }
  }
}

bool EventBase::Has(std::string_view identity) const {
  return _subscribers && std::ranges::any_of(_subscribers->entries, [&](const Subscribers::Entry& entry) {
           return entry.owner.alive() && entry.identity == identity;
         });
}

void EventBase::Dispatch(void* payload, Pass pass) const {
  // Holds the list for the whole call, even if a callback destroys the event.
  const std::shared_ptr<Subscribers> list = _subscribers;
  if (!list) return;
  // A count, since a callback may raise the same event again; the destructor lowers it even when a
  // callback throws.
  struct Dispatching {
    Subscribers& list;
    explicit Dispatching(Subscribers& subscribers) : list(subscribers) { ++list.dispatching; }
    ~Dispatching() { --list.dispatching; }
  } dispatching(*list);
  // Goes by index because adding to a deque invalidates iterators. An open pass also reaches
  // callbacks added on the way; another stops at the count it began with.
  for (size_t i = 0, count = list->entries.size(); i < (pass == Pass::Open ? list->entries.size() : count);
       ++i) {
    Subscribers::Entry& entry = list->entries[i];
    if (!entry.owner.alive()) continue;
    if (pass == Pass::Open) {
      // An exception here leaves Dispatch, and the later callbacks are not called.
      entry.callback(payload);
    } else {
      Guarded(entry.owner, [&] { entry.callback(payload); });
    }
  }
}

void EventBase::Remove(Owner owner) {
  if (_subscribers) _subscribers->Drop([&](const auto& entry) { return entry.owner == owner; });
}

void EventBase::Clear() {
  if (_subscribers) _subscribers->Drop([](const auto&) { return true; });
}

}  // namespace toepoke::detail

/*
 * Keeps one handler list per event name in a module-wide map, which adding, removing and raising
 * all reach through ListOf. A change replaces the list with an edited copy, while a raise first
 * drops the handlers that are over and then walks a snapshot. A handler may therefore add or
 * remove handlers, or raise again, without disturbing the walk in progress.
 */
#include "framework/bus/bus_event.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/component.h"

namespace toepoke::detail {
namespace {

struct Entry {
  Subscription id;
  Owner owner;
  Ref<Component> whileEnabled;
  // Shared, so that copying the list doesn't copy the callable, and a handler with state of its
  // own keeps it across edits.
  std::shared_ptr<BusHandler> handler;
  std::string identity;

  bool IsOver() const { return !owner.alive() || (whileEnabled && !whileEnabled->isActiveAndEnabled()); }
};

/// Copied on every change, so that a raise walks the list it began with and allocates nothing.
class HandlerList {
 public:
  std::shared_ptr<const std::vector<Entry>> entries() const { return _entries; }

  Subscription Add(Owner owner, Ref<Component> whileEnabled, BusHandler handler, std::string identity) {
    auto entries = std::make_shared<std::vector<Entry>>(*_entries);
    // Ids start at 1, leaving 0 for `Subscription::None`, and count per list, so an id has meaning
    // only with the event that issued it.
    const auto id = static_cast<Subscription>(++_lastId);
    std::erase_if(*entries, [](const Entry& entry) { return !entry.owner.alive(); });
    entries->push_back(
        {id, owner, whileEnabled, std::make_shared<BusHandler>(std::move(handler)), std::move(identity)});
    _entries = std::move(entries);
    return id;
  }

  void RemoveLatest(std::string_view identity) {
    const auto latest = std::find_if(_entries->rbegin(), _entries->rend(), [&](const Entry& entry) {
      return entry.owner.alive() && entry.identity == identity;
    });
    if (latest == _entries->rend()) return;
    auto entries = std::make_shared<std::vector<Entry>>(*_entries);
    // A match in the middle of three entries is 2 away from `rend`, and 2 - 1 gives its forward
    // index, 1.
    entries->erase(entries->begin() + (std::distance(latest, _entries->rend()) - 1));
    _entries = std::move(entries);
  }

  template <typename Predicate>
  void RemoveIf(Predicate isRemoved) {
    if (std::none_of(_entries->begin(), _entries->end(), isRemoved)) return;
    auto entries = std::make_shared<std::vector<Entry>>(*_entries);
    std::erase_if(*entries, isRemoved);
    _entries = std::move(entries);
  }

 private:
  std::shared_ptr<const std::vector<Entry>> _entries = std::make_shared<std::vector<Entry>>();
  uint32_t _lastId = 0;
};

struct Bus {
  // The keys don't own their text, so a name must outlive the map, as the literals in BUS_EVENT
  // do.
  std::map<std::string_view, HandlerList> lists;
};

HandlerList& ListOf(std::string_view event) { return Module<Bus>().lists[event]; }

}  // namespace

Subscription AddBusHandler(std::string_view event, Owner owner, BusHandler handler, std::string identity) {
  return ListOf(event).Add(owner, nullptr, std::move(handler), std::move(identity));
}

void AddBusHandlerWhileEnabled(std::string_view event, Component& owner, BusHandler handler,
                               std::string identity) {
  HandlerList& list = ListOf(event);
  list.RemoveIf([&](const Entry& entry) { return entry.whileEnabled.get() == &owner; });
  list.Add(owner, owner, std::move(handler), std::move(identity));
}

void RemoveBusHandlers(std::string_view event, Owner owner) {
  ListOf(event).RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
}

void RemoveBusHandler(std::string_view event, Subscription subscription) {
  ListOf(event).RemoveIf([&](const Entry& entry) { return entry.id == subscription; });
}

void RemoveLatestBusHandler(std::string_view event, std::string_view identity) {
  ListOf(event).RemoveLatest(identity);
}

void RaiseBusEvent(std::string_view event, void* payload) {
  HandlerList& list = ListOf(event);
  // The handler of a disabled owner is removed, not paused, and has to be added again when the
  // owner is enabled.
  list.RemoveIf([](const Entry& entry) { return entry.IsOver(); });
  const auto entries = list.entries();
  for (const Entry& entry : *entries) {
    // Checked again because an earlier handler may have destroyed this owner. One that was merely
    // disabled or unsubscribed during the raise is still called.
    if (entry.owner.alive()) (*entry.handler)(payload);
  }
}

}  // namespace toepoke::detail

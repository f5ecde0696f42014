#include "engine/ecs/group.h"

#include <algorithm>

namespace toepoke::ecs {

GroupBase::Walk::Walk(const GroupBase& group) : _group(group), _end(group._members.size()) {
  ++_group._walks;
  SkipHoles();
}

GroupBase::Walk::~Walk() {
  const bool hasHoles = std::ssize(_group._members) != _group._count;
  if (--_group._walks == 0 && hasHoles) std::erase(_group._members, nullptr);
}

void GroupBase::Walk::operator++() {
  ++_index;
  SkipHoles();
}

void GroupBase::Walk::SkipHoles() {
  while (_index < _end && !current()) ++_index;
}

void GroupBase::Observe(GroupObserver& observer, GroupEvent event) {
  _subscriptions.push_back({&observer, event});
}

void GroupBase::Ignore(GroupObserver& observer) {
  std::erase_if(_subscriptions, [&](const Subscription& entry) { return entry.observer == &observer; });
}

Entity* GroupBase::Single() const {
  if (_count == 0) return nullptr;
  Entity* first = Walk(*this).current();
  if (_count > 1) {
    throw ModelError("Expected one entity like " + first->Describe() + " but found " +
                     std::to_string(_count) + ".");
  }
  return first;
}

void GroupBase::Insert(Entity& entity) {
  _members.push_back(&entity);
  ++_count;
  Notify(entity, GroupEvent::Added);
}

void GroupBase::Erase(Entity& entity) {
  // From the back, where the short-lived entities are.
  const auto place = std::find(_members.rbegin(), _members.rend(), &entity);
  *place = nullptr;
  if (_walks == 0) _members.erase(std::next(place).base());
  --_count;
  Notify(entity, GroupEvent::Removed);
}

void GroupBase::Notify(Entity& entity, GroupEvent event) {
  for (const Subscription& entry : _subscriptions) {
    if (entry.event == event || entry.event == GroupEvent::AddedOrRemoved) {
      entry.observer->OnGroupEvent(entity, event);
    }
  }
}

}  // namespace toepoke::ecs

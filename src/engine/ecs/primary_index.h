#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/ecs/context.h"

namespace toepoke::ecs {

/// Finds the one member of a group that holds a key. The group must outlive the index.
template <class E, class Key>
class PrimaryIndex final : public EntityIndex, private GroupObserver {
 public:
  using KeyOf = Key (*)(const E&);

  PrimaryIndex(std::string_view name, Group<E>& group, KeyOf keyOf)
      : EntityIndex(name), _group(group), _keyOf(keyOf) {
    for (E* entity : group) OnGroupEvent(*entity, GroupEvent::Added);
    group.Observe(*this, GroupEvent::AddedOrRemoved);
  }
  ~PrimaryIndex() override { _group.Ignore(*this); }
  PrimaryIndex(const PrimaryIndex&) = delete;
  PrimaryIndex& operator=(const PrimaryIndex&) = delete;

  /// Null when no entity holds the key, or the key is empty.
  E* GetEntity(const Key& key) const {
    if (!key) return nullptr;
    for (const Entry& entry : _entries) {
      if (entry.key == key) return entry.entity;
    }
    return nullptr;
  }

 private:
  struct Entry {
    Key key;
    E* entity;
  };

  void OnGroupEvent(Entity& changed, GroupEvent event) override {
    E& entity = static_cast<E&>(changed);
    std::erase_if(_entries, [&](const Entry& entry) { return entry.entity == &entity; });
    if (event == GroupEvent::Removed) return;
    const Key key = _keyOf(entity);
    if (const E* holder = GetEntity(key)) {
      Log::Error("{} has the same {} as {}.", entity.Describe(), name(), holder->Describe());
    }
    _entries.push_back({key, &entity});
  }

  Group<E>& _group;
  KeyOf _keyOf;
  /// A level has a few hundred at most: a scan beats hashing, and never allocates.
  std::vector<Entry> _entries;
};

}  // namespace toepoke::ecs

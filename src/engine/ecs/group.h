#pragma once

#include <cstddef>
#include <vector>

#include "engine/ecs/entity.h"

namespace toepoke::ecs {

/// Hears of a group's changes as they happen, so it must not change any entity itself.
class GroupObserver {
 public:
  virtual void OnGroupEvent(Entity& entity, GroupEvent event) = 0;

 protected:
  ~GroupObserver() = default;
};

/// The entities that match a query, in the order in which they came to match it.
class GroupBase {
 public:
  explicit GroupBase(const Query& query) : _query(query) {}
  virtual ~GroupBase() = default;
  GroupBase(const GroupBase&) = delete;
  GroupBase& operator=(const GroupBase&) = delete;

  int count() const { return _count; }
  bool empty() const { return _count == 0; }

  void Observe(GroupObserver& observer, GroupEvent event);
  void Ignore(GroupObserver& observer);

 protected:
  /// While a walk exists, a member that leaves only leaves a hole, so the walk keeps its place.
  class Walk {
   public:
    explicit Walk(const GroupBase& group);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    void operator++();
    bool operator==(std::nullptr_t) const { return _index == _end; }
    Entity* current() const { return _group._members[_index]; }

   private:
    void SkipHoles();

    const GroupBase& _group;
    std::size_t _index = 0;
    std::size_t _end;
  };

  Entity* Single() const;

 private:
  friend class ContextBase;

  struct Subscription {
    GroupObserver* observer;
    GroupEvent event;
  };

  void Insert(Entity& entity);
  void Erase(Entity& entity);
  void Notify(Entity& entity, GroupEvent event);

  Query _query;
  mutable std::vector<Entity*> _members;
  mutable int _walks = 0;
  int _count = 0;
  std::vector<Subscription> _subscriptions;
};

/// A range of `E*`. A loop may change and destroy entities freely: those that leave the group are skipped,
/// and those that join it wait for the next loop.
template <class E>
class Group final : public GroupBase {
 public:
  struct Iterator : Walk {
    using Walk::Walk;
    E* operator*() const { return static_cast<E*>(current()); }
  };

  using GroupBase::GroupBase;

  Iterator begin() const { return Iterator(*this); }
  std::nullptr_t end() const { return nullptr; }

  /// Null when the group is empty; throws when it has several members.
  E* GetSingleEntity() const { return static_cast<E*>(Single()); }
};

}  // namespace toepoke::ecs

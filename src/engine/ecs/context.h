#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/group.h"

namespace toepoke::ecs {

/// Describes a context's component kinds. The tables have one entry per kind and are never freed.
struct ContextInfo {
  const char* name;
  int totalComponents;
  const char* const* componentNames;
  const std::type_info* const* componentTypes;
  /// Each makes the storage of one component, which the context then owns. Null for a flag.
  Slot* (*const* slotFactories)();
};

/// A way to find entities by a value that they hold.
class EntityIndex {
 public:
  /// The name is not copied.
  explicit EntityIndex(std::string_view name) : _name(name) {}
  virtual ~EntityIndex() = default;

  std::string_view name() const { return _name; }

 private:
  std::string_view _name;
};

/// Owns entities, their components and the groups over them. All three are recycled, so a context that has
/// seen its busiest moment allocates nothing more.
class ContextBase : public Object {
 public:
  ~ContextBase() override;

  const ContextInfo& info() const { return _info; }
  int totalComponents() const { return _info.totalComponents; }
  /// The number of living entities.
  int count() const { return _everything->count(); }

  /// Destroys every entity and numbers the next one 0.
  void Reset();
  /// Destroys the entities whose owner is gone.
  void DestroyOrphans();

  /// A retained entity may be destroyed, but is not reused until it has been released as often.
  void Retain(Entity& entity) { ++entity._retainCount; }
  void Release(Entity& entity);

  GroupBase& GroupFor(const Query& query);

  void AddEntityIndex(std::unique_ptr<EntityIndex> index) { _indices.push_back(std::move(index)); }
  /// Throws when none has that name.
  const EntityIndex& GetEntityIndex(std::string_view name) const;

 protected:
  ContextBase(const ContextInfo& info, std::unique_ptr<GroupBase> everything);

  Entity& Create();
  Entity& Create(Owner owner);

  /// Makes the three functions below available for a kind that at most one entity carries.
  void DeclareUnique(int kind) { _kinds[kind].carriers = &GroupFor({.all = KindSet(kind)}); }
  const GroupBase& CarriersOf(int kind) const { return *_kinds[kind].carriers; }
  /// Throws unless exactly one entity carries the kind.
  Entity& CarrierOf(int kind) const;
  /// Throws when an entity already carries the kind.
  void RefuseSecond(int kind, const char* className, const char* entityProperty) const;

 private:
  friend class Entity;

  struct Ownership {
    Owner owner;
    Ref<Entity> entity;
  };

  /// What the context keeps for each component kind.
  struct Kind {
    std::vector<GroupBase*> groups;
    std::vector<Slot*> idleSlots;
    GroupBase* carriers = nullptr;
  };

  virtual std::unique_ptr<Entity> NewEntity() = 0;
  virtual std::unique_ptr<GroupBase> NewGroup(const Query& query) = 0;

  void Destroy(Entity& entity);
  void UpdateGroups(Entity& entity, int kind, const KindSet& before);
  Slot& TakeSlot(int kind);
  void ReturnSlot(int kind, Slot& slot);

  ContextInfo _info;
  std::vector<Kind> _kinds;
  std::vector<std::unique_ptr<Slot>> _slots;
  std::vector<std::unique_ptr<Entity>> _entities;
  std::vector<Entity*> _idleEntities;
  std::vector<std::unique_ptr<GroupBase>> _groups;
  GroupBase* _everything;
  std::vector<std::unique_ptr<EntityIndex>> _indices;
  std::vector<Ownership> _ownerships;
  int _nextCreationIndex = 0;
};

template <class E>
class Context : public ContextBase {
 public:
  explicit Context(const ContextInfo& info) : ContextBase(info, std::make_unique<Group<E>>(Query{})) {}

  Ref<E> CreateEntity() { return static_cast<E*>(&Create()); }
  /// An entity that the context's cleanup destroys once `owner` is gone: the place to register listeners.
  Ref<E> CreateEntity(Owner owner) { return static_cast<E*>(&Create(owner)); }

  /// Equal matchers share one group, which lives as long as the context.
  Group<E>& GetGroup(const Matcher<E>& matcher) { return static_cast<Group<E>&>(GroupFor(matcher.query())); }

 protected:
  const Group<E>& Carriers(int kind) const { return static_cast<const Group<E>&>(CarriersOf(kind)); }
  E& Carrier(int kind) const { return static_cast<E&>(CarrierOf(kind)); }

 private:
  std::unique_ptr<Entity> NewEntity() override { return std::make_unique<E>(); }
  std::unique_ptr<GroupBase> NewGroup(const Query& query) override {
    return std::make_unique<Group<E>>(query);
  }
};

}  // namespace toepoke::ecs

#include "engine/ecs/context.h"

#include <fmt/core.h>

namespace toepoke::ecs {

ContextBase::ContextBase(const ContextInfo& info, std::unique_ptr<GroupBase> everything)
    : _info(info), _kinds(info.totalComponents), _everything(everything.get()) {
  _groups.push_back(std::move(everything));
}

ContextBase::~ContextBase() {
  // Whatever a component's last reference takes down with it must find these handles empty.
  EndLifetime();
  for (const auto& entity : _entities) entity->EndLifetime();
}

void ContextBase::Reset() {
  for (GroupBase::Walk walk(*_everything); walk != nullptr; ++walk) walk.current()->Destroy();
  _nextCreationIndex = 0;
}

void ContextBase::DestroyOrphans() {
  for (std::size_t i = 0; i < _ownerships.size(); ++i) {
    const Ownership entry = _ownerships[i];
    if (!entry.owner.alive() && entry.entity) entry.entity->Destroy();
  }
  std::erase_if(_ownerships, [](const Ownership& entry) { return !entry.entity; });
}

void ContextBase::Release(Entity& entity) {
  if (--entity._retainCount == 0) _idleEntities.push_back(&entity);
}

GroupBase& ContextBase::GroupFor(const Query& query) {
  for (const auto& group : _groups) {
    if (group->_query == query) return *group;
  }
  GroupBase& group = *_groups.emplace_back(NewGroup(query));
  const KindSet watched = query.kinds();
  for (int kind = 0; kind < totalComponents(); ++kind) {
    if (watched.Contains(kind)) _kinds[kind].groups.push_back(&group);
  }
  for (GroupBase::Walk walk(*_everything); walk != nullptr; ++walk) {
    if (query.Matches(walk.current()->_kinds)) group.Insert(*walk.current());
  }
  return group;
}

const EntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
  for (const auto& index : _indices) {
    if (index->name() == name) return *index;
  }
  throw ModelError(fmt::format("The {} context has no index {}.", _info.name, name));
}

Entity& ContextBase::Create() {
  if (_idleEntities.empty()) {
    Entity& fresh = *_entities.emplace_back(NewEntity());
    fresh._context = this;
    fresh._slots.resize(totalComponents());
    _idleEntities.push_back(&fresh);
  }
  Entity& entity = *_idleEntities.back();
  _idleEntities.pop_back();
  if (!entity.alive()) entity.BeginLifetime();
  entity._creationIndex = _nextCreationIndex++;
  entity._isEnabled = true;
  Retain(entity);
  for (const auto& group : _groups) {
    if (group->_query.Matches(entity._kinds)) group->Insert(entity);
  }
  return entity;
}

Entity& ContextBase::Create(Owner owner) {
  Entity& entity = Create();
  _ownerships.push_back({owner, &entity});
  return entity;
}

Entity& ContextBase::CarrierOf(int kind) const {
  if (Entity* carrier = CarriersOf(kind).Single()) return *carrier;
  throw ModelError(
      fmt::format("Cannot read {}: no {} entity has it.", _info.componentNames[kind], _info.name));
}

void ContextBase::RefuseSecond(int kind, const char* className, const char* entityProperty) const {
  if (CarriersOf(kind).empty()) return;
  const char* name = _info.componentNames[kind];
  throw ModelError(
      fmt::format("Could not set {}!\n{} already has an entity with {}!", name, _info.name, className),
      fmt::format(
          "You should check if the context already has a {} before setting it or use context.Replace{}().",
          entityProperty, name));
}

void ContextBase::Destroy(Entity& entity) {
  entity._isEnabled = false;
  entity.EndLifetime();
  const KindSet before = std::exchange(entity._kinds, {});
  for (const auto& group : _groups) {
    if (!group->empty() && group->_query.Matches(before)) group->Erase(entity);
  }
  for (int kind = 0; kind < totalComponents(); ++kind) {
    if (before.Contains(kind)) entity.ReturnSlot(kind);
  }
  Release(entity);
}

void ContextBase::UpdateGroups(Entity& entity, int kind, const KindSet& before) {
  for (GroupBase* group : _kinds[kind].groups) {
    const bool wasMember = group->_query.Matches(before);
    const bool isMember = group->_query.Matches(entity._kinds);
    if (isMember && !wasMember) {
      group->Insert(entity);
    } else if (wasMember && !isMember) {
      group->Erase(entity);
    } else if (isMember && entity.HasComponent(kind)) {
      group->Notify(entity, GroupEvent::Added);
    }
  }
}

Slot& ContextBase::TakeSlot(int kind) {
  std::vector<Slot*>& idle = _kinds[kind].idleSlots;
  if (idle.empty()) return *_slots.emplace_back(_info.slotFactories[kind]());
  Slot& slot = *idle.back();
  idle.pop_back();
  return slot;
}

void ContextBase::ReturnSlot(int kind, Slot& slot) {
  slot.Clear();
  _kinds[kind].idleSlots.push_back(&slot);
}

}  // namespace toepoke::ecs

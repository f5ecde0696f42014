#include "engine/ecs/entity.h"

#include <fmt/core.h>

#include "engine/ecs/context.h"

namespace toepoke::ecs {

void Entity::Destroy() {
  if (_isEnabled) _context->Destroy(*this);
}

std::string Entity::Describe() const {
  std::string kinds;
  for (int kind = 0; kind < _context->totalComponents(); ++kind) {
    if (!HasComponent(kind)) continue;
    if (!kinds.empty()) kinds += ", ";
    kinds += _context->info().componentNames[kind];
  }
  return fmt::format("{} entity {} ({})", _context->info().name, _creationIndex,
                     _isEnabled ? kinds : "destroyed");
}

void Entity::Remove(int kind) {
  if (!HasComponent(kind)) Fail("remove", kind, "does not have it");
  const KindSet before = _kinds;
  _kinds.Erase(kind);
  _context->UpdateGroups(*this, kind, before);
  ReturnSlot(kind);
}

void Entity::SetFlag(int kind, bool value) {
  if (value == HasComponent(kind)) return;
  if (value) {
    RequireEnabled(kind);
    Written(kind);
  } else {
    Remove(kind);
  }
}

Slot& Entity::SlotAt(int kind) const {
  if (!HasComponent(kind)) Fail("read", kind, "does not have it");
  return *_slots[kind];
}

Slot& Entity::ProvideSlot(int kind) {
  RequireEnabled(kind);
  if (!_slots[kind]) _slots[kind] = &_context->TakeSlot(kind);
  return *_slots[kind];
}

void Entity::ReturnSlot(int kind) {
  if (Slot* slot = std::exchange(_slots[kind], nullptr)) _context->ReturnSlot(kind, *slot);
}

void Entity::Written(int kind) {
  const KindSet before = _kinds;
  _kinds.Insert(kind);
  _context->UpdateGroups(*this, kind, before);
}

void Entity::RequireAbsent(int kind) const {
  if (HasComponent(kind)) Fail("add", kind, "already has it");
}

void Entity::RequireEnabled(int kind) const {
  if (!_isEnabled) Fail("write", kind, "is gone");
}

void Entity::Fail(const char* action, int kind, const char* reason) const {
  throw ModelError(
      fmt::format("Cannot {} {}: {} {}.", action, _context->info().componentNames[kind], Describe(), reason));
}

}  // namespace toepoke::ecs

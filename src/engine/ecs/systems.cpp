#include "engine/ecs/systems.h"

#include <algorithm>

#include "engine/core/log.h"

namespace toepoke::ecs {

System& Feature::Adopt(std::unique_ptr<System> system) { return *_systems.emplace_back(std::move(system)); }

void Feature::RunAll(void (System::*hook)()) {
  // A system that fails must not keep the later ones, or the cleanup of requests, from running.
  for (const auto& system : _systems) {
    try {
      (*system.*hook)();
    } catch (...) {
      Log::Exception(std::current_exception(), *system);
    }
  }
}

Collector::~Collector() {
  if (!_context) return;
  for (GroupBase* group : _groups) group->Ignore(*this);
  Release(_gathered);
}

void Collector::Watch(const Query& query, GroupEvent event) {
  _groups.emplace_back(&_context->GroupFor(query))->Observe(*this, event);
}

void Collector::isActive(bool value) {
  _isActive = value;
  if (!value) Release(_gathered);
}

const std::vector<Entity*>& Collector::Take() {
  _taken.assign(_gathered.begin(), _gathered.end());
  _gathered.clear();
  return _taken;
}

void Collector::OnGroupEvent(Entity& entity, GroupEvent) {
  if (!_isActive || std::find(_gathered.begin(), _gathered.end(), &entity) != _gathered.end()) return;
  _context->Retain(entity);
  _gathered.push_back(&entity);
}

void Collector::Release(std::vector<Entity*>& entities) {
  for (Entity* entity : entities) _context->Release(*entity);
  entities.clear();
}

}  // namespace toepoke::ecs

#pragma once

#include "framework/actors/game_object_entity.h"

namespace toepoke {

/// Gives a pickup's entity its worth.
class AddResourceComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  Resource resource;

  void OnEntityCreated(Contexts&, GameEntity& entity) override {
    _entity = entity;
    entity.AddResource(resource);
  }
  /// Passes a changed `resource` on to the entity.
  void ChangeResourceValue() {
    if (_entity) _entity->ReplaceResource(resource);
  }

 private:
  Ref<GameEntity> _entity;
};

}  // namespace toepoke

#pragma once

#include "engine/scene/behaviour.h"
#include "model/actor.h"
#include "model/contexts.h"

namespace toepoke {

/// For what a level has exactly one of, and whose entity has to exist as soon as its object wakes. The entity
/// goes with the object.
class LandmarkEntity : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _game = &contexts.game; }
  void OnDestroy() override {
    if (_entity) _entity->Destroy();
  }

 protected:
  /// Takes `existing` over, or else makes an entity, and gives it this object's actor and position.
  GameEntity& Claim(Ref<GameEntity> existing) {
    _entity = existing ? existing : _game->CreateEntity();
    _entity->ReplaceActor(GetComponent<IActor>());
    _entity->ReplacePosition(transform().position());
    return *_entity;
  }

  GameContext* _game = nullptr;

 private:
  Ref<GameEntity> _entity;
};

}  // namespace toepoke

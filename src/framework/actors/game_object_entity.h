#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/actors/actor_behaviour.h"
#include "model/contexts.h"

namespace toepoke {

/// A component that fills the entity of the `GameObjectEntity` on its object or above it.
class IGameObjectEntityProcessor {
 public:
  virtual ~IGameObjectEntityProcessor() = default;

  virtual void OnEntityCreated(Contexts& contexts, GameEntity& entity) = 0;
  /// Not called when the entity was destroyed before its object.
  virtual void OnEntityDestroyed(Contexts& /*contexts*/, GameEntity& /*entity*/) {}
};

/// Gives its object a game entity from its start, or from when a pool hands it out, until it is destroyed or
/// goes back to the pool. Flagging the entity for destruction destroys the object.
class GameObjectEntity : public Behaviour, public IGameDestroyListener {
 public:
  Ref<GameEntity> entity() const { return _entity; }

  void Init(Contexts& contexts) { _contexts = &contexts; }
  static constexpr auto kInjectionMethod = &GameObjectEntity::Init;

  void Start() override { CreateEntity(); }
  void OnMessage(std::string_view message) override;
  void OnDestroy() override { DestroyEntity(); }
  void OnDestroy(GameEntity& entity) override;
  void DestroyPooled() { DestroyEntity(); }

 private:
  void CreateEntity();
  void DestroyEntity();

  Contexts* _contexts = nullptr;
  Ref<GameEntity> _entity;
  std::vector<Ref<IGameObjectEntityProcessor>> _interfaces;
};

/// Gives the entity the object's actor and its position.
class AddActorComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

/// Hands a component of its object to the entity of the nearest actor above, if there is one by its start.
class ActorLink : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void Awake() override { _actor = GetComponentInParent<IActor>(); }
  void Start() override;

 private:
  virtual void Link(GameEntity& entity) = 0;

  Contexts* _contexts = nullptr;
  Ref<IActor> _actor;
};

class AddAnimatorComponent : public ActorLink {
  void Link(GameEntity& entity) override;
};

class AddRendererComponent : public ActorLink {
  void Link(GameEntity& entity) override;
};

/// Adds what every object with an entity has: an actor, a `GameObjectEntity` and an `AddActorComponent`.
/// Call it before adding other processors.
GameObjectEntity& MakeActor(GameObject& object);

}  // namespace toepoke

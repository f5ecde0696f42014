#pragma once

#include "engine/ecs/systems.h"
#include "model/contexts.h"

// The bases of the game's systems, which all keep the contexts.
namespace toepoke {

/// A derived system takes the constructor over with `using ContextSystem::ContextSystem;`.
class ContextSystem : public ecs::System {
 public:
  explicit ContextSystem(Contexts& contexts) : _contexts(contexts) {}

 protected:
  Contexts& _contexts;
};

template <class E, auto kContext>
class ContextReactiveSystem : public ecs::ReactiveSystem<E> {
 protected:
  ContextReactiveSystem(Contexts& contexts, const ecs::Trigger<E>& trigger)
      : ContextReactiveSystem(contexts, {trigger}) {}
  ContextReactiveSystem(Contexts& contexts, std::initializer_list<ecs::Trigger<E>> triggers)
      : ecs::ReactiveSystem<E>(contexts.*kContext, triggers), _contexts(contexts) {}

  Contexts& _contexts;
};

using GameReactiveSystem = ContextReactiveSystem<GameEntity, &Contexts::game>;
using InputReactiveSystem = ContextReactiveSystem<InputEntity, &Contexts::input>;
using MetaReactiveSystem = ContextReactiveSystem<MetaEntity, &Contexts::meta>;

}  // namespace toepoke

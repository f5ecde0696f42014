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
  using Entity = E;

  ContextReactiveSystem(Contexts& contexts, const ecs::Trigger<E>& trigger)
      : ContextReactiveSystem(contexts, {trigger}) {}
  ContextReactiveSystem(Contexts& contexts, std::initializer_list<ecs::Trigger<E>> triggers)
      : ecs::ReactiveSystem<E>(contexts.*kContext, triggers), _contexts(contexts) {}

  Contexts& _contexts;
};

using GameReactiveSystem = ContextReactiveSystem<GameEntity, &Contexts::game>;
using InputReactiveSystem = ContextReactiveSystem<InputEntity, &Contexts::input>;
using MetaReactiveSystem = ContextReactiveSystem<MetaEntity, &Contexts::meta>;

/// For a rule that is one statement: runs `Action` once in each step in which a kind was added or replaced,
/// also if its entity is gone by then. `Base` is one of the three aliases above.
template <class Base, const auto& kMatcher, void (*Action)(Contexts&)>
class WhenAdded final : public Base {
 public:
  explicit WhenAdded(Contexts& contexts) : Base(contexts, kMatcher) {}

 private:
  bool Filter(const typename Base::Entity&) override { return true; }
  void Execute(const typename Base::Entities&) override { Action(this->_contexts); }
};

}  // namespace toepoke

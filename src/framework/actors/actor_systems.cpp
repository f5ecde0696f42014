/*
 * Ties entities to the pooled objects that show them, and smooths their movement. The fixed-step
 * systems turn prefabs into actors, record the current and previous pose in snapshots, and give
 * the objects of destroyed entities back to the pool. The variable-step systems blend the two
 * halves of a snapshot into an interpolated pose. The render systems then hand that pose to the
 * actor, or the plain one where there is no interpolated pose.
 */
#include "framework/actors/actor_systems.h"

#include "framework/boot/frame_timer.h"
#include "framework/common/component_cache.h"
#include "framework/pools/object_pool.h"
#include "model/actor.h"

namespace toepoke {
namespace {

class InstantiateActorSystem : public GameReactiveSystem {
 public:
  explicit InstantiateActorSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Prefab) {}
  void Inject(IObjectPoolService& pool, ComponentCache& cache) {
    _pool = &pool;
    _cache = &cache;
  }

 private:
  void Execute(const Entities& entities) override {
    for (GameEntity* entity : entities) {
      const Ref<GameObject> object = _pool->Create(entity->prefab().value);
      // Without an object, or without an `IActor` on it, the entity simply goes on with no actor.
      if (const auto actor = object ? _cache->GetComponent<IActor>(*object) : nullptr) {
        entity->AddActor(actor);
      }
      // Taken off even when nothing was created, so a prefab that fails is not tried again.
      entity->RemovePrefab();
    }
  }

  IObjectPoolService* _pool = nullptr;
  ComponentCache* _cache = nullptr;
};

// Gives back the objects of entities that carry all three components; a destroyed entity without
// `DestroyedAutomatically` keeps its object as far as this system goes. The entity itself is left
// alone.
class DestroyActorSystem : public GameReactiveSystem {
 public:
  explicit DestroyActorSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Actor, GameMatcher::Destroy,
                                                        GameMatcher::DestroyedAutomatically)) {}
  void Inject(IObjectPoolService& pool) { _pool = &pool; }

 private:
  void Execute(const Entities& entities) override {
    for (GameEntity* entity : entities) {
      // Returning one object can take the entity of another beneath it along.
      if (!entity->hasActor()) continue;
      if (const auto actor = entity->actor().instance) _pool->Destroy(actor->GetTransform().gameObject());
    }
  }

  IObjectPoolService* _pool = nullptr;
};

class UpdatePositionSnapshotSystem : public GameReactiveSystem {
 public:
  explicit UpdatePositionSnapshotSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Position) {}

 private:
  bool Filter(const GameEntity& entity) override {
    // An entity that has lost its velocity still passes while it has a snapshot, so that `Execute`
    // can take the snapshot away.
    return entity.hasPosition() && (entity.hasVelocity() || entity.hasPositionSnapshot());
  }
  void Execute(const Entities& entities) override {
    for (GameEntity* entity : entities) {
      if (!entity->hasVelocity()) {
        entity->RemovePositionSnapshot();
        continue;
      }
      // At rest both halves are the same, so that nothing lags.
      const PositionSnapshot current{entity->position().value};
      // The limit is on the squared length, so it stands for a speed of 0.00001. A first snapshot
      // also counts as resting, because there is no earlier position to blend from.
      const bool moves = entity->hasPositionSnapshot() && SqrLength(entity->velocity().value) >= 1e-10f;
      // The old current half becomes the previous one: a snapshot at 1 whose entity is now at 1.5
      // holds 1.5 and 1.
      entity->ReplacePositionSnapshot(current, moves ? entity->positionSnapshot().current : current);
    }
  }
};

// Unlike positions, rotations get a snapshot with or without a velocity, and it is not removed
// here.
class UpdateRotationSnapshotSystem : public GameReactiveSystem {
 public:
  explicit UpdateRotationSnapshotSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Rotation) {}

 private:
  void Execute(const Entities& entities) override {
    for (GameEntity* entity : entities) {
      const RotationSnapshot current{entity->rotation().value};
      // The first time both halves are equal, so any blend of them gives the rotation itself.
      entity->ReplaceRotationSnapshot(
          current, entity->hasRotationSnapshot() ? entity->rotationSnapshot().current : current);
    }
  }
};

// Holds what both blending systems share. The timer is null until `Inject`, which has to come
// before the first `Execute`.
class InterpolationSystem : public ecs::System {
 public:
  void Inject(FrameTimer& frameTimer) { _frameTimer = &frameTimer; }

 protected:
  explicit InterpolationSystem(ecs::Group<GameEntity>& group) : _group(group) {}

  ecs::Group<GameEntity>& _group;
  FrameTimer* _frameTimer = nullptr;
};

class InterpolatePositionSystem : public InterpolationSystem {
 public:
  explicit InterpolatePositionSystem(Contexts& contexts)
      : InterpolationSystem(contexts.game.GetGroup(GameMatcher::PositionSnapshot)) {}

  void Execute() override {
    for (GameEntity* entity : _group) {
      const auto& [current, previous] = entity->positionSnapshot();
      // The blend runs from previous to current: between 2 and 4, a factor of 0.25 gives 2.5 and a
      // factor of 0 gives 2.
      entity->ReplaceInterpolatedPosition(
          Lerp(previous.position, current.position, _frameTimer->BlendFactor));
    }
  }
};

class InterpolateRotationSystem : public InterpolationSystem {
 public:
  explicit InterpolateRotationSystem(Contexts& contexts)
      : InterpolationSystem(contexts.game.GetGroup(GameMatcher::RotationSnapshot)) {}

  void Execute() override {
    for (GameEntity* entity : _group) {
      const auto& [current, previous] = entity->rotationSnapshot();
      entity->ReplaceInterpolatedRotation(
          Nlerp(previous.rotation, current.rotation, _frameTimer->BlendFactor));
    }
  }
};

/// Empty when physics moves the object instead.
Ref<IActor> ActorToMove(const GameEntity& entity) {
  // The actor component can itself hold an empty reference, so callers test the result in either
  // case.
  return entity.hasActor() && !entity.hasRigidBody() ? entity.actor().instance : nullptr;
}

}  // namespace

// Destruction is added last, so that an actor made earlier in a pass is already there for it.
ActorFixedStepSystems::ActorFixedStepSystems(Contexts& contexts) {
  Add<InstantiateActorSystem>(contexts);
  Add<UpdatePositionSnapshotSystem>(contexts);
  Add<UpdateRotationSnapshotSystem>(contexts);
  Add<DestroyActorSystem>(contexts);
}

// Neither system reads what the other writes, so their order is free.
ActorVariableStepSystems::ActorVariableStepSystems(Contexts& contexts) {
  Add<InterpolatePositionSystem>(contexts);
  Add<InterpolateRotationSystem>(contexts);
}

// Listens to both positions, so that entities without a velocity, which get no snapshot, still
// reach their actors through the plain one.
RenderPositionSystem::RenderPositionSystem(Contexts& contexts)
    : GameReactiveSystem(contexts,
                         GameMatcher::AnyOf(GameMatcher::Position, GameMatcher::InterpolatedPosition)) {}

void RenderPositionSystem::Execute(const Entities& entities) {
  for (GameEntity* entity : entities) {
    if (const auto actor = ActorToMove(*entity)) {
      actor->SetPosition(entity->hasInterpolatedPosition() ? entity->interpolatedPosition().value
                                                           : entity->position().value);
    }
  }
}

RenderRotationSystem::RenderRotationSystem(Contexts& contexts)
    : GameReactiveSystem(contexts,
                         GameMatcher::AnyOf(GameMatcher::Rotation, GameMatcher::InterpolatedRotation)) {}

void RenderRotationSystem::Execute(const Entities& entities) {
  for (GameEntity* entity : entities) {
    if (const auto actor = ActorToMove(*entity)) {
      actor->SetRotation(entity->hasInterpolatedRotation() ? entity->interpolatedRotation().value
                                                           : entity->rotation().value);
    }
  }
}

}  // namespace toepoke

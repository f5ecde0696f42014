#pragma once

#include "engine/animation/animator.h"
#include "engine/behaviour_tree/behaviour_tree.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/game_object_entity.h"
#include "opponents/ragdoll/ragdoll_get_up.h"

namespace toepoke {

using SharedObject = bt::Shared<Ref<GameObject>>;

/// A task of an opponent's tree, with the parts of him that tasks work on.
template <class Kind>
class OpponentTask : public Kind {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 protected:
  void OnAwake() override {
    const GameObject& opponent = this->gameObject();
    _goEntity = opponent.GetComponent<GameObjectEntity>();
    _animator = opponent.GetComponent<Animator>();
    _rigidbody = opponent.GetComponent<Rigidbody>();
    _ragdoll = opponent.GetComponent<IRagdoll>();
    _ragdollGetUp = opponent.GetComponent<RagdollGetUp>();
  }

  GameEntity& entity() const { return *_goEntity->entity(); }
  Vec3 position() const { return this->transform().position(); }

  Contexts* _contexts = nullptr;
  Ref<GameObjectEntity> _goEntity;
  Ref<Animator> _animator;
  Ref<Rigidbody> _rigidbody;
  Ref<IRagdoll> _ragdoll;
  Ref<RagdollGetUp> _ragdollGetUp;
};

using OpponentAction = OpponentTask<bt::Node>;
using OpponentCondition = OpponentTask<bt::Condition>;

/// Questions about the match and the opponent, and the setters of his flags.
void AddStatusTasks(bt::TaskCatalogue& tasks);
/// Patrolling, sliding, diving and getting up.
void AddBodyTasks(bt::TaskCatalogue& tasks);
/// Reading shots and keeping position in front of the goal.
void AddGoalkeeperTasks(bt::TaskCatalogue& tasks);

}  // namespace toepoke

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/restorable.h"

namespace toepoke {

class Animator;
class Rigidbody;

class IRagdoll {
 public:
  virtual ~IRagdoll() = default;
  /// True goes limp, false hands the limbs back to the animator.
  virtual void DoRagdoll(bool on) = 0;
};

/// Gives the entity the `IRagdoll` of the same object.
class AddRagdollComponent : public Component, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

/// What every kind of ragdoll is made of: a main body that moves while he stands, and limbs that fall.
class RagdollBodies : public Behaviour {
 public:
  /// The hips.
  Ref<Transform> ragdollRoot;

  Ref<Rigidbody> MainRigidbody() const { return _mainRigidbody; }

 protected:
  void Awake() override;
  /// Passes the main body's velocity to the limbs, and swaps the animator for gravity or back.
  void SwitchGravity(bool on);
  /// Back to where he was created, at rest.
  void RestoreBasePose();
  void StopBodies();

  Ref<Rigidbody> _mainRigidbody;
  std::vector<Ref<Rigidbody>> _rigidBodies;
  Ref<Animator> _animator;

 private:
  Vec3 _basePosition{0};
  Quat _baseRotation = kNoRotation;
  Vec3 _baseRagdollRootPosition{0};
  Quat _baseRagdoolRootRotation = kNoRotation;
};

/// A ragdoll that stays down until the level restarts.
class Ragdoll : public RagdollBodies, public IRagdoll, public IRestorable {
 public:
  void DoRagdoll(bool on) override { SwitchGravity(on); }
  void RestorePosition() override;
  void BreakObject() { DoRagdoll(true); }

 private:
  void Awake() override;
};

}  // namespace toepoke

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/restorable.h"

namespace toepoke {

/// A prop that is one solid box until it is broken into the rigid bodies beneath it.
class BreakableBehaviour : public Behaviour, public IRestorable {
 public:
  /// Every piece is pushed by the force `dir`, applied at a point of the world.
  void Break(Vec3 dir, Vec3 contactPos);
  /// Puts the pieces back together, wherever its own body has come to lie.
  void RestorePosition() override;

 private:
  struct Part {
    Ref<Rigidbody> body;
    Vec3 basePosition;
    Quat baseRotation;
  };

  void Awake() override;
  void SetWhole(bool isWhole);

  Ref<Collider> _boxCollider;
  Ref<Rigidbody> _rigidbody;
  std::vector<Part> _parts;
};

class AddBreakableComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

}  // namespace toepoke

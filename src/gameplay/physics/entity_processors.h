#pragma once

#include <vector>

#include "framework/actors/game_object_entity.h"
#include "gameplay/restorable.h"

namespace toepoke {

/// Moves a whole object to another layer.
class LayerController : public Behaviour, public IRestorable {
 public:
  void Start() override;

  /// Reaches everything that was under the object when it started.
  void ChangeLayer(int newLayer);
  /// Puts the object alone back on its first layer.
  void RestorePosition() override { gameObject().layer(_defaultLayer); }

 private:
  int _defaultLayer = 0;
  std::vector<Ref<Transform>> _childs;
};

/// `root` and everything under it, active or not.
std::vector<Ref<Transform>> TransformsUnder(Transform& root);
/// Skips those that are gone.
void SetLayerOf(const std::vector<Ref<Transform>>& transforms, int layer);

class AddRigidBodyComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

class AddLayerControllerComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

class AddDefenderComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.isDefender(true); }
};

/// Offers its object's collider as the entity's main one.
class AddColliderComponent : public ActorLink {
  void Link(GameEntity& entity) override;
};

}  // namespace toepoke

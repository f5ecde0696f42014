#pragma once

#include <vector>

#include "framework/actors/game_object_entity.h"

// The components of the weapon's template, and its pickup.
namespace toepoke {

class IObjectPoolService;

class AddRotatingWeaponComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
};

/// For a weapon without a `GameObjectEntity`: makes the entity itself, with its object's collider.
class AddRotatingWeaponEntity : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void Awake() override;
  void OnDestroy() override;

  Contexts* _contexts = nullptr;
  Ref<GameEntity> _entity;
};

/// Adds blades until there are as many as the entity's count, and spreads them evenly. It removes none.
class RotatingWeaponCountListener : public Behaviour,
                                    public IGameObjectEntityProcessor,
                                    public ICountListener {
 public:
  /// The first blade, which must be the root of a template.
  Ref<GameObject> weaponObject;

  void Inject(IObjectPoolService& objectPool) { _objectPool = &objectPool; }
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
  void OnCount(GameEntity& entity, int value) override;
  void RefreshWeaponsRotations();

 private:
  std::vector<Ref<GameObject>> _weaponDuplicates;
  IObjectPoolService* _objectPool = nullptr;
};

class SizeListener : public Behaviour, public IGameObjectEntityProcessor, public ISizeListener {
 public:
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
  void OnSize(GameEntity&, float value) override { transform().localScale(value); }
};

/// Reports every opponent whom its blade touches.
class RotatingWeaponCollisionDetector : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Contexts* _contexts = nullptr;
};

class DetachFromParent : public Behaviour {
  void Awake() override { transform().SetParent(nullptr); }
};

/// Arms the ball that runs through it. It shows only on the levels that the remote configuration lists.
class RotatingWeaponPickupTrigger : public Behaviour, public IAnyRestoreGameplayRequestListener {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

  void SetLevelStartVisibility();
  bool ShowOnCurrentLevel() const;
  void OnTriggerEnter(Collider& other) override;
  void OnAnyRestoreGameplayRequest(GameEntity&) override { SetLevelStartVisibility(); }

 private:
  void Start() override;

  Contexts* _contexts = nullptr;
};

}  // namespace toepoke

#pragma once

#include "framework/actors/game_object_entity.h"

namespace toepoke {

class Animator;
class ParticleSystem;

class AddCollectibleComponent : public Behaviour, public IGameObjectEntityProcessor {
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.isCollectible(true); }
};

class AddMagnetizeComponent : public Behaviour, public IGameObjectEntityProcessor {
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.isMagnetize(true); }
};

/// The base of what shows a pickup being collected.
class CollectedView : public Behaviour, public IGameObjectEntityProcessor, public ICollectedListener {
  void OnEntityCreated(Contexts&, GameEntity& entity) final { entity.AddCollectedListener(this); }
};

/// Shrinks its object away in a burst of particles, and destroys it after `duration` seconds.
class PickupAnimationView : public CollectedView {
 public:
  /// Optional.
  Ref<ParticleSystem> particleSystem;
  float duration = 1;

  void OnCollected(GameEntity&) override;
};

/// Opens a chest, and destroys its object after `duration` seconds.
class ChestPickupAnimationView : public CollectedView {
 public:
  Ref<Animator> chestAnimator;
  float duration = 4;

  void OnCollected(GameEntity&) override;
};

class ActivateIfAdditionalCoinsOnLevelsEnabled : public Behaviour {
  void Awake() override;
};

}  // namespace toepoke

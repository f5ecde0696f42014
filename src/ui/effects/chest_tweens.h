#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace toepoke {

class ParticleSystem;

/// A reward chest's wobble while it waits to be opened.
class SagaMapChestTween : public Behaviour {
 public:
  float startDelay = 0;
  float scaleValue = 0.1f;
  float moveValue = 0.5f;
  float time = 1;

  void PlayChestIdleTween();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 _baseLocalPos{0};
  Quat _baseLocalRot = kNoRotation;
  Vec3 _baseLocalScale{1};
};

/// The opening: the chest bounces, squashes and stretches, its lid swings open with smoke and coins, and rays
/// spin behind it. It plays each time its object is enabled.
class SagaMapChestOpenningTween : public Behaviour {
 public:
  Ref<Transform> hinge;
  /// Every length is a multiple of it.
  float timeFactor = 1;
  float yMovementAmplitude = 0.2f;
  Ref<Transform> RayContainer, Rays1, Rays2;
  Ref<ParticleSystem> smokeFX, coinFX;
  std::function<void()> onOpenAnimCompleted;
  bool skipAnimation = false;

  void PlayChestOpenningTween();

 private:
  void OnEnable() override { PlayChestOpenningTween(); }
};

}  // namespace toepoke

#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

// A reward chest on a platform: it wobbles while it waits, and bursts open with light and coins.
namespace toepoke {

class ParticleSystem;

/// Breathes, bobs and sways without end, from the pose it woke in.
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

/// Each time it is enabled: two bounces, a stretch, the lid swinging open, and rays that spin and fade.
class SagaMapChestOpenningTween : public Behaviour {
 public:
  Ref<Transform> hinge;
  float timeFactor = 1;
  float yMovementAmplitude = 0.2f;
  Ref<Transform> RayContainer;
  Ref<Transform> Rays1;
  Ref<Transform> Rays2;
  /// Both optional.
  Ref<ParticleSystem> smokeFX;
  Ref<ParticleSystem> coinFX;
  std::function<void()> onOpenAnimCompleted;
  bool skipAnimation = false;

  Tween PlayChestOpenningTween();

 private:
  void OnEnable() override { PlayChestOpenningTween(); }
  Tween Up(float seconds, Ease ease);
  Tween Down(float seconds, Ease ease);
};

}  // namespace toepoke

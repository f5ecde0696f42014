#pragma once

#include "framework/pools/object_pool.h"

namespace toepoke {

class ParticleSystem;

/// A behaviour that gives its own object back to the pool.
class SelfDespawning : public Behaviour {
 public:
  void Inject(IObjectPoolService& pool) { _objectPoolService = &pool; }

 protected:
  /// Called off when the object is deactivated first, so that its next user keeps it.
  void DespawnIn(float seconds);

 private:
  void OnDisable() override { CancelInvokes(); }

  IObjectPoolService* _objectPoolService = nullptr;
};

class DespawnAfer : public SelfDespawning {
 public:
  float delay = 1;

 private:
  void OnEnable() override { DespawnIn(delay); }
};

class ParticleSystemPooled : public SelfDespawning {
 public:
  Ref<ParticleSystem> particleSystemCached;

  void Play(float duration);

 private:
  void Awake() override;
};

class FadeParticles : public Behaviour {
 public:
  float fadeTime = 1;
  float startDelay = 0;

  /// Stops emitting and fades the live particles to nothing.
  void FadeOut();

 private:
  Routine Fade();
};

}  // namespace toepoke

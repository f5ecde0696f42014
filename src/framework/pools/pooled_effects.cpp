/*
 * Times how long effects live: one part returns an object to its pool after a delay, the other
 * fades live particles away frame by frame.
 */
#include "framework/pools/pooled_effects.h"

#include "engine/particles/particle_system.h"

namespace toepoke {

void SelfDespawning::DespawnIn(float seconds) {
  Invoke(seconds, [this] { _objectPoolService->Destroy(gameObject()); });
}

void ParticleSystemPooled::Play(float duration) {
  particleSystemCached->Play();
  DespawnIn(duration);
}

void ParticleSystemPooled::Awake() { particleSystemCached = GetComponent<ParticleSystem>(); }

void FadeParticles::FadeOut() {
  if (!gameObject().activeInHierarchy()) return;
  GetComponent<ParticleSystem>()->Stop();
  StartRoutine(Fade());
}

Routine FadeParticles::Fade() {
  co_await Seconds(startDelay);
  const Ref<ParticleSystem> effect = GetComponent<ParticleSystem>();
  const float end = Time::time() + fadeTime;
  for (float shown = 1; shown > 0;) {
    const float left = InverseLerp(end, end - fadeTime, Time::time());
    // Scaling by the ratio to the last frame preserves each particle's own alpha: shares of 1, 0.5
    // and 0.25 multiply it by 0.5 twice. The loop ends at 0, before that could become the divisor.
    for (Particle& particle : effect->particles()) particle.startColor.a *= left / shown;
    shown = left;
    co_await NextFrame();
  }
}

}  // namespace toepoke

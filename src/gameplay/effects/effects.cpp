/*
 * Drives small scene effects: flashes after a goal, a trail under the ball, fog materials, and
 * particles while time stands still. The flashes are a chain of delayed calls, each scheduling the
 * next until the count runs out or the game-over state is left.
 */
#include "gameplay/effects/effects.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/flow/game_state_service.h"

namespace toepoke {

void FlashesBehaviour::Awake() {
  flashes = GetComponentsInChildren<ParticleSystem>();
  GameStateService::OnGameEnded().Add(this, [this](GameResult result) {
    if (result == GameResult::Scored) PlayFlashes();
  });
  GameStateService::OnGameStateChanged().Add(this, [this](GameState previous, GameState) {
    if (previous == GameState::GameOver) CancelInvokes();
  });
}

void FlashesBehaviour::PlayFlashes() {
  if (flashes.empty()) return;
  // Eight flashes at most 0.15 seconds apart, so the volley lasts about 1.2 seconds at the
  // longest.
  _flashesCount = 8;
  _flashesMaxDelay = 0.15f;
  PlayFlashSoon();
}

void FlashesBehaviour::PlayFlashSoon() {
  Invoke(Random::Range(0.f, _flashesMaxDelay), [this] { PlayFlash(); });
}

void FlashesBehaviour::PlayFlash() {
  flashes[Random::Range(0, static_cast<int>(flashes.size()))]->Play();
  if (--_flashesCount > 0) PlayFlashSoon();
}

void GrassTrailBehaviour::Awake() {
  _parent = transform().parent();
  // The radius is in local units, hence the scale: radius 0.5 at scale 2 gives 0.95, just inside
  // the surface.
  _offset = GetComponentInParent<SphereCollider>()->radius() * _parent->localScale().x * 0.95f;
  _rotation = transform().rotation();
}

void GrassTrailBehaviour::LateUpdate() {
  // Rewritten in world space each frame, or the parent's roll would carry the object round.
  transform().SetPositionAndRotation(_parent->position() - kUp * _offset, _rotation);
}

void FogMaterialController::Start() {
  for (const std::shared_ptr<Material>& material : fogMaterials) {
    material->color = _fogConfig->color;
    material->SetFloat("_FogStartHeight", _fogConfig->fogStart);
    material->SetFloat("_FogFadeHeight", _fogConfig->fogHeight);
  }
}

void UnscaledTimeParticle::Update() {
  if (Time::timeScale() >= 0.01f) return;
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
    if (system) system->Simulate(Time::unscaledDeltaTime());
  }
}

void AnimationSpeedSetter::Start() { GetComponent<Animator>()->speed = animationSpeed; }

}  // namespace toepoke

/*
 * Shows the fever state on scene objects. The progress bar polls the timer each frame, while the
 * particles, the camera shake and the switched objects register as listeners on meta entities at
 * injection. Burning is driven from outside through ChangeState, and works on the materials
 * gathered when the entity was created.
 */
#include "gameplay/fever/fever_views.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "gameplay/cameras/camera_shake.h"
#include "gameplay/fever/fever_config.h"

namespace toepoke {
namespace {

/// The share of the way to its true value that the bar goes in a frame.
constexpr float kBarCatchUp = 0.7f;
constexpr int kBurnProperty = PropertyToId("_Desaturate");

}  // namespace

void FeverProgressBar::Inject(Contexts& contexts, FeverConfig& config) {
  _contexts = &contexts;
  _config = &config;
}

void FeverProgressBar::Update() {
  const MetaContext& meta = _contexts->meta;
  if (!meta.isFever()) return;
  float& fill = GetComponent<ui::Image>()->fillAmount;
  // Halfway through fever the target is 0.5: a full bar goes to 1 - 0.5 * 0.7 = 0.65, then to
  // 0.545 in the next frame.
  fill = Lerp(fill, InverseLerp(0, _config->feverDuration, meta.feverTimer().value), kBarCatchUp);
}

void FeverParticle::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyFeverStageListener(*this);
}

void FeverParticle::OnAnyFeverStage(MetaEntity&, int stage) {
  for (const ParticleTreshold& treshold : tresholds) {
    // Only an exact match plays, so a higher stage replaces the particles of a lower one instead
    // of adding to them.
    treshold.stage == stage ? treshold.particleSystem->Play() : treshold.particleSystem->Stop();
  }
}

void FeverParticle::Start() {
  const MetaContext& meta = _contexts->meta;
  // The listener hears only later changes, so the stage already reached is applied by hand.
  if (meta.hasFeverStage()) OnAnyFeverStage(*meta.feverStageEntity(), meta.feverStage().value);
}

void EnableOnFever::Inject(Contexts& contexts) {
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(*this);
  listener->AddAnyFeverListener(*this);
  listener->AddAnyFeverRemovedListener(*this);
}

void CameraShakeOnFever::OnAnyFever(MetaEntity&) { GetComponent<VistarigShakerExtension>()->StartShake(); }

void BurnBehaviour::ChangeState(bool isBurnt) {
  // A burn may still be waiting out its delay or running. Left alive, it would go on writing its
  // share after a restore had set 0.
  KillTweens(this);
  if (isBurnt) {
    TweenProgress(this, burnTime, [this](float share) { ShowBurn(share); }).Delay(burnDelay);
  } else {
    ShowBurn(0);
  }
  // The obstacle, the particles and the listed objects switch at once, without waiting for
  // `burnDelay`.
  if (_obstacle) _obstacle->enabled(!isBurnt);
  if (burnParticle) isBurnt ? burnParticle->Play() : burnParticle->Stop();
  for (const Ref<GameObject>& object : toDisableOnBurn) object->SetActive(!isBurnt);
}

void BurnBehaviour::OnEntityCreated(Contexts& contexts, GameEntity& entity) {
  if (!enabled()) return;
  entity.AddBurnBehaviour(this);
  _obstacle = GetComponent<NavMeshObstacle>();
  CollectMaterials();
  // A new skin can bring other materials, so a defender gathers them again; a prop has no need to.
  if (entity.isDefender()) contexts.meta.CreateEntity(*this)->AddAnyCurrentDefenderSkinListener(*this);
}

void BurnBehaviour::RestorePosition() {
  if (enabled()) ChangeState(false);
}

void BurnBehaviour::CollectMaterials() {
  // Emptied first, so that materials of the previous skin are no longer written to.
  _materials.clear();
  for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
    _materials.push_back(renderer->material());
  }
}

void BurnBehaviour::ShowBurn(float share) const {
  for (const auto& material : _materials) material->SetFloat(kBurnProperty, share);
}

}  // namespace toepoke

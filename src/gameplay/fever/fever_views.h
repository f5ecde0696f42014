#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/restorable.h"
#include "model/contexts.h"

namespace toepoke {

class NavMeshObstacle;
class ParticleSystem;
struct FeverConfig;
struct Material;

/// Drains the image of its object as fever runs out.
class FeverProgressBar : public Behaviour {
 public:
  void Inject(Contexts& contexts, FeverConfig& config);

 private:
  void Update() override;

  Contexts* _contexts = nullptr;
  const FeverConfig* _config = nullptr;
};

/// Plays the particles that belong to the current stage, and stops the others.
class FeverParticle : public Behaviour, public IAnyFeverStageListener {
 public:
  struct ParticleTreshold {
    int stage = 0;
    Ref<ParticleSystem> particleSystem;
  };

  std::vector<ParticleTreshold> tresholds;

  void Inject(Contexts& contexts);
  void OnAnyFeverStage(MetaEntity&, int stage) override;

 private:
  /// Fever can last into the next level, whose ball is a new one.
  void Start() override;

  Contexts* _contexts = nullptr;
};

class EnableOnFever : public Behaviour, public IAnyFeverListener, public IAnyFeverRemovedListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyFever(MetaEntity&) override { gameObject().SetActive(true); }
  void OnAnyFeverRemoved(MetaEntity&) override { gameObject().SetActive(false); }

 private:
  void Start() override { gameObject().SetActive(false); }
};

/// Sets off the shaker on its camera when fever starts.
class CameraShakeOnFever : public Behaviour, public IAnyFeverListener {
 public:
  void Inject(Contexts& contexts) { contexts.meta.CreateEntity(*this)->AddAnyFeverListener(*this); }
  void OnAnyFever(MetaEntity&) override;
};

/// Chars a defender or a prop that the ball hits during fever. Injection switches it off, and while it is off
/// its entity is knocked down like any other.
class BurnBehaviour : public Behaviour,
                      public IGameObjectEntityProcessor,
                      public IAnyCurrentDefenderSkinListener,
                      public IRestorable {
 public:
  std::vector<Ref<GameObject>> toDisableOnBurn;
  float burnTime = 2;
  float burnDelay = 0;
  Ref<ParticleSystem> burnParticle;

  void Inject() { enabled(false); }
  void ChangeState(bool isBurnt);
  void OnEntityCreated(Contexts& contexts, GameEntity& entity) override;
  void OnAnyCurrentDefenderSkin(MetaEntity&, const std::shared_ptr<SkinConfig>&) override {
    CollectMaterials();
  }
  void RestorePosition() override;

 private:
  void CollectMaterials();
  void ShowBurn(float share) const;

  std::vector<std::shared_ptr<Material>> _materials;
  Ref<NavMeshObstacle> _obstacle;
};

}  // namespace toepoke

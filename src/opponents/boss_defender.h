#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "gameplay/restorable.h"
#include "model/contexts.h"

namespace toepoke {

class AIInjector;
class Animator;
class RagdollGetUp;
class SkinnedMeshRenderer;

/// A boss's row of hit-point pips, hidden until he is enabled as a boss.
class HpBehaviour : public Component {
 public:
  Ref<GameObject> container;
  std::vector<Ref<GameObject>> hps;

  void ResetHp();
  /// A pip that the row lacks is skipped.
  void ReduceHP(int index);
  void EnableContainer(bool isShown);
  void ScaleUpAnimation();

 private:
  void Awake() override { EnableContainer(false); }
};

/// Makes a defender a giant at each level load, and stands him up after each fall until his revives run out.
class BossDefender : public Behaviour, public IRestorable, public IAnyGameResultListener {
 public:
  bool isBoss = false;
  Ref<HpBehaviour> hpBehaviour;
  Ref<Transform> nickNameTransform;
  Ref<Transform> nickNameLabelTransform;
  Ref<Transform> hpBarGridTransform;
  Ref<SkinnedMeshRenderer> _skin;
  int reviveCount = 0;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &BossDefender::Init;

  void EnableBoss();
  void OnDefenderDown();
  void GetUpDefender();
  /// Calls off a revive that is under way.
  void RestorePosition() override { _revives = std::make_unique<Object>(); }
  void OnAnyGameResult(MetaEntity&, GameResult) override {}

 private:
  void OnEnable() override;
  void Start() override;
  Routine Recover();

  float nickNamePosY = 0;
  float hpBarPosY = 0;
  Ref<RagdollGetUp> ragdollGetUp;
  Ref<AIInjector> aIInjector;
  Ref<Animator> animator;
  /// Owns the waits of his revives.
  std::unique_ptr<Object> _revives = std::make_unique<Object>();
};

/// Passes the falls that the bus reports on to the bosses.
class BossDefenderManager : public Behaviour {
 public:
  std::vector<Ref<BossDefender>> defenders;

  void Init(Contexts& contexts) { _entity = contexts.meta.CreateEntity(*this); }
  static constexpr auto kInjectionMethod = &BossDefenderManager::Init;

  void OnDefenderDown(AIInjector& enemy);
  void ResetEnemiesList() { defenders.clear(); }

 private:
  void OnEnable() override;
  void Start() override;

  Ref<MetaEntity> _entity;
};

/// Hovers two metres above its parent and faces the camera.
class MuscleBehaviour : public Component {
  void Update() override;
};

}  // namespace toepoke

/*
 * Runs the boss defenders, who get up again after a fall as long as they have revives left. Each
 * level load sets a boss's size, labels, pips and revive count from the remote configuration.
 * Falls and interceptions reach the manager over the bus, which passes them to the boss concerned;
 * he hides a pip, waits, and then stands up in timed steps. With the feature off, neither class
 * subscribes to the bus.
 */
#include "opponents/boss_defender.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/opponents.h"
#include "opponents/ai_injector.h"
#include "opponents/animator_parameters.h"
#include "opponents/ragdoll/ragdoll_get_up.h"

namespace toepoke {
namespace {

constexpr float kNicknameScale = 0.5f;
constexpr float kPipRowScale = 0.75f;
constexpr float kFullMuscles = 100;

bool BossesAreOn() { return static_cast<bool>(FeatureManager::Config().BossDefender); }

}  // namespace

void HpBehaviour::ResetHp() {
  for (const Ref<GameObject>& pip : hps) {
    if (pip) pip->SetActive(true);
  }
}

void HpBehaviour::ReduceHP(int index) {
  if (hps.empty()) return;
  ScaleUpAnimation();
  // The index counts from the first pip, so a falling count empties the row from its end. The
  // punch plays even when the index is outside the row.
  if (index >= 0 && index < std::ssize(hps) && hps[index]) hps[index]->SetActive(false);
}

void HpBehaviour::EnableContainer(bool isShown) {
  if (container) container->SetActive(isShown);
}

void HpBehaviour::ScaleUpAnimation() {
  if (!container) return;
  // A punch still running is ended first, so that two falls in quick succession don't stack their
  // scaling.
  KillTweens(container->transform(), true);
  PunchScale(container->transform(), Vec3(Remote<BossDefenderConfig>().hpScaleUpValue), 0.5f, 5, 0.25f);
}

void BossDefender::Init(Contexts& contexts) {
  contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
}

void BossDefender::EnableBoss() {
  if (!isBoss) return;
  const BossDefenderConfig& config = Remote<BossDefenderConfig>();
  reviveCount = config.reviveCount;
  // A size of 0 or less leaves the defender's own scale alone.
  if (config.bossDefenderSize > 0) transform().localScale(config.bossDefenderSize);
  nickNameTransform->localScale(kNicknameScale);
  nickNameLabelTransform->localPosition({0, nickNamePosY + config.nickNameOffset, 0});
  hpBehaviour->transform().localScale(kPipRowScale);
  // The pips move half as far as the name: an offset of 1 lifts the name by 1 and the row by 0.5.
  // Both start from the heights stored in `Start`, so repeated level loads don't add up.
  hpBarGridTransform->localPosition({0, hpBarPosY + config.nickNameOffset * 0.5f, 0});
  hpBehaviour->EnableContainer(true);
  hpBehaviour->ResetHp();
  _skin->blendShapeWeight = kFullMuscles;
}

// With 2 revives, the first fall hides pip 2 and leaves 1, the second hides pip 1 and leaves 0,
// and the third hides pip 0 and starts no revive. A full row for 2 revives therefore has three
// pips.
void BossDefender::OnDefenderDown() {
  if (reviveCount < 0) return;
  hpBehaviour->ReduceHP(reviveCount);
  if (reviveCount == 0) return;
  --reviveCount;
  // The wait belongs to `_revives`, which `RestorePosition` replaces, so a restored boss is not
  // stood up by an old timer.
  After(*_revives, RealSeconds(Remote<BossDefenderConfig>().reviveTimer), [this] { GetUpDefender(); });
}

void BossDefender::GetUpDefender() {
  ragdollGetUp->GetUp();
  Recover().Start(*_revives);
}

// The dead and intercept flags are cleared one second after getting up begins, and the idle
// animation is triggered half a second later.
Routine BossDefender::Recover() {
  co_await RealSeconds(1);
  aIInjector->RestorePosition();
  co_await RealSeconds(0.5);
  animator->SetTrigger(OpponentAnimation::kIdle);
}

void BossDefender::OnEnable() {
  if (BossesAreOn()) BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &BossDefender::EnableBoss);
}

void BossDefender::Start() {
  if (!BossesAreOn()) return;
  if (const auto manager = GameManager::Instance().bossDefenderManager) manager->defenders.emplace_back(this);
  aIInjector = GetComponent<AIInjector>();
  ragdollGetUp = GetComponent<RagdollGetUp>();
  animator = GetComponent<Animator>();
  if (nickNameLabelTransform) nickNamePosY = nickNameLabelTransform->localPosition().y;
  if (hpBarGridTransform) hpBarPosY = hpBarGridTransform->localPosition().y;
}

void BossDefenderManager::OnDefenderDown(AIInjector& enemy) {
  const Ref<BossDefender> boss = enemy.GetComponent<BossDefender>();
  if (boss && boss->isBoss) boss->OnDefenderDown();
}

void BossDefenderManager::OnEnable() {
  if (!BossesAreOn()) return;
  BusSystem::OnLevelEndedWithGoal().AddWhileEnabled(this, &BossDefenderManager::ResetEnemiesList);
  BusSystem::OnLevelFailed().AddWhileEnabled(this, &BossDefenderManager::ResetEnemiesList);
  BusSystem::OnEnemyDown().AddWhileEnabled(this, &BossDefenderManager::OnDefenderDown);
  BusSystem::OnEnemyIntercept().AddWhileEnabled(this, &BossDefenderManager::OnDefenderDown);
}

void BossDefenderManager::Start() { GameManager::Instance().bossDefenderManager = this; }

void MuscleBehaviour::Update() {
  if (const Ref<Transform> parent = transform().parent())
    transform().position(parent->position() + kUp * 2.f);
  if (const auto camera = Camera::main()) transform().LookAt(camera->transform().position());
}

}  // namespace toepoke

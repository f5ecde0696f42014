/*
 * Turns a goal into coins, hands a penalty goal to its manager, and places ball and wall for a
 * free kick. The manager holds the running coins and the stored multiplier; a volume keeps only
 * the figures of its last goal.
 */
#include "gameplay/modes/interlude_level.h"

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/remote_config/modes.h"
#include "gameplay/modes/interlude_managers.h"

namespace toepoke {

void InterludeGoalBase::AddCoins(bool isEnter, Collider& other) {
  Report(isEnter, other);
  InterludeManager& manager = *ActiveInterlude();
  if (!manager.ClaimGoal()) return;
  // The goal is paid at the stored multiplier before that is raised: a configured reward of 10 at
  // multiplier 3 adds 30 coins and leaves 4 for the next goal.
  multiplicator = manager.GetMultiplicator();
  coinReward = SaturatedProduct(manager.config().coinReward, multiplicator);
  manager.rewardCoin = SaturatedSum(manager.rewardCoin, coinReward);
  manager.SaveMultiplicator(SaturatedSum(multiplicator, 1));
}

void PenaltyGoalBase::OnEnable() {
  if (const auto manager = PenaltyManager::Registered()) manager->SetGoalBase(*goalBase);
}

void FreekickBarrage::SetRandomPosition() {
  Transform& wall = *freekickBarrageTransform;
  wall.Rotate(ballTransform->eulerAngles());
  const float x = Random::Range(-xPositionLimit, xPositionLimit - 1);
  ballTransform->SetLocalX(x);
  wall.SetLocalX(x).SetLocalZ(ballTransform->localPosition().z + Remote<FreekickConfig>().disatanceToBall);
}

void FreekickBarrage::Start() {
  freekickBarrageTransform = transform();
  if (const auto manager = FreekickManager::Registered()) manager->freekickBarrage = this;
  for (Transform* root : gameObject().scene().roots()) {
    if (root->gameObject().name() == "Ball") ballTransform = root;
  }
  // Dereferences ballTransform, so the search through the roots has to come first.
  SetRandomPosition();
  if (men) men->SetActive(true);
}

}  // namespace toepoke

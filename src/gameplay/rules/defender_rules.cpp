/*
 * Decides what happens when the dribbled ball touches a standing defender, and thins out the
 * defenders of a level. A contact either knocks the defender down or bounces the ball off him,
 * depending on the state of the ball, and marks him as intercepted either way. A bounce also opens
 * a short period in which further contacts are ignored. Thinning flags evenly spaced defenders for
 * destruction and leaves goalies out.
 */
#include "gameplay/rules/defender_rules.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/opponents.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "opponents/ragdoll/bone.h"
#include "opponents/ragdoll/ragdoll.h"

namespace toepoke {
namespace {

constexpr float kInputBlockAfterBounce = 0.1f;

bool KnocksDefendersDown(const GameEntity& ball) {
  return ball.ballBehaviour().value->isReinforced ||
         (!ball.isGrounded() && Remote<InterceptionConfig>().ballReinforcedWhileNotGrounded);
}

void KnockDown(GameEntity& defender, Vec3 away) {
  defender.isIntercepting(false);
  // Animator, ragdoll and bones are each optional, so a defender without them can still be marked
  // dead.
  if (defender.hasAnimator()) defender.animator().value->SetTrigger("RagdollReady");
  if (defender.hasRagdoll()) defender.ragdoll().value->DoRagdoll(true);
  if (defender.hasBones() && !defender.bones().values.empty()) {
    const auto& config = Remote<ReinforcedBallConfig>();
    defender.bones().values.front()->rigidbodyCached()->AddForce(
        away * config.linearForceToEnemy + kUp * config.upForceToEnemy, ForceMode::Impulse);
  }
  // The caller sets the intercepted flag after this call, so a defender who does not carry it yet
  // is marked dead, while one who still has it from an earlier contact is not.
  if (!defender.isIntercepted()) defender.isDead(true);
}

}  // namespace

bool DetectBallInterceptedSystem::Filter(const InputEntity& entity) {
  if (!entity.hasCollision()) return false;
  const auto& [ball, other, data] = entity.collision();
  return ball && ball->isBall() && other && other->isDefender() && !other->isDead() && !other->isStunned();
}

void DetectBallInterceptedSystem::Execute(const Entities& entities) {
  // The end time is in real time, so slowing or pausing the game clock does not stretch it.
  if (_gameStateService->gameState() != GameState::Dribble || _contexts.meta.isFever() ||
      _contexts.meta.isLevelOver() || invincibilityEndTime > Time::realtimeSinceStartup()) {
    return;
  }
  // Only the first contact of the batch is handled. The filter has already made sure that both
  // references are set.
  const GameEntity& ball = *entities.front()->collision().reportingEntity;
  GameEntity& defender = *entities.front()->collision().otherEntity;
  // Height is dropped so that the push is level; the upward part comes from the config.
  const Vec3 towardsDefender = Normalized(WithY(defender.position().value - ball.position().value, 0));
  if (KnocksDefendersDown(ball)) {
    KnockDown(defender, towardsDefender);
  } else {
    Bounce(ball, defender, -towardsDefender);
  }
  defender.isIntercepted(true);
}

void DetectBallInterceptedSystem::Bounce(const GameEntity& ball, const GameEntity& defender, Vec3 away) {
  const auto& config = Remote<InterceptionConfig>();
  // The kick speed scales the upward part too: away (-1, 0, 0), an up factor of 0.5 and a speed of
  // 6 give (-6, 3, 0).
  Vec3 push = (away + kUp * config.interceptUpFactor) * config.interceptKickSpeed;
  const auto& goalie = Remote<GoalieConfig>();
  const Ref<Transform> goal = TransformOf(_contexts.game.goalEntity());
  if (goal && defender.isGoalie() && goalie.advancedGoalie) {
    push += goal->forward() * static_cast<float>(goalie.goalieSaveForce);
  }
  ball.rigidBody().value->AddForce(push, ForceMode::VelocityChange);
  _contexts.input.ReplaceBlockInput(Time::time(), Time::time() + kInputBlockAfterBounce);
  if (config.invincibilityTimeAfterInterception > 0) {
    invincibilityEndTime = Time::realtimeSinceStartup() + config.invincibilityTimeAfterInterception;
  }
}

ReduceSpawnedDefendersSystem::ReduceSpawnedDefendersSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::Defender),
      _defendersGroup(contexts.game.GetGroup(GameMatcher::Defender.NoneOf(GameMatcher::Goalie))) {}

void ReduceSpawnedDefendersSystem::Execute(const Entities&) {
  const float share = Remote<FieldDefenderConfig>().defendersPercentageSpawned;
  if (Approximately(share, 1)) return;
  const auto count = static_cast<float>(_defendersGroup.count());
  // The share is taken of the defenders without goalies, and clamped so that the surplus stays
  // between none and all of them.
  const int surplus = RoundToInt((1 - Clamp01(share)) * count);

  _indicesBuffer.clear();
  if (surplus > 0) {
    const float step = count / static_cast<float>(surplus);
    // Starting half a step in spreads the gaps evenly. Ten defenders at a share of 0.7 give a
    // surplus of 3 and a step of 3.33, so places 1.67, 5 and 8.33 become indices 1, 5 and 8. The
    // step is at least 1, so no index repeats and the list is sorted, as the binary search needs.
    for (float place = step / 2; place < count; place += step) _indicesBuffer.push_back(FloorToInt(place));
  }
  Log::Info("Total defenders:{0}, defendersDestroyed: {1}", _defendersGroup.count(), _indicesBuffer.size());

  int index = 0;
  for (GameEntity* defender : _defendersGroup) {
    if (std::binary_search(_indicesBuffer.begin(), _indicesBuffer.end(), index++))
      defender->flagDestroy(true);
  }
}

}  // namespace toepoke

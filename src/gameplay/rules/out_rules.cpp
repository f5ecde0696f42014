/*
 * Decides when the ball is lost, in one of two ways chosen by the `FailureOnGround` switch. With
 * it off, entering an out volume or passing the height limits loses the level at once. With it on,
 * entering only puts an `OnOut` mark on the ball; leaving the volume may take the mark off again,
 * and a check in each step loses the ball once it is low enough while marked, or beyond the height
 * limits. All four systems first ask whether the level is still undecided, so a goal already
 * scored is not undone by where the ball goes next.
 */
#include "gameplay/rules/out_rules.h"

#include "engine/physics/physics.h"
#include "engine/platform/prefs.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/modes/interlude_managers.h"
#include "gameplay/modes/tournament_keys.h"
#include "model/layers.h"

namespace toepoke {
namespace {

/// How far back along its path a crossing ball is taken to have been inside.
constexpr float kStepBackInside = 1.5f;

// Shared by the entry and exit systems, which differ only in the `isEnter` they ask for.
bool IsOutTrigger(const InputEntity& entity, bool isEnter) {
  if (!entity.hasTrigger() || entity.trigger().isEnter != isEnter) return false;
  const TriggerType type = entity.trigger().type;
  return type == TriggerType::Out || type == TriggerType::PenaltyMiss || type == TriggerType::FreekickMiss;
}

/// A tournament's final is won with the result left open: then only the level being over tells.
bool IsUndecided(const MetaContext& meta) {
  const bool isTournamentWon = ModeIs(meta, GameMode::Tournament) && meta.isLevelOver();
  return ResultIs(meta, GameResult::InProgress) && !isTournamentWon && !StateIs(meta, GameState::GameOver) &&
         !StateIs(meta, GameState::ChestSelection);
}

bool IsBeyondLevelBounds(const GameEntity& ball) {
  const auto& bounds = Remote<LevelBoundsConfig>();
  const float height = ball.position().value.y;
  // The limits themselves are already outside: with a bottom of -5, a ball at exactly -5 is lost.
  return height <= bounds.killZBottom || height >= bounds.killZTop;
}

void EndAsOut(GameStateService& states) {
  states.SetGameResult(GameResult::Out);
  states.ChangeGameState(GameState::GameOver);
}

/// A missed penalty or free kick counts as won, so that its continue button leads on to the next level.
void MissInterludeShot(GameStateService& states) {
  // Call this after `EndAsOut`, since it overwrites the result and state set there; in the
  // opposite order a missed interlude shot would end as an out. Outside an interlude it changes
  // nothing.
  const auto interlude = ActiveInterlude();
  if (!interlude) return;
  // Once the reward ad has been shown there is no further try, and only then is the miss
  // announced.
  const bool isFinal = interlude->isRewardAdShown;
  states.SetGameResult(GameResult::Scored);
  states.ChangeGameState(isFinal ? interlude->mode.gameOverState : interlude->mode.tryAgainState);
  if (isFinal) interlude->mode.CallMissed();
}

}  // namespace

bool DetectBallOutSystem::Filter(const InputEntity& entity) { return IsOutTrigger(entity, true); }

void DetectBallOutSystem::Execute(const Entities& entities) {
  const Ref<GameEntity> ball = entities.front()->trigger().otherEntity;
  if (!IsUndecided(_contexts.meta) || !ball || !ball->isBall()) return;
  if (!FeatureManager::Config().FailureOnGround) return Fail();
  // The first mark stands until it is removed, so touching a second out volume does not move the
  // point taken as inside.
  if (ball->hasOnOut()) return;
  // A ball at z = 20 flying along +z is marked at 18.5. Without a velocity the heading is zero,
  // and the mark is the ball's own position.
  const Vec3 heading = ball->hasVelocity() ? Normalized(ball->velocity().value) : Vec3(0);
  ball->AddOnOut(ball->position().value - heading * kStepBackInside);
}

void DetectBallOutSystem::Fail() {
  BusSystem::CallLevelFailed();
  // In an active tournament the result and state are not set here; the failure event above is what
  // reaches it.
  if (Prefs::GetInt(TournamentKeys::kIsActive) != 1) EndAsOut(*_gameStateService);
  MissInterludeShot(*_gameStateService);
}

bool DetectBallOutExitSystem::Filter(const InputEntity& entity) { return IsOutTrigger(entity, false); }

void DetectBallOutExitSystem::Execute(const Entities& entities) {
  const auto ball = _contexts.game.ballEntity();
  if (!FeatureManager::Config().FailureOnGround || !IsUndecided(_contexts.meta)) return;
  if (!ball || !ball->hasOnOut() || !_contexts.game.isGoal()) return;
  for (const InputEntity* exit : entities) {
    if (!exit->trigger().reportingEntity) return;
  }
  // Looks from the ball back to the point marked as inside. If a ball trigger lies between them,
  // the ball is still across the line and keeps its mark; leaving a volume on its far side is
  // therefore not forgiven.
  const bool isStillOut = Physics::Linecast(ball->position().value, ball->onOut().outStartPosition,
                                            MaskOf(Layers::kBallTriggers), QueryTriggers::Hit)
                              .has_value();
  if (!isStillOut) ball->RemoveOnOut();
}

void KillZBallSystem::Execute() {
  const auto ball = _contexts.game.ballEntity();
  if (!ball || !StateIs(_contexts.meta, GameState::Dribble) || !IsUndecided(_contexts.meta)) return;
  // With the switch on, `FailureOnGroundHitSystem` checks the heights itself, so just one of the
  // two systems can lose a given ball.
  if (FeatureManager::Config().FailureOnGround || !IsBeyondLevelBounds(*ball)) return;
  BusSystem::CallLevelFailed();
  EndAsOut(*_gameStateService);
  MissInterludeShot(*_gameStateService);
}

void FailureOnGroundHitSystem::Execute() {
  const auto ball = _contexts.game.ballEntity();
  // Only play can lose a level: the ball may rest anywhere behind the menus, whatever the bounds say.
  if (!ball || !StateIs(_contexts.meta, GameState::Dribble)) return;
  if (!FeatureManager::Config().FailureOnGround || !IsUndecided(_contexts.meta)) return;
  const bool hasLandedOut =
      ball->hasOnOut() && ball->position().value.y <= Remote<FailureOnGroundConfig>().groundY;
  if (!hasLandedOut && !IsBeyondLevelBounds(*ball)) return;

  // Only a ball that has landed is frozen where it lies; one lost by height alone keeps moving.
  if (const auto body = ball->rigidBody().value; body && hasLandedOut) {
    body->Stop();
    body->useGravity(false).isKinematic(true);
  }
  BusSystem::CallLevelFailed();
  EndAsOut(*_gameStateService);
  MissInterludeShot(*_gameStateService);
  // A mark left behind would lose the ball again the next time it was low during play. A ball lost
  // by height may have none, hence the test.
  if (ball->hasOnOut()) ball->RemoveOnOut();
}

}  // namespace toepoke

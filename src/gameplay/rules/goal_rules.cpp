/*
 * Settles a level as won when the ball touches a goal volume and, separately, predicts where each
 * kick will reach the goal. A touch counts only during play and while the result is open. It then
 * takes one of three paths: tournament, interlude or ordinary zone level. The interlude and zone
 * paths also arrange what follows, through a change of state or a delayed request to start a game,
 * while the tournament path leaves that to the listeners of its event.
 */
#include "gameplay/rules/goal_rules.h"

#include "engine/platform/prefs.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/modes.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/modes/interlude_managers.h"
#include "gameplay/modes/tournament_keys.h"
#include "model/actor.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

constexpr float kCelebrationSeconds = 2;
constexpr float kFarthestTarget = 100;

}  // namespace

void DetectGoalSystem::Inject(GameStateService& gameStateService, MarletAdService& adService) {
  _gameStateService = &gameStateService;
  _adService = &adService;
}

bool DetectGoalSystem::Filter(const InputEntity& entity) {
  if (!entity.hasTrigger()) return false;
  const TriggerType type = entity.trigger().type;
  return type == TriggerType::Goal || type == TriggerType::Perfect || type == TriggerType::PenaltyGoal ||
         type == TriggerType::FreekickGoal;
}

void DetectGoalSystem::Execute(const Entities& entities) {
  MetaContext& meta = _contexts.meta;
  // Leaving a goal volume passes the filter just as entering does, so one shot can arrive here
  // more than once. After the first touch has set a result, this line turns the later ones away.
  if (_gameStateService->gameState() != GameState::Dribble || !ResultIs(meta, GameResult::InProgress)) return;
  const bool isPerfect = entities.front()->trigger().type == TriggerType::Perfect;
  const GameResult result = isPerfect ? GameResult::ScoredPerfectly : GameResult::Scored;

  if (ModeIs(meta, GameMode::Tournament)) {
    ScoreInTournament(result);
  } else if (const auto interlude = ActiveInterlude()) {
    ScoreInInterlude(*interlude);
  } else {
    ScoreInZone(result);
  }
  // Set last, because `ScoreInTournament` reads it to tell a second touch from the first. Raised
  // any earlier, it would make every tournament goal look like a repeat.
  meta.isLevelOver(true);
}

void DetectGoalSystem::ScoreInTournament(GameResult result) {
  // The final's goal leaves the result open, so the ball may touch the net again: it has won already.
  if (_contexts.meta.isLevelOver()) return;
  // The tournament hears first, because this goal may end it.
  BusSystem::CallLevelEndedWithGoal(result);
  if (Prefs::GetInt(TournamentKeys::kHasEnded) != 1) _gameStateService->SetGameResult(result);
}

void DetectGoalSystem::ScoreInInterlude(const InterludeManager& interlude) {
  _gameStateService->SetGameResult(interlude.mode.scoreResult);
  _gameStateService->ChangeGameState(interlude.mode.scoreState);
  const float delay = BoundedWait(interlude.config().goalReloadDelay);
  After(this, RealSeconds(delay), [this] { _contexts.input.isStartGameRequest(true); });
  interlude.mode.CallScored();
}

void DetectGoalSystem::ScoreInZone(GameResult result) {
  MetaContext& meta = _contexts.meta;
  _gameStateService->SetGameResult(result);
  if (FeatureManager::Config().ZoneMissions && !GameManager::Instance().isBonusLevel) {
    BusSystem::CallSingularMissionActionDone(MissionActionType::MakeScore, 1);
  }
  // Levels count from 0: in a set of 5, level 4 completes the zone, since 4 + 1 = 5.
  const bool completesZone = meta.currentStage().levelSet->LevelCount() == meta.currentLevel().value + 1;
  if (completesZone || meta.hasBonusLevel()) {
    _gameStateService->ChangeGameState(GameState::GameOver);
  } else {
    After(this, Seconds(kCelebrationSeconds), [this] { GoOnToNextLevel(); });
  }
  BusSystem::CallLevelEndedWithGoal(result);
  if (completesZone) {
    // Marked before the call, so that its listeners already find the stage completed.
    meta.currentStageEntity()->isCompleted(true);
    BusSystem::CallZoneCompleted();
  }
}

void DetectGoalSystem::GoOnToNextLevel() {
  const MetaContext& meta = _contexts.meta;
  const auto& placements = Remote<FSPlacementsConfig>();
  // Both values count from 0. The ad can follow only the first two levels of a zone, and with a
  // starting zone of 3 the stage's value has to be at least 2.
  if (placements.midZonelevelFinished && meta.currentLevel().value <= 1 &&
      meta.currentStage().value + 1 >= placements.midZonelevelFinishedStartFromZone) {
    _adService->ShowInterstitial("mid_zone_level_finished");
  }
  _contexts.input.isStartGameRequest(true);
}

void CalculateShootGoalPositionSystem::Execute(const Entities& entities) {
  const Ref<Transform> mouth = TransformOf(_contexts.game.goalEntity());
  if (!mouth) return;
  const Vec3 normal = mouth->forward();
  const Vec3 goal = _contexts.game.goalEntity()->position().value;
  for (GameEntity* shot : entities) {
    // The vertical part of the velocity is dropped, so the path runs level at the height of the
    // kick, and the distance is measured along the ground.
    const Ray path{shot->shoot().startPosition, Normalized(WithY(shot->shoot().startVelocity, 0))};
    const float approach = Dot(normal, path.direction);
    // Meets the path with the plane of the goal. From the origin towards (0.6, 0, 0.8), with the
    // goal at (0, 0, 20) and a normal of (0, 0, -1), this is -20 / -0.8 = 25, at the point (15, 0,
    // 20). The normal's sign cancels out, so the mouth may face either way. A path parallel to the
    // plane would divide by zero and gets 0 instead.
    const float distance = Approximately(approach, 0) ? 0 : Dot(normal, goal - path.origin) / approach;
    // A crossing behind the kick, or 100 or more ahead, leaves the target as it was, but its
    // distance is still reported below.
    if (distance > 0 && distance < kFarthestTarget) shot->ReplaceTargetPosition(path.GetPoint(distance));
    BusSystem::CallDistanceShot(distance);
  }
}

}  // namespace toepoke

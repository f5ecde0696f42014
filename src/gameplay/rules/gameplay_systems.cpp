/*
 * Assembles the systems of play, adding first those that set up the state and the counters, then
 * the rules that settle a level, and last the counters that follow its outcome.
 */
#include "gameplay/rules/gameplay_systems.h"

#include "gameplay/boosters/booster_systems.h"
#include "gameplay/flow/play_counters.h"
#include "gameplay/rules/defender_rules.h"
#include "gameplay/rules/force_field.h"
#include "gameplay/rules/goal_rules.h"
#include "gameplay/rules/out_rules.h"
#include "gameplay/score/kill_streak.h"

namespace toepoke {

GamePlaySystems::GamePlaySystems(Contexts& contexts) {
  Add<InitGameStateSystem>(contexts);
  Add<InitWinsInARowSystem>(contexts);
  Add<InitGamesCountSystem>(contexts);
  Add<ReduceSpawnedDefendersSystem>(contexts);
  Add<RotatingWeaponSystem>(contexts);
  Add<CalculateShootGoalPositionSystem>(contexts);
  // Goals are added ahead of the outs, which first ask whether the result is still open. As long
  // as systems run in the order added, a goal and an out in the same step count as a goal.
  Add<DetectGoalSystem>(contexts);
  Add<DetectBallOutSystem>(contexts);
  Add<DetectBallOutExitSystem>(contexts);
  Add<ApplyForceFieldSystem>(contexts);
  Add<KillZBallSystem>(contexts);
  Add<FailureOnGroundHitSystem>(contexts);
  Add<DetectBallInterceptedSystem>(contexts);
  Add<IncrementGamesCountSystem>(contexts);
  Add<IncrementWinsInARowSystem>(contexts);
  Add<SetLevelStartedTimeSystem>(contexts);
  Add<ResetWinsInARowSystem>(contexts);
  Add<SaveWinsInARowSystem>(contexts);
  Add<KilledEnemiesStreakSystem>(contexts);
}

}  // namespace toepoke

/*
 * Holds the tuning values for defenders, the goalkeeper and the rewards and feedback for beating
 * them, as plain structs whose initialisers are the defaults. `RemoteConfigsLoader` overwrites one
 * shared object of each struct when the kit has initialised, and game code reads it through
 * `Remote`. Values read before that moment are the defaults below. `FIELDS` repeats the member
 * names, so a new member has to be written in both places.
 */
#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// Reach and pace of the outfield defenders.
struct FieldDefenderConfig {
  float dieDelay = 0.3f;
  float seekDistance = 15;
  // Slower than the tackle by default, 8 against 10, whereas the goalkeeper seeks and tackles at
  // the same 15.
  float seekSpeed = 8;
  float tackleSpeed = 10;
  float tackleDistance = 3.3f;
  float turnSpeed = 360;
  float patrolSpeed = 1.5f;
  float patrolSeekDistance = 9;
  bool getUpAfterTackle = false;
  float defendersPercentageSpawned = 1;
  FIELDS(dieDelay, seekDistance, seekSpeed, tackleSpeed, tackleDistance, turnSpeed, patrolSpeed,
         patrolSeekDistance, getUpAfterTackle, defendersPercentageSpawned);
};

/// Reach and pace of the goalkeeper.
struct GoalieConfig {
  float dieDelay = 0.3f;
  float seekDistance = 9;
  float seekSpeed = 15;
  float tackleSpeed = 15;
  float tackleDistance = 3.3f;
  float turnSpeed = 360;
  float patrolSpeed = 5;
  // Zero by default, where an outfield defender has 9.
  float patrolSeekDistance = 0;
  bool getUpAfterTackle = false;
  float goalieDistanceFromGoal = 3.5f;
  bool advancedGoalie = true;
  float goalieSaveForce = 10;
  FIELDS(dieDelay, seekDistance, seekSpeed, tackleSpeed, tackleDistance, turnSpeed, patrolSpeed,
         patrolSeekDistance, getUpAfterTackle, goalieDistanceFromGoal, advancedGoalie, goalieSaveForce);
};

/// What happens to the ball when a defender wins it.
struct InterceptionConfig {
  float interceptKickSpeed = 15;
  float interceptUpFactor = 0.25f;
  float invincibilityTimeAfterInterception = 0;
  bool ballReinforcedWhileNotGrounded = false;
  FIELDS(interceptKickSpeed, interceptUpFactor, invincibilityTimeAfterInterception,
         ballReinforcedWhileNotGrounded);
};

/// The oversized defender who gets up again.
struct BossDefenderConfig {
  // Read afresh by the `BossDefender` switch each time it is asked, so a change to the shared
  // object shows at the next question, unless a tool has replaced the predicate.
  bool isEnabled = true;
  int reviveCount = 2;
  float reviveTimer = 0.5f;
  float bossDefenderSize = 2;
  float nickNameOffset = 1.5f;
  float hpScaleUpValue = 1.1f;
  FIELDS(isEnabled, reviveCount, reviveTimer, bossDefenderSize, nickNameOffset, hpScaleUpValue);
};

/// Outfits that defenders unlock as zones are completed.
struct EnemyCosmeticConfig {
  bool isEnabled = true;
  // The default gaps grow by one each time: 3 to 4 is 1, 4 to 6 is 2, up to 31 to 39, which is 8.
  // A remote list may have another length, even none, so don't count on nine entries.
  std::vector<int> activateAfterZones = {3, 4, 6, 9, 13, 18, 24, 31, 39};
  float chanceToChangeSkin = 0.5f;
  FIELDS(isEnabled, activateAfterZones, chanceToChangeSkin);
};

/// Presents the opponents as other players.
struct FakePVPConfig {
  bool showGameplayPanel = false;
  bool hideFieldDefenderNames = false;
  FIELDS(showGameplayPanel, hideFieldDefenderNames);
};

/// Feedback for knocking defenders over.
struct KillingEnemiesJuiceConfig {
  bool useKillStreakTexts = false;
  // Starts with the text for a single kill, so the double kill stands at index 1. The list can be
  // replaced remotely, so check its size before indexing by a streak.
  std::vector<std::string> killStreakTexts = {
      "KILL!",           "DOUBLE KILL!",   "MULTI KILL!", "MEGA KILL!",  "ULTRA KILL!", "MONSTER KILL!",
      "LUDICROUS KILL!", "KILLING SPREE!", "RAMPAGE!",    "DOMINATION!", "UNSTOPPABLE!"};
  bool sfxOnEnemyKill = false;
  bool hapticsOnEnemyKill = false;
  bool showEnemyIconsBelowText = false;
  bool killingStreakForWholeZone = false;
  bool showStreakOnTopBarInGameplay = false;
  FIELDS(useKillStreakTexts, killStreakTexts, sfxOnEnemyKill, hapticsOnEnemyKill, showEnemyIconsBelowText,
         killingStreakForWholeZone, showStreakOnTopBarInGameplay);
};

/// Coins for knocking defenders over.
struct CoinsForKillingEnemiesConfig {
  // Has no row in the feature table, so it is read through `Remote` and not through
  // `FeatureConfiguration`.
  bool isEnabled = false;
  int coinsForKill = 10;
  FIELDS(isEnabled, coinsForKill);
};

}  // namespace toepoke

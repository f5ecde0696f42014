/*
 * Declares the settings of the competitive features as plain structs, whose initialisers are the
 * values in force until something overwrites them. Each struct ends with a list that names all of
 * its fields, so a field added to one belongs in its list too.
 */
#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// The three-round knock-out tournament.
struct DailyTournamentConfig {
  bool isEnabled = true;
  int dailyTournamentCoolDownTimeInMinutes = 3;
  // The three rewards rise by 300 a round.
  int dailyTournamentQuarterFinalReward = 300;
  int dailyTournamentSemiFinalReward = 600;
  int dailyTournamentFinalReward = 900;
  bool yellowButtonOnCooldown = false;
  bool noRVPopupConfirmation = false;
  bool fsOnSuccess = false;
  bool doubleStepRV = false;
  bool doubleFullRV = false;
  FIELDS(isEnabled, dailyTournamentCoolDownTimeInMinutes, dailyTournamentQuarterFinalReward,
         dailyTournamentSemiFinalReward, dailyTournamentFinalReward, yellowButtonOnCooldown,
         noRVPopupConfirmation, fsOnSuccess, doubleStepRV, doubleFullRV);
};

/// The worldwide leaderboard.
struct GlobalLeaderboardConfig {
  bool showDoubleRVButton = false;
  bool windowOpenAnimation = false;
  FIELDS(showDoubleRVButton, windowOpenAnimation);
};

/// League ranks and the experience that earns them.
struct LeaguesConfig {
  bool isEnabled = false;
  // At these defaults one finished zone is worth two thirds of xpRequirementBase.
  int finishZoneExp = 100;
  int leaguesUIDistance = 400;
  float xpRequirementBase = 150;
  // Above 1, so multiplying by it raises a requirement: 150 becomes 153, then 156.06. A value
  // below 1 would lower it.
  float xpRequirementMultiplier = 1.02f;
  bool autoShowWindowWhenRewardAvailable = false;
  bool showTotalExpOnEndScreen = false;
  bool fsOnLeaguesExit = false;
  bool swipeDisabledInMainMenu = false;
  FIELDS(isEnabled, finishZoneExp, leaguesUIDistance, xpRequirementBase, xpRequirementMultiplier,
         autoShowWindowWhenRewardAvailable, showTotalExpOnEndScreen, fsOnLeaguesExit,
         swipeDisabledInMainMenu);
};

}  // namespace toepoke

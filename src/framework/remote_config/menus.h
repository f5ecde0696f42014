#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// The main menu with the bottom navigation bar.
struct MainMenuV2Config {
  bool isEnabled = true;
  bool useDiorama = false;
  float playButtonsYPosition = 35;
  bool indicatorsFix = true;
  bool overrideTopBarHeight = false;
  float topBarHeight = -42;
  FIELDS(isEnabled, useDiorama, playButtonsYPosition, indicatorsFix, overrideTopBarHeight, topBarHeight);
};

/// Variants of the main menu's play and tournament buttons.
struct MainMenuV3Config {
  bool isEnabled = false;
  bool hideOldPlayButton = false;
  bool newTournamentButton = false;
  bool tournamentButtonV3 = false;
  FIELDS(isEnabled, hideOldPlayButton, newTournamentButton, tournamentButtonV3);
};

/// Sends a new player straight into the first level.
struct SkipFirstMainMenuConfig {
  bool isEnabled = false;
  FIELDS(isEnabled);
};

/// Keeps menu features locked until a zone is reached.
struct UnlockableFeaturesProgressConfig {
  bool isEnabled = true;
  int tournamentMinZone = 2;
  FIELDS(isEnabled, tournamentMinZone);
};

/// What follows a won or lost level.
struct GameOverConfig {
  bool restartZoneOnFail = true;
  bool skipGameOverInZone = true;
  bool fsOnLevelFinished = false;
  bool bonusLevelRVCoinsNotMultiplier = false;
  bool skipMainMenuOnRestartZone = true;
  bool reviveInsteadOfSkip = false;
  bool timedRVOnFail = false;
  bool freeReviveInZone1 = false;
  bool skipSecondGameOverScreen = false;
  FIELDS(restartZoneOnFail, skipGameOverInZone, fsOnLevelFinished, bonusLevelRVCoinsNotMultiplier,
         skipMainMenuOnRestartZone, reviveInsteadOfSkip, timedRVOnFail, freeReviveInZone1,
         skipSecondGameOverScreen);
};

/// The reward at the end of a bonus level.
struct BonusLevelGameOverConfig {
  int rvMultiplier = 5;
  FIELDS(rvMultiplier);
};

/// The screen for an idle player.
struct InactivityScreenConfig {
  bool IsEnabled = false;
  float ShowDelay = 6;
  FIELDS(IsEnabled, ShowDelay);
};

}  // namespace toepoke

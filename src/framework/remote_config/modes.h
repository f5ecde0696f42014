#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// What the penalty and the free-kick interludes are both told.
struct InterludeConfig {
  int coinReward = 50;
  /// In pixels.
  float shootPowerThreshold = 0;
  std::vector<int> activateAfterLevels = {3, 6, 9, 12, 15, 18, 21, 24, 27};
  float goalReloadDelay = 1;
};

struct PenaltyConfig : InterludeConfig {
  PenaltyConfig() { shootPowerThreshold = 100; }

  bool isEnabled = false;
  float goalBaseScaleX = 0.05f;
  FIELDS(isEnabled, coinReward, goalBaseScaleX, shootPowerThreshold, activateAfterLevels, goalReloadDelay);
};

struct FreekickConfig : InterludeConfig {
  FreekickConfig() { shootPowerThreshold = 25; }

  bool isEnabled = false;
  float disatanceToBall = 15;
  FIELDS(isEnabled, coinReward, shootPowerThreshold, disatanceToBall, activateAfterLevels, goalReloadDelay);
};

/// The kit's offline gate, which may hold back the start of a game while the device is offline.
struct PlaneModeConfig {
  bool PlaneModeEnabled = false;
  int AllowedGames = 1;
  bool InGamePopupEnabled = true;
  float CheckConnectionInterval = 3;
  float AutoReconnectInterval = 1;
  FIELDS(PlaneModeEnabled, AllowedGames, "Games that may start offline", InGamePopupEnabled,
         CheckConnectionInterval, "Seconds", AutoReconnectInterval, "Seconds");
};

/// The booster that lets the ball knock defenders over.
struct ReinforcedBallConfig {
  bool isEnabled = true;
  float linearForceToEnemy = 250;
  float upForceToEnemy = 150;
  bool showInGameplay = true;
  float gameplayVisibilityTime = 3;
  bool hideInMainMenu = false;
  std::string buttonText = "Strength";
  bool activeForWholeZone = true;
  bool viewV2 = false;
  bool activateRotatingWeapon = false;
  bool freeFirstStrength = false;
  FIELDS(isEnabled, linearForceToEnemy, upForceToEnemy, showInGameplay, gameplayVisibilityTime,
         hideInMainMenu, buttonText, activeForWholeZone, viewV2, activateRotatingWeapon, freeFirstStrength);
};

/// The weapons that circle the ball.
struct RotatingWeaponConfig {
  bool isPickupEnabled = false;
  std::vector<int> showPickupOnZoneLevels = {2};
  float rotatingSpeed = 180;
  float hitForce = 20;
  FIELDS(isPickupEnabled, showPickupOnZoneLevels, rotatingSpeed, hitForce);
};

/// The booster that draws coins to the ball.
struct MagnetConfig {
  float magnetizeRadius = 1;
  float magnetizeSpeed = 10;
  FIELDS(magnetizeRadius, magnetizeSpeed);
};

}  // namespace toepoke

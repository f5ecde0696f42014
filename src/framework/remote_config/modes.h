#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// The penalty interlude between levels.
struct PenaltyConfig {
  bool isEnabled = false;
  int coinReward = 50;
  float goalBaseScaleX = 0.05f;
  float shootPowerThreshold = 100;
  std::vector<int> activateAfterLevels = {3, 6, 9, 12, 15, 18, 21, 24, 27};
  float goalReloadDelay = 1;
  FIELDS(isEnabled, coinReward, goalBaseScaleX, shootPowerThreshold, activateAfterLevels, goalReloadDelay);
};

/// The free-kick interlude between levels.
struct FreekickConfig {
  bool isEnabled = false;
  int coinReward = 50;
  float shootPowerThreshold = 25;
  float disatanceToBall = 15;
  std::vector<int> activateAfterLevels = {3, 6, 9, 12, 15, 18, 21, 24, 27};
  float goalReloadDelay = 1;
  FIELDS(isEnabled, coinReward, shootPowerThreshold, disatanceToBall, activateAfterLevels, goalReloadDelay);
};

/// Reserved: the loader does not fill it.
struct PlaneModeConfig {
  bool isEnabled = false;
  FIELDS(isEnabled);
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

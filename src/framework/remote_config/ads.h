#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// Where a full-screen interstitial may appear.
struct FSPlacementsConfig {
  bool mainMenuPanels = true;
  bool chestroomExit = true;
  bool bonusLevelContinue = false;
  bool tournamentCloseWindow = false;
  bool gameoverButton = true;
  bool gameplayReturnToMainMenu = false;
  int gameplayReturnToMainMenuStartFromZone = 1;
  bool midZonelevelFinished = false;
  int midZonelevelFinishedStartFromZone = 3;
  FIELDS(mainMenuPanels, chestroomExit, bonusLevelContinue, tournamentCloseWindow, gameoverButton,
         gameplayReturnToMainMenu, gameplayReturnToMainMenuStartFromZone, midZonelevelFinished,
         midZonelevelFinishedStartFromZone);
};

/// The shine and pulse of rewarded-video buttons.
struct RVButtonsConfig {
  bool shineAndAnimate = false;
  float shineInitialDelay = 2;
  float shineDuration = 1;
  float shineInterval = 1.5f;
  float animationScaleFactor = 1.1f;
  float animationDuration = 1;
  FIELDS(shineAndAnimate, shineInitialDelay, shineDuration, shineInterval, animationScaleFactor,
         animationDuration);
};

/// Seconds before the button that declines a rewarded offer appears.
struct SkipRVCooldown {
  float cooldown = 2;
  FIELDS(cooldown);
};

/// The icon that marks a button as leading to an ad.
struct AdIconConfig {
  bool isEnabled = false;
  float alpha = 0.5f;
  FIELDS(isEnabled, alpha);
};

/// Hides the banner while the main menu shows.
struct DisableAdBannerInMainMenuConfig {
  bool isEnabled = false;
  FIELDS(isEnabled);
};

/// The square ad of the main menu.
struct NativeSquareConfig {
  bool IsEnabled = false;
  FIELDS(IsEnabled);
};

/// Placement ads inside levels.
struct GadsmeConfig {
  bool isEnabled = false;
  FIELDS(isEnabled);
};

/// Immersive display ads inside levels.
struct GoogleImmersiveAdsConfig {
  bool isEnabled = false;
  bool showAdHolder = false;
  bool refreshEveryZone = false;
  bool refreshEveryLevel = false;
  FIELDS(isEnabled, showAdHolder, refreshEveryZone, refreshEveryLevel);
};

/// When the cross-promotion popup opens.
struct DunmoreCrossPromoConfig {
  bool isEnabled = false;
  bool showPopupOnStart = false;
  int startShowingFromSessionNumber = 0;
  int showPopupSessionInterval = 1;
  bool useSessionInterval = false;
  bool useHoursInterval = true;
  int showPopupHoursInterval = 1;
  int gameCountDelay = 2;
  FIELDS(isEnabled, showPopupOnStart, startShowingFromSessionNumber, showPopupSessionInterval,
         useSessionInterval, useHoursInterval, showPopupHoursInterval, gameCountDelay);
};

}  // namespace toepoke

#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// How a flick is recognised and turned into a kick. Distances are inches on the screen.
struct SwipeConfig {
  float time = 0.1f;
  float minDistance = 0.3f;
  float maxDistance = 1.05f;
  float minSpeed = 5;
  float maxSpeed = 40;
  float blockTime = 0.2f;
  float minSpeedForUpForce = 5;
  float maxSpeedForUpForce = 30;
  float upForceFactor = 0.3f;
  float minUpForceAngle = 0.3f;
  float maxUpForceAngle = 0.9f;
  float swipePowerMultiplier = 2;
  bool fixedInMainMenu = true;
  bool disabledInMainMenu = false;
  bool swipeV2 = false;
  bool swipeV3 = false;
  bool swipeV3Curved = false;
  bool drawSwipe = false;
  float curveForceMultiplier = 20;
  float maxShootSpeed = 9999;
  float maxShootDistance = 9999;
  float maxCurveValue = 0.5f;
  bool correctGoalShoot = false;
  float maxApexHeight = 3;
  float shotLengthForMaxApex = 40;
  float minShotLengthForApex = 15;
  FIELDS(time, minDistance, maxDistance, minSpeed, maxSpeed, blockTime, minSpeedForUpForce,
         maxSpeedForUpForce, upForceFactor, minUpForceAngle, maxUpForceAngle, swipePowerMultiplier,
         fixedInMainMenu, disabledInMainMenu, swipeV2, swipeV3, swipeV3Curved, drawSwipe,
         curveForceMultiplier, maxShootSpeed, maxShootDistance, maxCurveValue, correctGoalShoot,
         maxApexHeight, shotLengthForMaxApex, minShotLengthForApex);

  template <typename Report>
  void FindUnusable(Report&& report) const {
    if (!(maxShootSpeed > 0)) report(maxShootSpeed, "a speed limit of 0 or less would stop every aimed kick");
  }
};

/// Steering the ball while it flies.
struct AirInputConfig {
  float dragForce = 35;
  float spinningForce = 50;
  float energy = 9999999;
  float blockTime = 0.1f;
  float minAirTimeTrampoline = 1;
  FIELDS(dragForce, spinningForce, energy, blockTime, minAirTimeTrampoline);
};

/// The hints of the first levels.
struct TutorialConfig {
  bool isEnabled = true;
  FIELDS(isEnabled);
};

/// The hint for a player who has stopped touching the screen.
struct NoInputMovementHintConfig {
  bool isEnabled = false;
  float showAfterSecondsInactive = 3;
  FIELDS(isEnabled, showAfterSecondsInactive);
};

}  // namespace toepoke

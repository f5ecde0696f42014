#pragma once

#include "framework/remote_config/remote.h"

namespace toepoke {

/// Which of the levels databases is played.
struct OverrideLevelsDatabaseConfig {
  std::string levelsDatabaseConfigName = "LevelsDatabaseConfig_202507_1_1-1-rollblock";
  FIELDS(levelsDatabaseConfigName);
};

/// Heights beyond which the ball has left the level.
struct LevelBoundsConfig {
  float killZBottom = -5;
  float killZTop = 20;
  FIELDS(killZBottom, killZTop);
};

/// The variant in which a shot that touches the ground loses the level.
struct FailureOnGroundConfig {
  bool isEnabled = false;
  float groundY = 0.55f;
  FIELDS(isEnabled, groundY);
};

/// Rescales every goal.
struct GoalConfig {
  bool isEnabled = false;
  float size = 1;
  FIELDS(isEnabled, size);
};

/// Rescales the holes in the pitch.
struct HoleConfig {
  bool isEnabled = false;
  float sizeFactor = 0.5f;
  FIELDS(isEnabled, sizeFactor);
};

/// Whether levels show their obstacles.
struct ObstaclesConfig {
  bool isEnabled = true;
  FIELDS(isEnabled);
};

/// The time limit of a level, in seconds.
struct LevelTimerConfig {
  bool isEnabled = false;
  float timeLimit = 30;
  float timeAddedForRV = 30;
  FIELDS(isEnabled, timeLimit, timeAddedForRV);

  /// A limit of no time would end every level as it begins: it means no timer.
  bool IsOn() const { return isEnabled && timeLimit > 0; }
};

/// Up to three stars for a won level.
struct LevelStarsConfig {
  bool isEnabled = false;
  int startsFromZone = 2;
  bool increaseGameoverBGAlpha = false;
  FIELDS(isEnabled, startsFromZone, increaseGameoverBGAlpha);
};

/// Points for each feat.
struct ScoreConfig {
  int tackle = 10;
  int goal = 25;
  int perfectGoal = 50;
  float percentForTwo = 0;
  float percentForThree = 0;
  FIELDS(tackle, goal, perfectGoal, percentForTwo, percentForThree);
};

/// Which camera follows the ball.
struct CameraConfig {
  int cameraVersion = 1;
  bool useCameraToGoalDistanceChange = false;
  float cameraToGoalDistanceChange = 5;
  FIELDS(cameraVersion, useCameraToGoalDistanceChange, cameraToGoalDistanceChange);
};

/// The camera move and effects around a shot at goal.
struct GoalSequenceConfig {
  float cameraLookAtHeight = 0;
  float cameraBlendTime = 1.5f;
  float shotCameraDistance = 22;
  float shotCameraHeight = 8;
  bool useScoreParticleV2 = false;
  FIELDS(cameraLookAtHeight, cameraBlendTime, shotCameraDistance, shotCameraHeight, useScoreParticleV2);
};

/// The counter of goals in a row.
struct GoalStreakConfig {
  bool isEnabled = false;
  FIELDS(isEnabled);
};

}  // namespace toepoke

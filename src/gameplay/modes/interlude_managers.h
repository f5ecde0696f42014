#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace toepoke {

struct LevelsDatabase;

/// The penalty interlude, which the level service slots in between normal levels.
class PenaltyManager : public Behaviour {
 public:
  /// Its first level is the one played.
  std::shared_ptr<LevelsDatabase> penaltyLevel;
  /// Goals in this interlude.
  int scoredPenalty = 0;
  bool isPenaltyLevelActive = false;
  /// The second chance has been used.
  bool isRewardAdShown = false;

  void Start() override;
};

/// The free-kick interlude, the penalty's twin.
class FreekickManager : public Behaviour {
 public:
  std::shared_ptr<LevelsDatabase> freekickLevel;
  int scoredGoal = 0;
  bool isFreekickLevelActive = false;
  bool isRewardAdShown = false;

  void Start() override;
};

/// The registered manager while its level is being played, otherwise empty.
Ref<PenaltyManager> ActivePenalty();
Ref<FreekickManager> ActiveFreekick();

}  // namespace toepoke

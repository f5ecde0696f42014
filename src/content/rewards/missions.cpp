/*
 * Builds the fixed lists of missions for zones and for levels as plain values. Each function
 * stamps the fields its entries share through a small local helper, so that an entry states only
 * what sets it apart. AddRewardManagers assigns both lists to the missions manager while the core
 * scene is built.
 */
#include "content/rewards/missions.h"

namespace toepoke {

std::vector<SingularMissionConfig> ZoneMissions() {
  using enum MissionActionType;
  const auto zone = [](std::string text, int target, MissionActionType action, int keys) {
    return SingularMissionConfig{.missionDescription = std::move(text),
                                 .targetActionCount = target,
                                 .actionType = action,
                                 .missionType = MissionType::ZoneMission,
                                 .resourceType = ResourceType::Key,
                                 .resourceAmount = keys};
  };
  // The order carries meaning, by the header's rule for the last entry, so a new mission goes in
  // above it.
  return {
      zone("Knock down 3 defenders", 3, MakeOpponentFall, 1),
      zone("Hit the woodwork", 1, HitGoalBar, 1),
      zone("Score in every level", 3, MakeScore, 1),
      zone("Score a perfect goal", 1, PerfectScore, 2),
      zone("Knock down 5 defenders", 5, MakeOpponentFall, 2),
      zone("Get past the keeper in the last level", 1, PassGoalKeeper, 1),
      zone("Leave three opponents standing in the last level", 1, PassOpponents, 1),
  };
}

std::vector<SingularMissionConfig> LevelMissions() {
  // One matching action completes a level mission, and the amount of 0 means that the entry itself
  // carries no coins.
  const auto level = [](std::string text, MissionActionType action) {
    return SingularMissionConfig{.missionDescription = std::move(text),
                                 .targetActionCount = 1,
                                 .actionType = action,
                                 .missionType = MissionType::LevelMission,
                                 .resourceType = ResourceType::Coin,
                                 .resourceAmount = 0};
  };
  return {
      level("Score a goal", MissionActionType::MakeGoal),
      level("Aim for the target", MissionActionType::PerfectScore),
      level("Spare the keeper", MissionActionType::PassGoalKeeper),
  };
}

}  // namespace toepoke

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/picture.h"

namespace toepoke {

enum class LeaguesRewardType { None = 0, Coins = 1 };

/// What a step pays. Only coins pay anything.
struct LeaguesRewardData {
  LeaguesRewardType rewardType = LeaguesRewardType::None;
  int baseAmount = 0;
  ui::Picture sprite;
};

/// One rank of the table.
struct LeaguesRankData {
  std::string rankName;
  ui::Picture image;
  /// Of the title and of the rank-up rays.
  Color color = kWhite;
  /// When set, a reward step comes just before this rank's step.
  std::shared_ptr<LeaguesRewardData> halfwayReward;
  /// Carried with the rank; the ladder does not pay it.
  std::shared_ptr<LeaguesRewardData> reachReward;
};

/// The ranks, lowest first. Entry 0 is held before any step and is called `kStartRankName`.
struct LeagueRanksConfig {
  std::vector<std::shared_ptr<LeaguesRankData>> ranksData;
};

/// The progress queries recognise the start rank by its name.
inline constexpr char kStartRankName[] = "Bronze I";

/// One rung of the ladder, built at start-up and never changed.
struct LeaguesStepData {
  LeaguesStepData(int index, int xpRequired, int totalXpRequired, std::shared_ptr<LeaguesRewardData> reward)
      : index(index), reward(std::move(reward)), xpRequired(xpRequired), totalXpRequired(totalXpRequired) {}
  virtual ~LeaguesStepData() = default;

  /// From 1, consecutive.
  int index;
  std::shared_ptr<LeaguesRewardData> reward;
  /// From the previous step to this one.
  int xpRequired;
  /// The experience at which this step is reached.
  int totalXpRequired;
};

/// Pays the next rank's halfway reward.
struct LeaguesRewardStepData : LeaguesStepData {
  using LeaguesStepData::LeaguesStepData;
};

/// Reaches a rank.
struct LeaguesRankStepData : LeaguesStepData {
  LeaguesRankStepData(int index, int xpRequired, int totalXpRequired,
                      std::shared_ptr<LeaguesRewardData> reward, int rankId,
                      std::shared_ptr<LeaguesRankData> rankData)
      : LeaguesStepData(index, xpRequired, totalXpRequired, std::move(reward)),
        rankId(rankId),
        rankData(std::move(rankData)) {}

  /// Its place in the rank table, from 1.
  int rankId;
  std::shared_ptr<LeaguesRankData> rankData;
  /// The share of players said to hold this rank, 1 to 99.
  float percentage = 0;
};

using LeaguesStep = std::shared_ptr<LeaguesStepData>;
using LeaguesSteps = std::vector<LeaguesStep>;

/// Null unless the step reaches a rank.
inline std::shared_ptr<LeaguesRankStepData> AsRankStep(const LeaguesStep& step) {
  return std::dynamic_pointer_cast<LeaguesRankStepData>(step);
}
inline bool IsRankStep(const LeaguesStep& step) { return AsRankStep(step) != nullptr; }
inline bool IsRewardStep(const LeaguesStep& step) {
  return std::dynamic_pointer_cast<LeaguesRewardStepData>(step) != nullptr;
}

/// The ladder holds at most this many steps.
inline constexpr int kLeaguesCurveLength = 90;

/// The experience from each step to the next, in order.
std::vector<int> BuildExperienceCurve(float xpRequirementBase, float xpRequirementMultiplier);
/// A reward step before each rank with a halfway reward, and a rank step for every rank after the first. A
/// table that needs more steps than the curve holds ends at the curve's end, with an error.
LeaguesSteps BuildLeaguesLadder(const LeagueRanksConfig& ranks, const std::vector<int>& curve);

}  // namespace toepoke

/*
 * Generates the ladder of ranks by crossing a table of tiers with three levels, lowest first. A
 * rank's place in the resulting list sets its purses, so reordering the tiers changes the rewards
 * as well.
 */
#include "content/leagues/league_ranks.h"

#include <fmt/format.h>

#include "competition/leagues/leagues_data.h"
#include "content/ui/theme.h"

namespace toepoke {
namespace {

struct Tier {
  const char* name;
  const char* badge;
  const theme::Tone& tone;
};

constexpr const char* kNumerals[] = {"I", "II", "III"};

}  // namespace

std::shared_ptr<LeagueRanksConfig> MakeLeagueRanks() {
  const Tier tiers[] = {{"Bronze", "bronze", theme::kBronze}, {"Silver", "silver", theme::kSilver},
                        {"Gold", "gold", theme::kGold},       {"Jade", "jade", theme::kJade},
                        {"Diamond", "diamond", theme::kBlue}, {"Champion", "champion", theme::kPurple}};
  auto config = std::make_shared<LeagueRanksConfig>();
  for (const Tier& tier : tiers) {
    for (int level = 0; level < 3; ++level) {
      auto rank = std::make_shared<LeaguesRankData>();
      rank->rankName = fmt::format("{} {}", tier.name, kNumerals[level]);
      rank->image = ui::Icon(fmt::format("league_{}_{}", tier.badge, level + 1));
      rank->color = tier.tone.base;
      const int order = static_cast<int>(config->ranksData.size());
      if (order > 0) {
        // The purses grow with the climb: 50 coins on the way to Bronze II, 390 on the way to Champion III.
        rank->halfwayReward = std::make_shared<LeaguesRewardData>(
            LeaguesRewardData{LeaguesRewardType::Coins, 30 + 20 * order, ui::Icon("coins")});
        rank->reachReward = std::make_shared<LeaguesRewardData>(
            LeaguesRewardData{LeaguesRewardType::Coins, 100 * order, ui::Icon("coins")});
      }
      config->ranksData.push_back(std::move(rank));
    }
  }
  return config;
}

}  // namespace toepoke

#pragma once

#include "progression/achievement_counters/achievement_counters.h"
#include "progression/achievements/achievements.h"

namespace toepoke {

/// One for each skin that only a deed wins, with the skins of `skins`.
std::shared_ptr<Ostrid::AchievementConfig> MakeAchievements(const SkinDatabase& skins);

/// The tiers of the missions tab, three to a row.
std::shared_ptr<AchievementsTaskConfigDatabase> MakeAchievementTasks();

/// The store key of a row's current tier.
std::string TierIndexKey(AchivementType row);

}  // namespace toepoke

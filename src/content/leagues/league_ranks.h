#pragma once

#include <memory>

#include "competition/leagues/leagues_data.h"

namespace toepoke {

/// Six tiers of three ranks, from "Bronze I" to "Champion III", with a purse of coins half way to each.
std::shared_ptr<LeagueRanksConfig> MakeLeagueRanks();

}  // namespace toepoke

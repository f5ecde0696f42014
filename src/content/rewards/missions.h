#pragma once

#include "progression/missions/missions.h"

namespace toepoke {

/// One of these runs through each zone. The last is kept for when the others have all been paid.
std::vector<SingularMissionConfig> ZoneMissions();
std::vector<SingularMissionConfig> LevelMissions();

}  // namespace toepoke

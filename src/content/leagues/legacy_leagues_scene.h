#pragma once

#include <memory>
#include <vector>

namespace toepoke {

class Scene;
struct LeagueData;

/// Six leagues, from "Rookie" to "Legend", each with its chest and its emblem.
std::vector<std::shared_ptr<LeagueData>> MakeLegacyLeagues();

/// The older league screens on a canvas of their own: the manager, its rank-up and reward screens with the 3D
/// chest, the league tab, the overview slots, the leaderboard header and the navigation badge. No flow of the
/// game loads it.
void BuildLegacyLeaguesScene(Scene& scene);

/// A countdown that a tap skips, and a dimmer over a button.
void BuildUiKitsScene(Scene& scene);

}  // namespace toepoke

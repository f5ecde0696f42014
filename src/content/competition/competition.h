#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class CoinsSummaryPanel;

/// The profiles of the made-up players and the daily tournament.
void AddCompetition(GameUi& ui);

/// The end-of-zone window of the worldwide board. Its double pays the zone's coin tally once more too.
GameObject& AddWorldwideLeaderboardWindow(Widget window, Ref<CoinsSummaryPanel> coinTally);

inline constexpr const char* kDynamicLeaderboardScene = "DynamicLeaderboardDemo";
/// The dynamic board in a scene of its own, with its window and a league, and the console command
/// "ShowDynamicLeaderboard" that opens it over the game.
void RegisterDynamicLeaderboardScene();
void AddDynamicLeaderboardCommand(GameObject& holder);

}  // namespace toepoke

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
/// A row of the dynamic board: a rank, a face with its flag, a name and a score.
Template DynamicLeaderboardRow();
/// The fixed table's board, as a window of the chain after a zone: it hands the turn on as soon as it opens.
/// Its rows sit in a container beside it, which only its double fills.
GameObject& AddLocalLeaderboard(Widget parent);

inline constexpr const char* kLocalLeaderboardScene = "LocalLeaderboardDemo";
/// The fixed board in a scene of its own, filled as its double fills it, and the console command
/// "ShowLocalLeaderboard" that opens that scene over the game.
void RegisterLocalLeaderboardScene();
void AddLocalLeaderboardCommand(GameObject& holder);

}  // namespace toepoke

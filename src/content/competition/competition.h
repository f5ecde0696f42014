#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The profiles of the made-up players and the daily tournament.
void AddCompetition(GameUi& ui);

/// The fixed table's board, as a window of the chain after a zone: it hands the turn on as soon as it opens.
/// Its rows sit in a container beside it, which only its double fills.
GameObject& AddLocalLeaderboard(Widget parent);

inline constexpr const char* kLocalLeaderboardScene = "LocalLeaderboardDemo";
/// The fixed board in a scene of its own, filled as its double fills it, and the console command
/// "ShowLocalLeaderboard" that opens that scene over the game.
void RegisterLocalLeaderboardScene();
void AddLocalLeaderboardCommand(GameObject& holder);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class CoinsSummaryPanel;

/// The profiles of the made-up players and the daily tournament.
void AddCompetition(GameUi& ui);

/// The end-of-zone window of the worldwide board. Its double pays the zone's coin tally once more too.
GameObject& AddWorldwideLeaderboardWindow(Widget window, Ref<CoinsSummaryPanel> coinTally);

/// The end-of-zone turn of the dynamic board, whose window, with its league, stands among the popups: after a
/// bonus level, where the worldwide board has nothing to show, the player climbs this one. The console
/// command "ShowDynamicLeaderboard" opens the window over the game.
GameObject& AddDynamicLeaderboardWindow(GameUi& ui, Widget window);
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

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The daily tournament: its manager, its screens over everything else, and its button in the main menu.
void AddDailyTournament(GameUi& ui);

}  // namespace toepoke

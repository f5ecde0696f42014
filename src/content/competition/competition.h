#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The profiles of the made-up players and the daily tournament.
void AddCompetition(GameUi& ui);

}  // namespace toepoke

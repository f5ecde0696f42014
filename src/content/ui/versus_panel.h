#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// Names the goalkeeper as the player's opponent during play, when that is switched on.
void AddVersusPanel(GameUi& ui);

}  // namespace toepoke

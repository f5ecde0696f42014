#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// Names the goalkeeper as the player's opponent during play, when that is switched on.
void AddVersusPanel(GameUi& ui);
/// What it keeps of the foot of the play screen, above the banner: none while it is switched off.
float VersusPanelRoom();

}  // namespace toepoke

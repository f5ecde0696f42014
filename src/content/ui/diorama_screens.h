#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The upgrade window of `DioramaUpgrade`, the reward window, and the currency in the main menu.
void AddDioramaScreens(GameUi& ui);

class BonusLevelGameOverPanel_Diorama;
/// The bonus panel's line of bricks, counted into the wallet with the coins; returns the panel it adds.
BonusLevelGameOverPanel_Diorama& AddDioramaHaul(Widget bonus, float delay);

}  // namespace toepoke

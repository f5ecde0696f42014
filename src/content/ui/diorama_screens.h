#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The upgrade window of `DioramaUpgrade`, the reward window, and the currency in the main menu.
void AddDioramaScreens(GameUi& ui);

}  // namespace toepoke

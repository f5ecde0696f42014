#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The leagues window with its ladder, the rank-up overlay, the leagues button and the experience widget of
/// the menu and of play: all hidden while the leagues are off.
void AddLeaguesScreens(GameUi& ui);

}  // namespace toepoke

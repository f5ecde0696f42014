#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The developers' hidden tools, behind long presses and console commands, and the gate that holds a game
/// back while the device is offline.
void AddDevTools(GameUi& ui);

}  // namespace toepoke

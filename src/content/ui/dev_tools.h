#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The developers' hidden tools: the cheat menu behind a long press, and its console commands.
void AddDevTools(GameUi& ui);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The banner and confetti for winning a defender's look.
void AddCosmeticNotice(GameUi& ui);

/// The room with every look, won or not, and the main menu's button that opens it.
void AddCosmeticRoom(GameUi& ui);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// What shows over a zone's first level until the player touches it.
void AddMainMenu(GameUi& ui);

/// Stacks a button at the side of the main menu, inside a holder for the behaviour that hides it.
ButtonWidget AddRoomButton(GameUi& ui, const std::string& name, const std::string& icon,
                           const std::string& code);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// What shows over a zone's first level until the player touches it.
void AddMainMenu(GameUi& ui);

/// Stacks a holder of a side button's size at the side of the main menu, over those that came before; a
/// hidden one leaves no gap.
Widget AddSideSlot(GameUi& ui, const std::string& name);

/// Stacks a button at the side of the main menu, inside a holder for the behaviour that hides it.
ButtonWidget AddRoomButton(GameUi& ui, const std::string& name, const std::string& icon,
                           const std::string& code);

/// Adds a readout to the row under the zone's progress, which shows those that are active side by side.
Widget AddMenuReadout(GameUi& ui, const std::string& name, Vec2 size);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The one free skip ticket, offered in the main menu after some minutes of play.
void AddFreeTicketPopup(GameUi& ui);

}  // namespace toepoke

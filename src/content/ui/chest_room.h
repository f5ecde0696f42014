#pragma once

#include "content/ui/game_ui.h"
#include "progression/chests/chest_room.h"

namespace toepoke {

/// The prizes of the chests, the best last.
ChestConfig MakeChestConfig();

/// The room of `ChestSelection` and its new-ball popup.
void AddChestRoom(GameUi& ui);

/// Makes a button lead into the room.
void OpenChestRoomOnClick(Widget button);

/// The success screen's card that leads into the room, shown while three keys are held.
Widget AddChestRoomOffer(Widget column, float delay);

}  // namespace toepoke

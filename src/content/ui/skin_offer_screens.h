#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The popup that a skin pickup opens while play stands still.
void AddSkinPopup(GameUi& ui);
/// Two locked ball skins, each for a video, among the offers after a level.
Widget AddSkinOffer(Widget offers);

}  // namespace toepoke

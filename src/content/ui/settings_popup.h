#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// Sound, haptics and privacy.
WindowWidget AddSettingsPopup(GameUi& ui);

}  // namespace toepoke

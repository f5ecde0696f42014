#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The ball and income upgrades in the stadium panel, and the words that announce a new one in play. They
/// are there only while the upgrades are switched on.
void AddUpgradePanels(GameUi& ui);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class CoinsSummaryPanel;

/// A card that turns a zone's score into coins, starting `delay` seconds after its last goal, and flies them
/// to the top bar. It shows only in the zones that have the meta upgrades.
WidgetOf<CoinsSummaryPanel> AddCoinTally(GameUi& ui, Widget column, float delay);

}  // namespace toepoke

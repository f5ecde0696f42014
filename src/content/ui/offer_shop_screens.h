#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// Offers of skip tickets and bundles for coins, behind a button beside the stadium.
void AddOfferShop(GameUi& ui);

}  // namespace toepoke

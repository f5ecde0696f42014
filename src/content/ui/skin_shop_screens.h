#pragma once

#include "content/ui/widgets.h"

namespace toepoke {

class SelectShopPage;

struct SkinShops {
  Ref<SelectShopPage> balls;
  Ref<SelectShopPage> defenders;
};

/// The ball shop, paid in coins, and the defender shop, paid in gems: each a panel of the main menu, with a
/// page for each type of skin.
SkinShops AddSkinShops(Widget panels);

/// A mark on the way into a shop while its coins would pay for a draw.
void AddShopBadge(Widget tab, Ref<SelectShopPage> shop);

}  // namespace toepoke

#pragma once

#include "content/ui/widgets.h"

namespace toepoke {

class GameUi;
class SelectShopPage;

struct SkinShops {
  Ref<SelectShopPage> balls;
  Ref<SelectShopPage> defenders;
};

/// The ball shop, paid in coins, and the defender shop, paid in gems: each a panel of the main menu, with a
/// page for each type of skin.
SkinShops AddSkinShops(Widget panels);

/// The end of a zone's offer while its coins pay for a ball: the way to the ball shop.
Widget AddShopOffer(GameUi& ui, Widget column, float delay);

/// A mark on the way into a shop while its coins would pay for a draw.
void AddShopBadge(Widget tab, Ref<SelectShopPage> shop);

}  // namespace toepoke

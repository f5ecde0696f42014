#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// A bar with a segment for each level of the zone, between the numbers of this zone and the next. The
/// numbers are `height` across.
Widget AddZoneMarkers(Widget parent, float width, float height);

/// A box whose contents show only until the level has a result.
Widget AddUntilDecided(Widget parent);

/// During play: the way back to the menu, the level markers, and the result flying in.
void AddZoneHud(GameUi& ui);

}  // namespace toepoke

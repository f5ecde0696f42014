#pragma once

#include "content/ui/widgets.h"

namespace toepoke {

inline constexpr float kNavigationHeight = 170;

/// The bar along the bottom of the main menu: a tab for each panel, and the way to the settings.
void AddNavigation(Widget menu, WindowWidget settings);

}  // namespace toepoke

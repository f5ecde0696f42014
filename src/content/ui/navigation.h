#pragma once

#include "content/ui/widgets.h"
#include "model/game_state.h"

namespace toepoke {

class GameUi;

inline constexpr float kNavigationHeight = 170;

/// The bar along the bottom of the main menu: a tab for each panel, and the way to the settings.
void AddNavigation(Widget menu, WindowWidget settings);
/// A tap on the button opens that panel's tab through the bar, so that its marker moves there too. With
/// `inNextMenu`, the tab opens when the main menu next comes, for a button that leads on to a level first.
void OpenTabOnClick(GameUi& ui, Ref<ui::Button> button, MainMenuV2State panel, bool inNextMenu = false);

}  // namespace toepoke

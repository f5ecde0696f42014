#pragma once

namespace toepoke {

class GameUi;

/// The buttons and popups that offer the reinforced ball and the magnet. Needs the main menu.
void AddBoosterOffers(GameUi& ui);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class CoinFlowManager;
class ResourceAddedAnimation;

/// Makes the top bar show the wallet, and adds the counters that flash up at a pickup and the flights that
/// the bus asks for.
void AddWalletHud(GameUi& ui);

/// A swarm of icons from the middle of `parent` to `target`, which must be well above or below it. It is only
/// a show: `PlayParticles` credits nothing. Move the widget to move the start.
WidgetOf<ResourceAddedAnimation> AddResourceSwarm(Widget parent, const std::string& icon, Widget target);

/// Pays what `StartFlow` is given, as coins that fly from the middle of the screen to the top bar. They fly
/// on when the caller's window closes.
WidgetOf<CoinFlowManager> AddCoinFlow(GameUi& ui, std::string name);

}  // namespace toepoke

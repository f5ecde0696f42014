#pragma once

namespace toepoke {

class GameUi;

/// The clock under the zone's markers, and the offer of more time on the fail screen, which must exist.
void AddLevelTimer(GameUi& ui);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

/// The clock under the zone's markers.
void AddLevelTimer(GameUi& ui);
/// A line for the fail screen, which appears after a time-out.
void AddMoreTimeQuestion(Widget column, float delay);

}  // namespace toepoke

#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class LevelTemplates;

/// TimeLimit: the level's own time limit, in "seconds".
void AddLevelTimerTemplates(LevelTemplates& templates);

/// The clock under the zone's markers.
void AddLevelTimer(GameUi& ui);
/// A line for the fail screen, which appears after a time-out.
void AddMoreTimeQuestion(Widget column, float delay);

}  // namespace toepoke

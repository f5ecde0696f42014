#pragma once

#include "content/ui/game_ui.h"

namespace toepoke {

class LevelTemplates;

/// TimeLimit: the level's own time limit, in "seconds".
void AddLevelTimerTemplates(LevelTemplates& templates);

/// The clock under the zone's markers.
void AddLevelTimer(GameUi& ui);
/// How far down from the top of the play screen the clock reaches, while levels are timed; else none.
float LevelTimerFoot();
/// A line for the fail screen, which appears after a time-out.
void AddMoreTimeQuestion(Widget column, float delay);

}  // namespace toepoke

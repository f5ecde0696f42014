#pragma once

namespace toepoke {

class GameUi;

/// The score in the top right corner during play, its pop-ups, and the knock-down streak.
void AddScoreHud(GameUi& ui);

}  // namespace toepoke

#pragma once

namespace toepoke {

class GameUi;

/// The whole screen, under every button, as the pad on which the ball is dribbled, kicked and bent.
void AddPlayArea(GameUi& ui);

}  // namespace toepoke

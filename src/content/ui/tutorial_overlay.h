#pragma once

namespace toepoke {

class GameUi;

/// The hand that acts out each gesture, below the ball and out of the finger's way.
void AddTutorialOverlay(GameUi& ui);

}  // namespace toepoke

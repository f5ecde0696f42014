#pragma once

namespace toepoke {

class GameObject;
class GameUi;

/// Smoke, then sparks, then flames, on a child of the ball that does not roll with it.
void AddFeverParticles(GameObject& upright);
/// The word, the glow round the screen and the bar of the time left.
void AddFeverHud(GameUi& ui);

}  // namespace toepoke

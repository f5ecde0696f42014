#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

class LevelTemplates;

/// The ball itself, with its middle at the object's origin.
Template BallTemplate();

/// Adds these for level files:
/// - "Ball": the ball, resting on the point given.
/// - "Hint": shows its "gesture" on leaving the menu. Only for a zone's first level: the others have no menu.
/// - "HintZone": a volume of "size" [width, length] that shows its "gesture" as the ball rolls in, or hides
///   the hint if it has none. With "onLeaving" it acts as the ball rolls out.
void AddBallTemplates(LevelTemplates& templates);

}  // namespace toepoke

#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

/// The net's roof runs back from the bar and dips a little; its back slopes from there to the ground.
inline constexpr float kNetRoofDepth = 2.4f;
inline constexpr float kNetBackHeight = 4;
inline constexpr float kNetDepth = 3.2f;

/// Hangs a net behind a goal. It deadens the ball, and bulges where it is hit.
void AddNet(GameObject& goal);

}  // namespace toepoke

#pragma once

#include "engine/core/json.h"
#include "engine/scene/game_object.h"

// Things to knock over and to be thrown by. Each stands on its object's origin.
namespace toepoke {

/// Loose obstacles, which the ball shoves aside.
void BuildCrate(GameObject& object);
void BuildBarrel(GameObject& object);
/// A wall of toy bricks. Settings: "bricks": [across, up].
void BuildBreakable(GameObject& object, const Json& settings);
/// Throws the ball towards +z. Settings: "range", to where it comes down to the trampoline's height; "angle".
void BuildTrampoline(GameObject& object, const Json& settings);
/// Blows towards +x, or from a grate in the ground upwards. Settings: "vertical"; "reach"; "force".
void BuildAirConditioner(GameObject& object, const Json& settings);

}  // namespace toepoke

#pragma once

#include "engine/core/json.h"
#include "engine/scene/game_object.h"

// Obstacles with faces. Each stands on its object's origin and looks along +z.
namespace toepoke {

/// A clockwork robot and a cow. Settings: "to", the point that they walk to and back from, in their own
/// space; without it they stand. "speed".
void BuildWalker(GameObject& object, const Json& settings);
void BuildCow(GameObject& object, const Json& settings);
/// Pops the ball.
void BuildCactus(GameObject& object);

}  // namespace toepoke

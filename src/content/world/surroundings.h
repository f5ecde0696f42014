#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

/// Dresses whatever level it is added to in the current biome: sky and light, the markings and corner flags,
/// a grandstand behind the goal, and islands, clouds and balloons all round. Nothing in it is solid, but
/// a ball that falls well below the pitch is out. It belongs at the origin.
Template Surroundings();

}  // namespace toepoke

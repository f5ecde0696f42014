#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

/// How far the stand reaches to either side, and how far its ends curl forward.
inline constexpr float kGrandstandHalfWidth = 17;
inline constexpr float kGrandstandCurl = 6;

/// A curved stand on a floating rock, with floodlights and a crowd that leaps at a goal. Its origin is the
/// middle of its front edge, and it faces -z.
Template Grandstand();

}  // namespace toepoke

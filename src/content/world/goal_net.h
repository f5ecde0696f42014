#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace toepoke {

/// The net's roof runs back from the bar and dips a little; its back slopes from there to the ground.
inline constexpr float kNetRoofDepth = 2.4f;
inline constexpr float kNetBackHeight = 4;
inline constexpr float kNetDepth = 3.2f;

/// Hangs a net behind a goal. It deadens the ball, and bulges where it is hit.
void AddNet(GameObject& goal);

/// Plain white, and sampled as the net's cords are. A see-through surface beside the net that wears it looks
/// the same, and shares the net's shader: on the software rasteriser one of its own would be compiled too.
std::shared_ptr<Texture> PlainNetTexture();

}  // namespace toepoke

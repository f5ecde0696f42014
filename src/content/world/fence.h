#pragma once

#include "engine/core/json.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

/// Marks a collider that hides nothing from the camera.
class SeeThrough : public Component {};

/// Boards that keep a rolling ball on the pitch. They run along z, about the object's origin. Settings:
/// "length"; "net", the height of a net above them that stops shots too.
void BuildFence(GameObject& object, const Json& settings);

}  // namespace toepoke

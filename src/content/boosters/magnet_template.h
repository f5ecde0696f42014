#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

/// For the core scene. It shows nothing until it is switched on.
Template MagnetTemplate();

}  // namespace toepoke

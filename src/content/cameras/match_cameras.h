#pragma once

#include "engine/scene/scene.h"

namespace toepoke {

/// The main camera and the virtual cameras for the menu, the dribble, the shot and the goal.
void AddMatchCameras(Scene& scene);

}  // namespace toepoke

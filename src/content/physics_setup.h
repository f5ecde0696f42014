#pragma once

namespace toepoke {

/// Sets the game's gravity and which of its layers meet. Call it once, before the first level loads.
void SetUpPhysics();

}  // namespace toepoke

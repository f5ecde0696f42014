#pragma once

namespace toepoke {

/// Registers the game's scenes with the current engine and loads the boot scene. Frames do the rest.
void StartGame();

}  // namespace toepoke

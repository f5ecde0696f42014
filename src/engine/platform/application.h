#pragma once

#include <functional>
#include <string>

#include "engine/platform/heap.h"

namespace toepoke {

/// Opens the window, calls `start` on a new engine, and runs frames until the player or a signal ends them.
/// Returns the exit code of the process.
int RunApplication(const std::string& title, const std::function<void()>& start);

/// From now on SIGINT and SIGTERM only set `QuitSignalled`, so that the program can save before it ends.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace toepoke

#pragma once

#include "engine/behaviour_tree/behaviour_tree.h"

namespace toepoke {

/// What `FollowPath` does at the last waypoint: succeed, jump to the first, or walk back.
enum class PathLoopType { None, Restart, Yoyo };
using SharedLoopType = bt::Shared<PathLoopType>;

/// The stock tasks and the opponents' own.
const bt::TaskCatalogue& OpponentTasks();

}  // namespace toepoke

#pragma once

#include "progression/trophies/trophies.h"

namespace toepoke {

/// The nine cups, one grander than the other, for the zones of the remote list. One set for the run, shared
/// by the room and the rules.
TrophyDatabase& Trophies();

}  // namespace toepoke

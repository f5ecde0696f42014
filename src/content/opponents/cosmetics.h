#pragma once

#include <vector>

#include "opponents/cosmetics/enemy_cosmetic_config.h"

namespace toepoke {

/// The nine looks in the order in which they are won. The manager and the room share them for the run.
const std::vector<Cosmetic>& Cosmetics();

}  // namespace toepoke

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fields.h"

namespace toepoke {

/// The run's one object of a remote-configuration class: `Remote<SwipeConfig>().maxSpeed`. It holds the
/// designers' defaults until `RemoteConfigsLoader` has filled it, which is before the core scene loads.
template <Record Config>
Config& Remote() {
  return Module<Config>();
}

/// A wait that a remote number sets, in seconds, where it stands between the player and the next screen:
/// never negative, and never so long that the game seems to hang.
inline float BoundedWait(float seconds) {
  constexpr float kLongestWait = 10;
  return std::clamp(seconds, 0.f, kLongestWait);
}

}  // namespace toepoke

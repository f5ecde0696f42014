#pragma once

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

}  // namespace toepoke

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace toepoke {

/// The run's one object of a remote-configuration class: `Remote<SwipeConfig>().maxSpeed`. It holds the
/// designers' defaults until `RemoteConfigsLoader` has filled it, which is before the core scene loads.
template <Record Config>
Config& Remote() {
  return Module<Config>();
}

/// The name of one of the designers' `variants` that a remote `setting` gives. One that none of them has
/// costs a warning, and the setting's default is used instead.
template <typename Variants>
std::string KnownVariantName(const Variants& variants, std::string_view setting, const std::string& name,
                             const std::string& fallback) {
  const bool isKnown =
      std::ranges::any_of(variants, [&](const auto& variant) { return variant->name == name; });
  if (isKnown || name == fallback) return name;
  Log::Warning("{}: there is no variant \"{}\"; \"{}\" is used", setting, name, fallback);
  return fallback;
}

/// A wait that a remote number sets, in seconds, where it stands between the player and the next screen:
/// never negative, and never so long that the game seems to hang.
inline float BoundedWait(float seconds) {
  constexpr float kLongestWait = 10;
  return std::clamp(seconds, 0.f, kLongestWait);
}

}  // namespace toepoke

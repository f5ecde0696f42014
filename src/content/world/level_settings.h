#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace toepoke {

/// A length, or a vector of lengths, from a level file. One that no level could have is an error.
template <class T>
T ReadSize(const Json& settings, std::string_view key, T fallback) {
  const T size = settings.Get(key, fallback);
  if (glm::clamp(size, T(0.1f), T(500)) != size) settings[key].Fail("expected lengths from 0.1 to 500");
  return size;
}

}  // namespace toepoke

#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace toepoke {

class Json;

/// A designer's function of one number: a smooth line through its keys that never overshoots them, and level
/// beyond the ends. Two keys give a straight line; none give 0.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;  ///< In rising time.

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  float Evaluate(float time) const;

  /// As [[time, value], ...].
  static Curve FromJson(const Json& json);
  Json ToJson() const;
};

/// The slope at a key that keeps a smooth line within its keys: the harmonic mean of the slopes on either
/// side, and level at a turning point.
float SlopeBetween(float before, float after);

/// Colours blended linearly between keys; white without keys.
struct Gradient {
  struct Key {
    float time = 0;
    Color color{1};
  };
  std::vector<Key> keys;  ///< In rising time.

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : keys(keys) {}
  Color Evaluate(float time) const;

  /// As [[time, "#rrggbb"], ...].
  static Gradient FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace toepoke

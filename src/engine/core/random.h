#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace toepoke {

/// A seeded sequence that is the same on every machine. Looks (particles, scenery) use one of their own, so
/// that drawing never changes the game.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : _state(seed) {}

  uint32_t Next();
  /// In 0..1.
  float value();
  float Range(float min, float max);
  /// Excludes `max`; gives `min` when the range is empty.
  int Range(int min, int max);
  Vec2 insideUnitCircle();
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();

 private:
  uint64_t _state;
};

/// The game's random source.
namespace Random {

RandomSource& source();
inline float value() { return source().value(); }
inline float Range(float min, float max) { return source().Range(min, max); }
inline int Range(int min, int max) { return source().Range(min, max); }
inline Vec2 insideUnitCircle() { return source().insideUnitCircle(); }
inline Vec3 insideUnitSphere() { return source().insideUnitSphere(); }
inline Vec3 onUnitSphere() { return source().onUnitSphere(); }

/// Throws on an empty list.
template <class List>
decltype(auto) Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}
template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random

/// Evenly between the two ends of a range (x, y).
inline float RandomBetween(Vec2 range, RandomSource& source = Random::source()) {
  return source.Range(range.x, range.y);
}
/// From x up to y, which is left out.
inline int RandomBetween(glm::ivec2 range, RandomSource& source = Random::source()) {
  return source.Range(range.x, range.y);
}

}  // namespace toepoke

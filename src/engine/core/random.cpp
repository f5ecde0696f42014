/*
 * Produces a repeatable number sequence from a 64-bit state and shapes it into ranges and points.
 * Every draw goes through `Next`, so the number and order of calls decide all later results.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace toepoke {
namespace {

struct GameRandom {
  RandomSource source{Engine::Current().settings().seed};
};

}  // namespace

uint32_t RandomSource::Next() {
  uint64_t mixed = _state += 0x9E3779B97F4A7C15u;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// 24 bits fit a float exactly, so the result stays below 1.
float RandomSource::value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

float RandomSource::Range(float min, float max) { return LerpUnclamped(min, max, value()); }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<int64_t>(max) - min;
  // Scales by the high half of the product: for 0 to 10, a draw of 2^31 gives 5.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

Vec2 RandomSource::insideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The square root spreads points evenly by area instead of crowding the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vec3 RandomSource::insideUnitSphere() {
  const Vec3 direction = onUnitSphere();
  return direction * std::cbrt(value());
}

Vec3 RandomSource::onUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so an even height gives even directions.
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomSource& Random::source() { return Module<GameRandom>().source; }

}  // namespace toepoke

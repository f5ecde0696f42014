#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic that stops at the ends of `int`, for counts and amounts that a save or a remote value can make
// as large as it likes.

namespace toepoke {

constexpr int Saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}
constexpr int SaturatedSum(int a, int b) { return Saturated(std::int64_t{a} + b); }
constexpr int SaturatedDifference(int a, int b) { return Saturated(std::int64_t{a} - b); }
constexpr int SaturatedProduct(int a, int b) { return Saturated(std::int64_t{a} * b); }

}  // namespace toepoke

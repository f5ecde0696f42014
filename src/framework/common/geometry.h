#pragma once

#include "engine/core/math.h"

namespace toepoke {

namespace MathUtil {
inline Vec2 Vector2FromAngle(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}
}  // namespace MathUtil

namespace Splines {
/// For numbers and vectors; `t` is not clamped.
template <class T>
T QuadraticBezier(T p0, T p1, T p2, float t) {
  return (1 - t) * ((1 - t) * p0 + t * p1) + t * ((1 - t) * p1 + t * p2);
}
}  // namespace Splines

}  // namespace toepoke

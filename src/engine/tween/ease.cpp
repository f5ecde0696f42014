/*
 * Maps the share of time gone by to the share of the way covered. `Eased` settles both ends and
 * `Linear` itself, then splits the number of a later ease into a family and a direction. `EaseIn`
 * holds the slow-start curve of each family, and the other directions mirror it. The flash eases
 * bend time with a quadratic ease first and hand it to `Flashes`.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace toepoke {
namespace {

// Must keep the order of the families in `Ease`, as `Eased` casts a computed index to this type.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

/// A ball dropped at 0 that lands on 1 four times.
float Bounces(float t) {
  // Each later arc's `top` is 1 minus its half width squared, so neighbours meet at 1: the second
  // spans 1 to 2, and 0.5 * 0.5 + 0.75 = 1 at both ends.
  const auto arc = [t](float middle, float top) {
    const float x = t * 2.75f - middle;
    return x * x + top;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float Spring(float t, float amplitude, float period) {
  // Below 1, `asin` would have no answer. The phase shift brings the curve to 1 at t = 1 for every
  // amplitude.
  amplitude = std::max(amplitude, 1.0f);
  if (period <= 0) period = kDefaultElasticPeriod;
  const float phase = (t - 1) * 2 * kPi / period - std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float EaseIn(Family family, float t, float overshoot, float period) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return Spring(t, overshoot, period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - Bounces(1 - t);
  }
  return t;
}

/// Rises to 1, falls back and rises again, `flashes` times in all, with straight strokes in between. The n-th
/// return stops short of 0 by 1 - (1 - `fade`)^n.
float Flashes(float t, float flashes, float fade) {
  const int count = std::max(1, static_cast<int>(std::lround(flashes)));
  const float kept = 1 - Clamp01(fade);
  // Two flashes make three strokes: with a `fade` of 0.3 they run 0 to 1, 1 to 0.3 and 0.3 to 1.
  const int strokes = 2 * count - 1;
  const float along = t * static_cast<float>(strokes);
  const int stroke = std::min(static_cast<int>(along), strokes - 1);
  const float share = along - static_cast<float>(stroke);
  const auto low = [kept](int returns) { return 1 - std::pow(kept, static_cast<float>(returns)); };
  if (stroke % 2 == 0) return Lerp(low(stroke / 2), 1.f, share);
  return Lerp(1.f, low(stroke / 2 + 1), share);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease >= Ease::Flash) {
    // The flashes run on a quadratic clock: bunched towards the end for In, towards the start for Out.
    const Ease clock[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::Flash);
    return Flashes(Eased(clock[index], t), overshoot, period);
  }

  // `OutQuad` gives 4: 4 / 3 picks Quad and 4 % 3 = 1 picks Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot, period); };
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace toepoke

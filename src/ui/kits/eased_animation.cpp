/*
 * Holds easing curves with their slopes, and a behaviour that animates a transform over time. The
 * curves sit in two parallel tables, shapes and slopes, which the lookup functions and the named
 * functions index by the easing's number; the sampled curves go through the lookup. The behaviour
 * does not use these tables: it steps through a wait, the animation and another wait, and on each
 * frame of the animation combines values from the designer's data with a remembered pose.
 */
#include "ui/kits/eased_animation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace toepoke {
namespace CalculationEasing {
namespace {

using Shape = float (*)(float);

// Some shapes, such as Back, leave the range 0 to 1 on the way, so the result can pass start or
// end. Quad from 10 to 20 at 0.5 gives 12.5.
float Over(float start, float end, float value, Shape shape) { return start + (end - start) * shape(value); }

// Four arcs of equal curvature, each ending at 1. k is 2.75 squared, so the first arc reaches 1 at
// v = 1 / 2.75; the second is centred on 1.5 / 2.75 and climbs 0.25 from its floor of 0.75 to
// either side.
float BounceOut(float v) {
  constexpr float k = 7.5625f;
  if (v < 1 / 2.75f) return k * v * v;
  if (v < 2 / 2.75f) {
    v -= 1.5f / 2.75f;
    return k * v * v + 0.75f;
  }
  if (v < 2.5f / 2.75f) {
    v -= 2.25f / 2.75f;
    return k * v * v + 0.9375f;
  }
  v -= 2.625f / 2.75f;
  return k * v * v + 0.984375f;
}

constexpr float kBack = 1.70158f;

float ElasticOut(float v) {
  if (v <= 0) return 0;
  // The formula itself gives about 1.0005 here, so the end is pinned.
  if (v >= 1) return 1;
  constexpr float period = 0.3f;
  return std::pow(2.f, -10 * v) * std::sin((v - period / 4) * (2 * kPi) / period) + 1;
}

float ElasticIn(float v) { return 1 - ElasticOut(1 - v); }

float SpringShape(float v) {
  // Beyond 1, pow would raise a negative base to a fractional power and give NaN.
  v = Clamp01(v);
  return (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
}

template <Shape In>
float OutOf(float v) {
  // Turns the curve round in both time and value: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
  return 1 - In(1 - v);
}
template <Shape In>
float InOutOf(float v) {
  // Each half is the In curve at double speed and half height, the second turned round: Quad gives
  // 0.125 at 0.25 and 0.875 at 0.75.
  return v < 0.5f ? In(2 * v) / 2 : 1 - In(2 - 2 * v) / 2;
}

float Quad(float v) { return v * v; }
float Cubic(float v) { return v * v * v; }
float Quart(float v) { return v * v * v * v; }
float Quint(float v) { return v * v * v * v * v; }
float Sine(float v) { return 1 - std::cos(v * kPi / 2); }
float Expo(float v) { return v <= 0 ? 0 : std::pow(2.f, 10 * (v - 1)); }
float Circ(float v) { return 1 - std::sqrt(std::max(0.f, 1 - v * v)); }
float Line(float v) { return v; }
float BounceIn(float v) { return 1 - BounceOut(1 - v); }
float Back(float v) { return v * v * ((kBack + 1) * v - kBack); }
float BackInOut(float v) {
  // About 2.595, a larger overshoot than Back's own, so InOutOf applied to Back would give a
  // different curve. The two halves still meet at 0.5.
  constexpr float s = kBack * 1.525f;
  v *= 2;
  if (v < 1) return v * v * ((s + 1) * v - s) / 2;
  v -= 2;
  return (v * v * ((s + 1) * v + s) + 2) / 2;
}

constexpr Shape kShapes[] = {
    Quad,       OutOf<Quad>,        InOutOf<Quad>,  Cubic,       OutOf<Cubic>, InOutOf<Cubic>,
    Quart,      OutOf<Quart>,       InOutOf<Quart>, Quint,       OutOf<Quint>, InOutOf<Quint>,
    Sine,       OutOf<Sine>,        InOutOf<Sine>,  Expo,        OutOf<Expo>,  InOutOf<Expo>,
    Circ,       OutOf<Circ>,        InOutOf<Circ>,  Line,        SpringShape,  BounceIn,
    BounceOut,  InOutOf<BounceIn>,  Back,           OutOf<Back>, BackInOut,    ElasticIn,
    ElasticOut, InOutOf<ElasticIn>,
};

// The slopes of the shapes above, worked out by hand. At a corner (the bounces' landings) they take the
// slope of the piece that starts there.

template <Shape InSlope>
float OutSlopeOf(float v) {
  // The two minus signs of 1 - In(1 - v) cancel under the chain rule.
  return InSlope(1 - v);
}
template <Shape InSlope>
float InOutSlopeOf(float v) {
  return v < 0.5f ? InSlope(2 * v) : InSlope(2 - 2 * v);
}

float QuadSlope(float v) { return 2 * v; }
float CubicSlope(float v) { return 3 * v * v; }
float QuartSlope(float v) { return 4 * v * v * v; }
float QuintSlope(float v) { return 5 * v * v * v * v; }
float SineSlope(float v) { return kPi / 2 * std::sin(v * kPi / 2); }
float ExpoSlope(float v) { return v <= 0 ? 0 : 10 * std::log(2.f) * std::pow(2.f, 10 * (v - 1)); }
/// Steeper without bound towards 1, where it stops at the slope of 1 - 1e-6.
float CircSlope(float v) {
  v = std::min(v, 1 - 1e-6f);
  return v / std::sqrt(1 - v * v);
}
float LineSlope(float) { return 1; }
float BounceOutSlope(float v) {
  constexpr float k = 7.5625f;
  if (v < 1 / 2.75f) return 2 * k * v;
  if (v < 2 / 2.75f) return 2 * k * (v - 1.5f / 2.75f);
  if (v < 2.5f / 2.75f) return 2 * k * (v - 2.25f / 2.75f);
  return 2 * k * (v - 2.625f / 2.75f);
}
float BounceInSlope(float v) { return BounceOutSlope(1 - v); }
float BackSlope(float v) { return 3 * (kBack + 1) * v * v - 2 * kBack * v; }
float BackInOutSlope(float v) {
  constexpr float s = kBack * 1.525f;
  v *= 2;
  if (v < 1) return 3 * (s + 1) * v * v - 2 * s * v;
  v -= 2;
  return 3 * (s + 1) * v * v + 2 * s * v;
}
float ElasticOutSlope(float v) {
  if (v <= 0 || v >= 1) return 0;
  constexpr float period = 0.3f;
  const float angle = (v - period / 4) * (2 * kPi) / period;
  return std::pow(2.f, -10 * v) * (2 * kPi / period * std::cos(angle) - 10 * std::log(2.f) * std::sin(angle));
}
float ElasticInSlope(float v) { return ElasticOutSlope(1 - v); }
/// The spring's shape is (sin(a) (1 - v)^2.2 + v)(1 + 1.2 (1 - v)) with a = v pi (0.2 + 2.5 v^3); flat
/// outside 0..1, where it is clamped.
float SpringSlope(float v) {
  if (v < 0 || v > 1) return 0;
  const float angle = v * kPi * (0.2f + 2.5f * v * v * v);
  // The angle is pi times 0.2 v + 2.5 v^4, hence the factor 10 on the cube.
  const float angleSlope = kPi * (0.2f + 10 * v * v * v);
  const float fade = std::pow(1 - v, 2.2f);
  const float fadeSlope = v < 1 ? -2.2f * std::pow(1 - v, 1.2f) : 0;
  const float wave = std::sin(angle) * fade + v;
  const float waveSlope = std::cos(angle) * angleSlope * fade + std::sin(angle) * fadeSlope + 1;
  const float lift = 1 + 1.2f * (1 - v);
  return waveSlope * lift - 1.2f * wave;
}

constexpr Shape kSlopes[] = {
    QuadSlope,
    OutSlopeOf<QuadSlope>,
    InOutSlopeOf<QuadSlope>,
    CubicSlope,
    OutSlopeOf<CubicSlope>,
    InOutSlopeOf<CubicSlope>,
    QuartSlope,
    OutSlopeOf<QuartSlope>,
    InOutSlopeOf<QuartSlope>,
    QuintSlope,
    OutSlopeOf<QuintSlope>,
    InOutSlopeOf<QuintSlope>,
    SineSlope,
    OutSlopeOf<SineSlope>,
    InOutSlopeOf<SineSlope>,
    ExpoSlope,
    OutSlopeOf<ExpoSlope>,
    InOutSlopeOf<ExpoSlope>,
    CircSlope,
    OutSlopeOf<CircSlope>,
    InOutSlopeOf<CircSlope>,
    LineSlope,
    SpringSlope,
    BounceInSlope,
    BounceOutSlope,
    InOutSlopeOf<BounceInSlope>,
    BackSlope,
    OutSlopeOf<BackSlope>,
    BackInOutSlope,
    ElasticInSlope,
    ElasticOutSlope,
    InOutSlopeOf<ElasticInSlope>,
};
// Checks only the count. Both tables must also keep the order of Ease, since a swapped pair would
// still compile.
static_assert(std::size(kSlopes) == std::size(kShapes));

float SlopeOver(float start, float end, float value, Shape slope) { return (end - start) * slope(value); }

}  // namespace

Function GetEasingFunction(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  // A negative number becomes huge as size_t, so this one test rejects both ends of the range.
  // Callers have to test for the empty result before calling it, as Build does.
  if (index >= std::size(kShapes)) return {};
  const Shape shape = kShapes[index];
  return [shape](float start, float end, float value) { return Over(start, end, value, shape); };
}

Function GetEasingFunctionDerivative(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  if (index >= std::size(kSlopes)) return {};
  const Shape slope = kSlopes[index];
  return [slope](float start, float end, float value) { return SlopeOver(start, end, value, slope); };
}

#define TOEPOKE_DEFINE_EASING(Name)                                                \
  float Name(float start, float end, float value) {                                \
    return Over(start, end, value, kShapes[static_cast<size_t>(Ease::Name)]);      \
  }                                                                                \
  float Name##D(float start, float end, float value) {                             \
    return SlopeOver(start, end, value, kSlopes[static_cast<size_t>(Ease::Name)]); \
  }
TOEPOKE_EASINGS(TOEPOKE_DEFINE_EASING)
#undef TOEPOKE_DEFINE_EASING

}  // namespace CalculationEasing

namespace CurveEasing {

Curve Build(CalculationEasing::Ease ease, int keys) {
  const CalculationEasing::Function function = CalculationEasing::GetEasingFunction(ease);
  Curve curve;
  if (!function) return curve;
  // A single key would divide by zero below. The default 12 keys lie 1/11 apart, which puts keys
  // on BounceOut's landings at 4/11, 8/11 and 10/11.
  keys = std::max(keys, 2);
  for (int i = 0; i < keys; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(keys - 1);
    curve.keys.push_back({time, function(0, 1, time)});
  }
  return curve;
}

AnimationCurves BuildAll(int keys) {
  AnimationCurves all;
  int index = 0;
// The index counts along the macro list, so that list has to match Ease or names would go to the
// wrong curves.
#define TOEPOKE_ADD_CURVE(Name) \
  all.curves.push_back({#Name, Build(static_cast<CalculationEasing::Ease>(index++), keys)});
  TOEPOKE_EASINGS(TOEPOKE_ADD_CURVE)
#undef TOEPOKE_ADD_CURVE
  return all;
}

}  // namespace CurveEasing

float FloatData::Value(float p) const {
  if (!toggle) return 0;
  if (methodChoice == 0) return curve.Evaluate(p) * multiplier;
  // With start 2 and end 6, p at 0.25, 0.5, 0.75 and 1 gives 4, 6, 4 and 2. The multiplier plays
  // no part here.
  return p <= 0.5f ? LerpUnclamped(startValue, endValue, p * 2)
                   : LerpUnclamped(endValue, startValue, p * 2 - 1);
}

// An axis switched off gives 0, which leaves position and rotation at their origin but multiplies
// the scale on that axis to 0.
Vec3 Vector3Data::Value(float p) const {
  if (xyzData.toggle) return Vec3(xyzData.Value(p));
  return {xData.Value(p), yData.Value(p), zData.Value(p)};
}

void EasedAnimation::Start() {
  if (launchAtStart) StartAnimation();
}

void EasedAnimation::StartAnimation() {
  // The origins are taken on the first start only, so a replay is measured from the same pose even
  // if the last run stopped halfway.
  if (!isInitialized) Initialized();
  if (!animationData || !isActiveAndEnabled()) return;
  animationData->percentage = 0;
  StartRoutine(Animate());
}

void EasedAnimation::StopAnimation() {
  if (animationData) animationData->percentage = 0;
  StopAllRoutines();
}

void EasedAnimation::Initialized() {
  isInitialized = true;
  ResetTransformMemory();
}

// Later offsets are measured from this pose, so a call in mid-animation makes the moved pose the
// new origin.
void EasedAnimation::ResetTransformMemory() {
  positionOrigin = transform().localPosition();
  rotationOrigin = transform().localEulerAngles();
  scaleOrigin = transform().localScale();
}

Routine EasedAnimation::Animate() {
  AnimationData& data = *animationData;
  do {
    bool hasWaited = false;
    for (const int phase : {0, 1, 2}) {
      const float length = phase == 0 ? data.beforeDelay : phase == 1 ? data.duration : data.afterDelay;
      // A length of zero or less skips the phase. Clearing the animated flag ends the phase and
      // skips the rest of the pass; a looping animation then idles a frame at a time until the
      // flag is set again.
      for (float elapsed = 0; animated && length > 0 && elapsed < length;) {
        data.percentage = Clamp01(elapsed / length);
        if (phase == 1) Apply(data.percentage);
        co_await EndOfFrame();
        hasWaited = true;
        elapsed += Time::deltaTime();
      }
      data.percentage = 0;
    }
    // A pass with nothing to wait for would otherwise go round within the frame for ever.
    if (!hasWaited) co_await EndOfFrame();
  } while (data.loop);
}

void EasedAnimation::Apply(float p) {
  const AnimationData& data = *animationData;
  Transform& own = transform();
  if (data.position.toggle) own.localPosition(positionOrigin + data.position.Value(p));
  if (data.rotation.toggle) own.localEulerAngles(rotationOrigin + data.rotation.Value(p));
  if (data.scale.toggle) own.localScale(scaleOrigin * data.scale.Value(p));
  if (data.alpha.toggle) {
    const float alpha = data.alpha.Value(p);
    if (canvasGroup) {
      canvasGroup->alpha = alpha;
    } else if (image) {
      image->color.a = alpha;
    }
  }
  // Adds to the current angles: 90 degrees per second with a multiplier of 2 turns 3.6 degrees in
  // a 0.02 s frame. It comes last because the rotation track above sets the angles outright.
  if (data.rotate.toggle) own.Rotate(data.rotate.rotate * data.rotate.multiplier * Time::deltaTime());
}

}  // namespace toepoke

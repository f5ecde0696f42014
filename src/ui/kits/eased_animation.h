#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui

/// Every curve, in the order of `Ease`.
// clang-format off
#define TOEPOKE_EASINGS(X) \
  X(EaseInQuad) X(EaseOutQuad) X(EaseInOutQuad) X(EaseInCubic) \
  X(EaseOutCubic) X(EaseInOutCubic) X(EaseInQuart) X(EaseOutQuart) \
  X(EaseInOutQuart) X(EaseInQuint) X(EaseOutQuint) X(EaseInOutQuint) \
  X(EaseInSine) X(EaseOutSine) X(EaseInOutSine) X(EaseInExpo) \
  X(EaseOutExpo) X(EaseInOutExpo) X(EaseInCirc) X(EaseOutCirc) \
  X(EaseInOutCirc) X(Linear) X(Spring) X(EaseInBounce) \
  X(EaseOutBounce) X(EaseInOutBounce) X(EaseInBack) X(EaseOutBack) \
  X(EaseInOutBack) X(EaseInElastic) X(EaseOutElastic) X(EaseInOutElastic)
// clang-format on

/// Easing curves, each mapping progress 0..1 between a start and an end.
namespace CalculationEasing {

/// Stored by number in assets.
enum class Ease {
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  Linear,
  Spring,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic
};

/// (start, end, value) -> float.
using Function = std::function<float(float, float, float)>;

/// Empty for a number outside the enumeration.
Function GetEasingFunction(Ease ease);
/// The slope of the same curve over `value`. At a bounce's landing it is the slope of
/// the arc that starts there.
Function GetEasingFunctionDerivative(Ease ease);

// One function per curve of (start, end, value), named after it, and its slope with the suffix D.
float EaseInQuad(float start, float end, float value);
float EaseInQuadD(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseOutQuadD(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInOutQuadD(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseInCubicD(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseOutCubicD(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInOutCubicD(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseInQuartD(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseOutQuartD(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInOutQuartD(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseInQuintD(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseOutQuintD(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInOutQuintD(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseInSineD(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseOutSineD(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
float EaseInOutSineD(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseInExpoD(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseOutExpoD(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
float EaseInOutExpoD(float start, float end, float value);
float EaseInCirc(float start, float end, float value);
float EaseInCircD(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseOutCircD(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
float EaseInOutCircD(float start, float end, float value);
float Linear(float start, float end, float value);
float LinearD(float start, float end, float value);
float Spring(float start, float end, float value);
float SpringD(float start, float end, float value);
float EaseInBounce(float start, float end, float value);
float EaseInBounceD(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseOutBounceD(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
float EaseInOutBounceD(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseInBackD(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseOutBackD(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
float EaseInOutBackD(float start, float end, float value);
float EaseInElastic(float start, float end, float value);
float EaseInElasticD(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseOutElasticD(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);
float EaseInOutElasticD(float start, float end, float value);

}  // namespace CalculationEasing

/// A named curve for designers.
struct CurveInfo {
  std::string name;
  Curve curve;
};

/// Keyed curves that stand in for the easings where an asset wants a curve.
struct AnimationCurves {
  std::vector<CurveInfo> curves;
};

namespace CurveEasing {
/// `keys` samples of the easing from 0 to 1, at least two.
Curve Build(CalculationEasing::Ease ease, int keys = 12);
/// One curve for every easing, named after it.
AnimationCurves BuildAll(int keys = 12);
}  // namespace CurveEasing

struct FloatData {
  bool toggle = false;
  /// 0 reads the curve; anything else swings from the start value to the end value and back.
  int methodChoice = 0;
  Curve curve{{0, 0}, {1, 1}};
  float multiplier = 1;
  float startValue = 0;
  float endValue = 0;

  /// At progress p.
  float Value(float p) const;
};

struct Vector3Data {
  bool toggle = false;
  /// For all three axes when its own toggle is on.
  FloatData xyzData, xData, yData, zData;

  Vec3 Value(float p) const;
};

struct RotateData {
  bool toggle = false;
  /// Degrees per second about x, y and z.
  Vec3 rotate{0};
  float multiplier = 1;
};

/// What an `EasedAnimation` does, phase by phase.
struct AnimationData {
  Vector3Data position, rotation, scale;
  FloatData alpha;
  RotateData rotate;
  float duration = 1;
  float beforeDelay = 0;
  float afterDelay = 0;
  bool loop = false;
  /// Of the phase under way, 0 to 1.
  float percentage = 0;
};

/// Animates its own transform from a designer asset: a wait, the animation, a wait, and again if it loops.
class EasedAnimation : public Behaviour {
 public:
  bool animated = true;
  bool launchAtStart = true;
  std::shared_ptr<AnimationData> animationData;
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<ui::Image> image;
  Vec3 positionOrigin{0}, rotationOrigin{0}, scaleOrigin{1};
  bool isInitialized = false;

  void StartAnimation();
  void StopAnimation();
  /// Takes the origins from the transform now.
  void Initialized();
  void ResetTransformMemory();

 private:
  void Start() override;
  Routine Animate();
  void Apply(float p);
};

}  // namespace toepoke

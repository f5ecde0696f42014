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
/// The slope of the same curve.
Function GetEasingFunctionDerivative(Ease ease);

// One function per curve, named after it, and its slope with the suffix D.
#define TOEPOKE_DECLARE_EASING(Name)               \
  float Name(float start, float end, float value); \
  float Name##D(float start, float end, float value);
TOEPOKE_EASINGS(TOEPOKE_DECLARE_EASING)
#undef TOEPOKE_DECLARE_EASING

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

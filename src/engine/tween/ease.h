#pragma once

namespace toepoke {

/// After `Linear`, each family comes as In (slow start), Out (slow end) and InOut, in that order.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Makes the back eases pass their end by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

/// Exactly 0 for `t` <= 0 and exactly 1 for `t` >= 1. `overshoot` shapes the back eases and is the amplitude
/// of the elastic ones, whose `period` is a fraction of the whole.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultElasticPeriod);

}  // namespace toepoke

#pragma once

namespace toepoke {

/// After `Linear`, each family comes as In (slow start), Out (slow end) and InOut, in that order; the flash
/// family, last, also has a plain `Flash` first.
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
  /// Blinks between the start and the end while it eases, and rests at the end.
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

/// Makes the back eases pass their end by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

/// Exactly 0 for `t` <= 0 and exactly 1 for `t` >= 1. `overshoot` shapes the back eases and is the amplitude
/// of the elastic ones, whose `period` is a fraction of the whole. For the flash eases `overshoot` is the
/// number of times the value reaches the end (rounded, at least 1), and `period` the share by which each
/// return towards the start falls short of the one before (0 for returns all the way, up to 1 for none). The
/// defaults give two flashes, the return between them fading by 0.3.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultElasticPeriod);

}  // namespace toepoke

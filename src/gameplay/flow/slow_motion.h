#pragma once

#include "engine/core/fields.h"
#include "framework/boot/injectable_feature.h"

namespace toepoke {

class Contexts;

struct SlowmotionEffectData {
  bool enabled = false;
  float enterSlowmotionSpeed = 6;
  float leaveSlowmotionSpeed = 2;
  float slowmotionDuration = 0.5f;
  float slowmotionTargetSpeed = 0.3f;

  FIELDS(enabled, enterSlowmotionSpeed, "Time scale lost per real second", leaveSlowmotionSpeed,
         "Time scale regained per real second", slowmotionDuration, "Real seconds", slowmotionTargetSpeed,
         "The lowest time scale");
};

struct SlowmotionConfig {
  SlowmotionEffectData scoreDefault;
  SlowmotionEffectData scorePerfect;
  SlowmotionEffectData intercepted;
  SlowmotionEffectData kickedOut;

  FIELDS(scoreDefault, scorePerfect, intercepted, kickedOut);
};

/// Slows time for a moment when a level is decided. No step list holds it at present; it needs a
/// `SlowmotionConfig` in the container and a place in the variable step.
class SlowMotionSystem : public InjectableFeature {
 public:
  explicit SlowMotionSystem(Contexts& contexts);
};

}  // namespace toepoke

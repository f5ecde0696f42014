#pragma once

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "framework/boot/injectable_feature.h"
#include "ui/haptics/haptic_feedback_service.h"

namespace toepoke {

class Contexts;

struct HapticFeedbackConfig {
  float lightFeedbackCollisionVelocityThreshold = 5;
  float mediumFeedbackCollisionVelocityThreshold = 15;
  float heavyFeedbackCollisionVelocityThreshold = 30;
  FIELDS(lightFeedbackCollisionVelocityThreshold, mediumFeedbackCollisionVelocityThreshold,
         heavyFeedbackCollisionVelocityThreshold);
};

/// The service that the game binds. It plays nothing.
class DummyHapticFeedbackService : public IHapticFeedbackService {
 public:
  void Haptic(HapticFeedbcakType) override {}
};

/// Passes requests on to the device, unless the player has switched haptics off.
class BuzzwellHapticFeedbackService : public IHapticFeedbackService {
 public:
  explicit BuzzwellHapticFeedbackService(Contexts& contexts) : _contexts(contexts) {}

  static HapticPattern HapticFeedbackTypeToBuzzwell(HapticFeedbcakType type);
  void Haptic(HapticFeedbcakType type) override;

 private:
  Contexts& _contexts;
};

struct HapticFeedbackInstaller {
  void InstallBindings(di::Container& container) const;
};

/// Pulses for the ball's collisions and for pickups.
class HapticFeedbackFixedStepSystem : public InjectableFeature {
 public:
  explicit HapticFeedbackFixedStepSystem(Contexts& contexts);
};

/// Pulses for the end of a level, and the stored setting.
class HapticFeedbackVariableStepSystem : public InjectableFeature {
 public:
  explicit HapticFeedbackVariableStepSystem(Contexts& contexts);
};

}  // namespace toepoke

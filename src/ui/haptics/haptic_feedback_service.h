#pragma once

namespace toepoke {

enum class HapticFeedbcakType {
  LightImpact,
  MediumImpact,
  HeavyImpact,
  Success,
  Failure,
  Selection,
  Warning
};

class IHapticFeedbackService {
 public:
  virtual ~IHapticFeedbackService() = default;

  /// Asks for a short vibration, which the player's settings may refuse.
  virtual void Haptic(HapticFeedbcakType type) = 0;
};

}  // namespace toepoke

#pragma once

#include "engine/core/time.h"

namespace toepoke {

/// The machine's own time.
class SystemClock : public Clock {
 public:
  double Seconds() const override;
  double UnixSeconds() const override;

  static void Sleep(double seconds);
};

/// Holds frames to a rate by sleeping. A late frame is not made up for with early ones.
class FrameCap {
 public:
  /// A rate of zero or less does not wait.
  void WaitForNextFrame(int framesPerSecond);

 private:
  SystemClock _clock;
  double _due = 0;
};

}  // namespace toepoke

#pragma once

#include <cstdint>

namespace toepoke {

/// The one source of real time and dates.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Never runs backwards; its zero is arbitrary.
  virtual double Seconds() const = 0;
  /// The date, as seconds since 1970 in UTC.
  virtual double UnixSeconds() const = 0;
};

/// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  double startDate = 1767268800;  ///< Noon on 1 January 2026.

  void Advance(double seconds) { _seconds += seconds; }
  double Seconds() const override { return _seconds; }
  double UnixSeconds() const override { return startDate + _seconds; }

 private:
  double _seconds = 0;
};

namespace Time {

inline constexpr float kFixedStep = 1.f / 60;
/// A longer frame counts as this long in scaled time, so that a stall does not flood the fixed step.
inline constexpr float kMaximumDeltaTime = 0.1f;

/// Scaled seconds since the start. Inside a fixed step these two give the step's time and length.
float time();
float deltaTime();
float fixedTime();
inline float fixedDeltaTime() { return kFixedStep; }
float unscaledTime();
float unscaledDeltaTime();
/// Read from the clock now, not at the start of the frame.
double realtimeSinceStartup();
double unixSeconds();
int64_t frameCount();
bool inFixedStep();

float timeScale();
/// Held within 0..100. At 0 no fixed step runs.
void timeScale(float scale);
int targetFrameRate();
void targetFrameRate(int framesPerSecond);

}  // namespace Time
}  // namespace toepoke

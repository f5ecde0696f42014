#pragma once

#include <cstdint>
#include <optional>

namespace toepoke {

/// Times one stage of the launch, leaving out pauses. Moments are Unix milliseconds.
class LoadingTimer {
 public:
  /// Starts now.
  LoadingTimer();
  explicit LoadingTimer(int64_t start) : _start(start) {}

  /// Only the first call counts.
  void Stop();
  void Pause(bool isPaused);

  int64_t start() const { return _start; }
  std::optional<int64_t> end() const { return _end; }
  /// So far, while it runs.
  int64_t duration() const;

 private:
  int64_t _start;
  std::optional<int64_t> _end;
  std::optional<int64_t> _pauseStart;
  int64_t _pausedMilliseconds = 0;
};

/// What the operating system knows of the time before the engine started. A negative moment is unknown.
struct LaunchTimes {
  int64_t activityStart = -1;
  int64_t applicationStart = -1;
  int64_t pausedMilliseconds = 0;

  /// Without a native plugin to ask, the application counts as started with the engine.
  static LaunchTimes OfThisRun();
};

class LoadingTimerManager {
 public:
  explicit LoadingTimerManager(LaunchTimes times = LaunchTimes::OfThisRun());

  /// Pauses or resumes every timer that runs.
  void Pause(bool isPaused);

  /// Of the tracking-authorisation dialogue; -1 or nothing if it was never shown.
  int64_t GetAttDisplayingTimeDuration() const { return att ? att->duration() : -1; }
  std::optional<int64_t> GetAttDisplayingTimeStartTimestamp() const;
  std::optional<int64_t> GetAttDisplayingTimeEndTimestamp() const { return att ? att->end() : std::nullopt; }

  LoadingTimer global;
  std::optional<LoadingTimer> kitStartUp;
  LoadingTimer engineStartUp;
  std::optional<LoadingTimer> privacyScreen;
  std::optional<LoadingTimer> privacy;
  std::optional<LoadingTimer> att;
  int64_t totalPauseTimeBeforeEngine;
};

}  // namespace toepoke

/*
 * Measures launch stages by wall clock and subtracts the time spent paused. The manager starts its
 * global and engine timers at the same early moment and passes each pause on to the timers that
 * exist.
 */
#include "services/kit/analytics/loading_timers.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/time.h"

namespace toepoke {
namespace {

int64_t Now() { return std::llround(Time::unixSeconds() * 1000); }

}  // namespace

LoadingTimer::LoadingTimer() : _start(Now()) {}

void LoadingTimer::Stop() {
  // An open pause must be closed before the end is set, as Pause does nothing afterwards. Started
  // at 1000, paused at 3000 and stopped at 5000, the timer has 2000 paused and lasts 2000.
  Pause(false);
  if (!_end) _end = Now();
}

void LoadingTimer::Pause(bool isPaused) {
  if (_end || isPaused == _pauseStart.has_value()) return;
  if (isPaused) {
    _pauseStart = Now();
  } else {
    _pausedMilliseconds += Now() - *_pauseStart;
    _pauseStart.reset();
  }
}

int64_t LoadingTimer::duration() const {
  return _end.value_or(_pauseStart.value_or(Now())) - _start - _pausedMilliseconds;
}

LaunchTimes LaunchTimes::OfThisRun() {
  return {.applicationStart = Now() - std::llround(Time::realtimeSinceStartup() * 1000)};
}

LoadingTimerManager::LoadingTimerManager(LaunchTimes times)
    : global(times.activityStart >= 0 ? times.activityStart : times.applicationStart),
      engineStartUp(global.start()),
      totalPauseTimeBeforeEngine(times.pausedMilliseconds) {}

void LoadingTimerManager::Pause(bool isPaused) {
  global.Pause(isPaused);
  engineStartUp.Pause(isPaused);
  for (std::optional<LoadingTimer>* timer : {&kitStartUp, &privacyScreen, &privacy, &att}) {
    if (*timer) (*timer)->Pause(isPaused);
  }
}

std::optional<int64_t> LoadingTimerManager::GetAttDisplayingTimeStartTimestamp() const {
  return att ? std::optional(att->start()) : std::nullopt;
}

}  // namespace toepoke

/*
 * Reads steady time, which never jumps back, and Unix time, and paces frames by sleeping until
 * each is due.
 */
#include "engine/platform/system_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace toepoke {

using FractionalSeconds = std::chrono::duration<double>;

double SystemClock::Seconds() const {
  return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::UnixSeconds() const {
  return FractionalSeconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds) { std::this_thread::sleep_for(FractionalSeconds(seconds)); }

void FrameCap::WaitForNextFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const double now = _clock.Seconds();
  // At 50 a second, 10.02 follows 10.00. A frame arriving at 10.05 goes at once, and the next is
  // due at 10.07.
  _due = std::max(_due + 1.0 / framesPerSecond, now);
  SystemClock::Sleep(_due - now);
}

}  // namespace toepoke

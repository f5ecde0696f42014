#pragma once

namespace toepoke {

/// While one lives, scaled time stands still as it does at time scale 0. The scale itself is left alone, so
/// whatever the game sets meanwhile applies afterwards.
class TimeHold {
 public:
  TimeHold();
  TimeHold(const TimeHold&) = delete;
  ~TimeHold();
};

}  // namespace toepoke

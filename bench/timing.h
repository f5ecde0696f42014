#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace toepoke {

/// Milliseconds since it was made.
class Stopwatch {
 public:
  double wall() const { return Read(CLOCK_MONOTONIC) - _wall; }
  /// The processor time of all the process's threads, which other programs on the machine hardly change.
  double cpu() const { return Read(CLOCK_PROCESS_CPUTIME_ID) - _cpu; }
  /// The processor time of the thread that made it, which must be the one that reads it.
  double thread() const { return Read(CLOCK_THREAD_CPUTIME_ID) - _thread; }

 private:
  static double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  double _cpu = Read(CLOCK_PROCESS_CPUTIME_ID);
  double _thread = Read(CLOCK_THREAD_CPUTIME_ID);
  double _wall = Read(CLOCK_MONOTONIC);
};

/// Many readings of one quantity. The summaries throw when there is none.
class Samples {
 public:
  void Add(double value) { _values.push_back(value); }

  double count() const { return static_cast<double>(_values.size()); }
  double Mean() const { return std::accumulate(_values.begin(), _values.end(), 0.0) / count(); }
  /// 100 gives the largest.
  double Percentile(double percent) {
    std::ranges::sort(_values);
    return _values.at(static_cast<size_t>(percent / 100 * (std::max(count(), 1.0) - 1)));
  }
  double PercentAbove(double limit) const {
    return 100 * static_cast<double>(std::ranges::count_if(_values, [=](double v) { return v > limit; })) /
           count();
  }

 private:
  std::vector<double> _values;
};

}  // namespace toepoke

#pragma once

#include "engine/core/task.h"

namespace toepoke::detail {

/// Keeps every unfinished coroutine and resumes those that are due, oldest first. Only the frame calls it, so
/// no coroutine is running when it frees one.
class Scheduler {
 public:
  ~Scheduler() { AbandonAll(); }

  void Add(std::shared_ptr<Job> job) { _jobs.push_back(std::move(job)); }
  /// `phase` is `Frame`, `EndOfFrame` or `FixedStep`.
  void ResumeDue(WaitKind phase);
  /// Frees the stopped coroutines and forgets the finished ones.
  void Sweep();
  void AbandonAll();
  uint64_t pass() const { return _pass; }

 private:
  std::vector<std::shared_ptr<Job>> _jobs;
  std::vector<std::shared_ptr<Job>> _finished;
  uint64_t _pass = 0;
};

/// Scaled time with more digits than `Time::time`, for deadlines.
double PreciseTime();

}  // namespace toepoke::detail

#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "framework/common/singletons.h"

namespace toepoke {

/// One-shot delayed calls that can be aborted. Without an instance in a loaded scene, none is ever made.
class Timer : public Manager<Timer> {
 public:
  class Task {
   public:
    /// True once the callback has returned.
    bool isDone() const;
    /// False when it is too late, or the wait never began.
    bool Abort() const;

   private:
    friend class Timer;
    std::optional<toepoke::Task<>> _coroutine;
  };

  static Task InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent = false);
};

/// A coarse list of tasks, checked every `period` seconds of game time.
class Scheduler : public Behaviour {
 public:
  struct Task {
    std::function<void()> Handler;
    bool OneTimeOnly = true;
    float Period = 0;
    float Time = 0;  ///< Runs at the first check after this game time.
  };
  using Handle = std::shared_ptr<Task>;

  float period = 1;

  Handle Invoke(std::function<void()> handler) { return InvokeInTime(0, std::move(handler)); }
  Handle InvokeDelayed(float delay, std::function<void()> handler);
  Handle InvokeInTime(float time, std::function<void()> handler);
  /// First at the next check, then `every` seconds after each run.
  Handle Schedule(std::function<void()> handler, float every = 0);
  void RemoveTask(const Handle& task);

 private:
  static constexpr float kNever = std::numeric_limits<float>::max();

  void Start() override { StartRoutine(CheckForEver()); }
  Routine CheckForEver();
  void RunDueTasks();
  Handle AddTask(Handle task);
  void FindNextStop();

  float _nextStop = kNever;
  std::vector<Handle> _tasks;
};

/// Runs several routines at once and reports when all have finished. No routines or no instance, no report.
class AsyncHelper : public Manager<AsyncHelper> {
 public:
  using AsyncFunction = std::function<Routine(std::function<void(bool)> done)>;
  template <class TParam, class TResult>
  using AsyncFunctionOf = std::function<Routine(std::function<void(TResult)> done, TParam)>;
  /// Is given the results in the order in which they came.
  template <class TResult>
  using Finished = std::function<void(const std::vector<TResult>&)>;

  /// Reports false at the first failure, or true after the last success.
  static void Series(const std::vector<AsyncFunction>& functions, std::function<void(bool)> finishedCallback);

  template <class TParam, class TResult>
  static void Series(const std::vector<AsyncFunctionOf<TParam, TResult>>& functions,
                     Finished<TResult> finishedCallback) {
    const auto done = Gather<TResult>(functions.size(), std::move(finishedCallback));
    for (const auto& function : functions) Run(function(done, TParam{}));
  }

  template <class TParam, class TResult>
  static void ForEach(const std::vector<TParam>& args, AsyncFunctionOf<TParam, TResult> function,
                      Finished<TResult> finishedCallback) {
    const auto done = Gather<TResult>(args.size(), std::move(finishedCallback));
    for (const TParam& arg : args) Run(function(done, arg));
  }

 private:
  static void Run(Routine routine);

  template <class TResult>
  static std::function<void(TResult)> Gather(size_t count, Finished<TResult> finished) {
    return [=, results = std::make_shared<std::vector<TResult>>()](TResult result) {
      results->push_back(std::move(result));
      if (results->size() == count) finished(*results);
    };
  }
};

}  // namespace toepoke

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace toepoke {

/// Raised in whoever awaits a task that was dropped with its owner. It unwinds the waiter and is not logged.
class TaskCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "The task was cancelled"; }
};

/// Something to `co_await`, made by the functions at the end of this file.
class Wait;

namespace detail {

class Job;
enum class WaitKind { None, Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

}  // namespace detail

class [[nodiscard]] Wait {
 public:
  Wait() = default;
  explicit Wait(detail::WaitKind kind, double seconds = 0, std::function<bool()> condition = {})
      : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

  bool await_ready() const { return _condition && _condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> waiter) {
    waiter.promise().job->Park(*this);
  }
  void await_resume() const {}

 private:
  friend class detail::Job;
  detail::WaitKind _kind = detail::WaitKind::None;
  double _seconds = 0;
  std::function<bool()> _condition;
};

namespace detail {

/// The shared state of a task, promise or routine.
class Job : public std::enable_shared_from_this<Job> {
 public:
  enum class Status { Pending, Succeeded, Failed, Cancelled };

  Job() = default;
  Job(const Job&) = delete;
  /// Logs an error that nobody collected.
  virtual ~Job();

  void Attach(std::coroutine_handle<> frame) { _frame = frame; }
  void Own(Owner owner);
  /// Hands the coroutine to the scheduler, which keeps it until it ends or is stopped.
  void Schedule();
  /// Runs a routine up to its first wait.
  void Start();
  /// The same for a routine that stops with the coroutine that awaits it.
  void StartUnder(Job& parent);
  void Stop() { _stopped = true; }
  bool IsStopped() const;

  void Park(const Wait& wait);
  void ResumeWhenDone(Job& waiter);
  void WhenDone(std::function<void()> continuation);
  /// Called from the coroutine's last suspension; frees the frame and resumes the waiters.
  void Return();
  void SetError(std::exception_ptr error) { _error = std::move(error); }
  /// Ends a job that has no frame; only the first call counts.
  void Finish(std::exception_ptr error);

  Status status() const;
  std::exception_ptr CollectError();
  void Rethrow();

 private:
  friend class Scheduler;
  bool IsDue(WaitKind phase);
  void Resume();
  void Abandon();

  std::coroutine_handle<> _frame;
  std::optional<Owner> _owner;
  std::weak_ptr<Job> _parent;
  Wait _wait;
  uint64_t _parkedAt = 0;
  std::vector<std::function<void()>> _continuations;
  std::exception_ptr _error;
  Status _status = Status::Pending;
  bool _stopped = false;
  bool _errorCollected = false;
};

template <class T>
struct JobOf : Job {
  std::optional<T> value;
};
template <>
struct JobOf<void> : Job {};

struct ReturnToJob {
  Job* job;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept { job->Return(); }
  void await_resume() const noexcept {}
};

template <class T>
struct CoroutineBase {
  std::shared_ptr<JobOf<T>> job = std::make_shared<JobOf<T>>();

  ReturnToJob final_suspend() noexcept { return {job.get()}; }
  void unhandled_exception() { job->SetError(std::current_exception()); }
};
template <class T>
struct Coroutine : CoroutineBase<T> {
  void return_value(T value) { this->job->value = std::move(value); }
};
template <>
struct Coroutine<void> : CoroutineBase<void> {
  void return_void() {}
};

}  // namespace detail

/// Work that ends later with a value or an error. A function returning one starts at once. When it is a
/// method of an `Object`, or its first parameter is an `Object&` or an `Owner`, it is dropped with that
/// owner. The task may be ignored, kept, copied and awaited by many; an error that nobody collects is logged.
/// Take other parameters by value: a reference dangles after the first wait.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::Coroutine<T> {
    promise_type() = default;
    template <class First, class... Rest>
    promise_type([[maybe_unused]] First& first, Rest&...) {
      using Plain = std::remove_cvref_t<First>;
      if constexpr (std::is_base_of_v<Object, Plain> || std::is_same_v<Plain, Owner>) {
        this->job->Own(first);
      }
    }
    Task get_return_object() {
      this->job->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
      this->job->Schedule();
      return Task(this->job);
    }
    std::suspend_never initial_suspend() { return {}; }
  };

  /// A task that has already succeeded, without a value.
  Task() = default;
  explicit Task(std::shared_ptr<detail::JobOf<T>> job) : _job(std::move(job)) {}

  /// True once it has ended in any way.
  bool IsCompleted() const { return status() != Status::Pending; }
  bool IsFaulted() const { return status() == Status::Failed; }
  bool IsCancelled() const { return status() == Status::Cancelled; }
  /// Null unless it failed. Whoever reads the error answers for reporting it.
  std::exception_ptr error() const { return _job ? _job->CollectError() : nullptr; }
  /// The value of a completed task; throws its error.
  T Result() const {
    if (_job) _job->Rethrow();
    if constexpr (!std::is_void_v<T>) return _job ? _job->value.value() : std::optional<T>().value();
  }
  /// Stops a coroutine at its current or next wait.
  void Cancel() const {
    if (_job) _job->Stop();
  }

  bool await_ready() const { return IsCompleted(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> waiter) const {
    _job->ResumeWhenDone(*waiter.promise().job);
  }
  T await_resume() const { return Result(); }

 private:
  using Status = detail::Job::Status;
  Status status() const { return _job ? _job->status() : Status::Succeeded; }

  std::shared_ptr<detail::JobOf<T>> _job;
};

/// A task that is ended by hand. Copies share it; only the first ending counts, and dropping the last copy
/// unresolved cancels it.
template <class T = void>
class Promise {
 public:
  Task<T> task() const { return Task<T>(_source->job); }
  template <class... Value>
  void Resolve(Value&&... value) const {
    auto job = _source->job;
    if (job->status() != detail::Job::Status::Pending) return;
    if constexpr (!std::is_void_v<T>) job->value.emplace(std::forward<Value>(value)...);
    job->Finish(nullptr);
  }
  void Reject(std::exception_ptr error) const { _source->job->Finish(std::move(error)); }

 private:
  struct Source {
    std::shared_ptr<detail::JobOf<T>> job = std::make_shared<detail::JobOf<T>>();
    ~Source() { job->Stop(); }
  };
  std::shared_ptr<Source> _source = std::make_shared<Source>();
};

/// A coroutine that does nothing until `Behaviour::StartRoutine` is given it or another coroutine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::Coroutine<void> {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
  };

  Routine(Routine&& other) noexcept;
  ~Routine();

  /// Runs it up to its first wait; it stops with `owner`.
  Task<> Start(Owner owner) &&;

  bool await_ready() const { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> waiter) {
    return RunFor(*waiter.promise().job);
  }
  void await_resume() const { _job->Rethrow(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame);
  /// True when the waiter has to wait.
  bool RunFor(detail::Job& waiter);

  std::coroutine_handle<> _unstarted;
  std::shared_ptr<detail::JobOf<void>> _job;
};

/// Resumes after the update hooks of the next frame.
Wait NextFrame();
/// Resumes once the frame has been drawn.
Wait EndOfFrame();
/// Resumes after the hooks of the next fixed step.
Wait NextFixedStep();
/// Scaled time: stands still at time scale 0. Like `RealSeconds`, never resumes in the same frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tests at once and then once a frame.
template <class F>
Wait Until(F condition) {
  static_assert(std::is_trivially_destructible_v<F>,
                "GCC 12 destroys such captures twice inside co_await: capture by reference");
  return Wait(detail::WaitKind::Condition, 0, std::move(condition));
}

/// Waits for a task to end in any way, without taking its value or its error: `co_await
/// PromiseYieldInstruction(task)` keeps waiting while `KeepWaiting` holds, and tests once a frame.
template <class T = void>
class PromiseYieldInstruction {
 public:
  explicit PromiseYieldInstruction(Task<T> task) : _task(std::move(task)) {}

  bool KeepWaiting() const { return !_task.IsCompleted(); }
  Wait operator co_await() const {
    return Until([this] { return !KeepWaiting(); });
  }

 private:
  Task<T> _task;
};

/// Calls `callback` after `wait` unless `owner` is gone by then: `After(this, Seconds(2), [this] { ... })`.
Task<> After(Owner owner, Wait wait, std::function<void()> callback);

}  // namespace toepoke

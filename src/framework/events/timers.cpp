/*
 * Runs callbacks later, either through a coroutine per call or from a polled task list, and joins
 * the results of parallel routines. `Timer` and `AsyncHelper` start their routines on a scene
 * instance. `Scheduler` keeps its tasks beside `_nextStop`, the earliest time among them, so that
 * a check with nothing to run costs one comparison.
 */
#include "framework/events/timers.h"

namespace toepoke {
namespace {

// Both parameters are taken by value, so they live in the coroutine and outlast the caller.
Routine CallAfter(Wait wait, std::function<void()> callback) {
  co_await wait;
  if (callback) callback();
}

}  // namespace

bool Timer::Task::isDone() const {
  return _coroutine && _coroutine->IsCompleted() && !_coroutine->IsFaulted() && !_coroutine->IsCancelled();
}

bool Timer::Task::Abort() const {
  if (!_coroutine || isDone()) return false;
  _coroutine->Cancel();
  return true;
}

Timer::Task Timer::InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent) {
  Task task;
  // Without an instance the returned task stays empty, and both `isDone` and `Abort` answer false.
  if (const Ref<Timer> timer = Instance()) {
    const Wait wait = timeScaleIndependent ? RealSeconds(delay) : Seconds(delay);
    task._coroutine = timer->StartRoutine(CallAfter(wait, std::move(callback)));
  }
  return task;
}

Scheduler::Handle Scheduler::InvokeDelayed(float delay, std::function<void()> handler) {
  return InvokeInTime(Time::time() + delay, std::move(handler));
}

Scheduler::Handle Scheduler::InvokeInTime(float time, std::function<void()> handler) {
  return AddTask(std::make_shared<Task>(Task{.Handler = std::move(handler), .Time = time}));
}

Scheduler::Handle Scheduler::Schedule(std::function<void()> handler, float every) {
  return AddTask(
      std::make_shared<Task>(Task{.Handler = std::move(handler), .OneTimeOnly = false, .Period = every}));
}

void Scheduler::RemoveTask(const Handle& task) {
  // The removed task may have been the earliest, so the next stop is worked out again.
  if (std::erase(_tasks, task)) FindNextStop();
}

Routine Scheduler::CheckForEver() {
  for (;;) {
    if (Time::time() >= _nextStop) RunDueTasks();
    co_await Seconds(period);
  }
}

void Scheduler::RunDueTasks() {
  // The comparison is strict: a task set for exactly this moment waits for a later check.
  const auto isDue = [now = Time::time()](const Handle& task) { return task->Time < now; };
  std::vector<Handle> due;
  // Copied from the back, so among due tasks the one added last runs first.
  std::copy_if(_tasks.rbegin(), _tasks.rend(), std::back_inserter(due), isDue);
  // Due tasks leave the list before any handler runs, so handlers can add or remove tasks without
  // upsetting the loop over `due`.
  std::erase_if(_tasks, isDue);
  FindNextStop();
  for (const Handle& task : due) {
    Guarded(this, task->Handler);
    if (task->OneTimeOnly) continue;
    // Counted from the time of this run, not from the planned time. A task planned for 10 with a
    // period of 5 that runs at 10.8 is next set for 15.8, and missed runs are not made up.
    task->Time = Time::time() + task->Period;
    AddTask(task);
  }
}

Scheduler::Handle Scheduler::AddTask(Handle task) {
  // Adding can only bring the next stop forward, so one comparison is enough.
  _nextStop = std::min(_nextStop, task->Time);
  return _tasks.emplace_back(std::move(task));
}

void Scheduler::FindNextStop() {
  _nextStop = kNever;
  for (const Handle& task : _tasks) _nextStop = std::min(_nextStop, task->Time);
}

void AsyncHelper::Series(const std::vector<AsyncFunction>& functions,
                         std::function<void(bool)> finishedCallback) {
  // Every routine gets a copy of `done`, so the counter is shared through a pointer. With three
  // routines, a success takes it from 3 to 2, and a failure then sets it to 0 and reports false;
  // the third result is ignored.
  const auto done = [finishedCallback, left = std::make_shared<size_t>(functions.size())](bool success) {
    if (*left == 0) return;
    *left = success ? *left - 1 : 0;
    if (*left == 0) finishedCallback(success);
  };
  for (const AsyncFunction& function : functions) Run(function(done));
}

void AsyncHelper::Run(Routine routine) {
  if (const Ref<AsyncHelper> helper = Instance()) helper->StartRoutine(std::move(routine));
}

}  // namespace toepoke

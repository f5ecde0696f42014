/*
 * Each wait is a small routine started on a `Behaviour`, which hands back a task. Chained waits
 * pass through `Then`, which awaits the first task and calls the function that makes the second
 * only afterwards, so their time or frames count from there. Waits with nothing to wait for return
 * an empty task without starting a routine.
 */
#include "ui/kits/promise_tools.h"

#include <stdexcept>

namespace toepoke {
namespace {

Routine AwaitSeconds(float seconds, bool scaledTime) {
  if (scaledTime) {
    co_await Seconds(seconds);
  } else {
    co_await RealSeconds(seconds);
  }
}

// Taken by value, as the routine outlives the call that started it and a reference could dangle.
Routine AwaitCondition(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine AwaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
}

Routine AwaitBoth(Task<> first, std::function<Task<>()> then) {
  co_await first;
  co_await then();
}

Routine AwaitThenRun(Task<> first, std::function<Routine()> make) {
  co_await first;
  co_await make();
}

}  // namespace

namespace PromiseTools {

Task<> Duration(Behaviour& context, float seconds, bool scaledTime) {
  if (seconds <= 0) return {};
  return context.StartRoutine(AwaitSeconds(seconds, scaledTime));
}

Task<> WaitUntil(Behaviour& context, std::function<bool()> condition) {
  // Tested here and again by the routine, so the condition must bear repeated calls.
  if (condition()) return {};
  return context.StartRoutine(AwaitCondition(std::move(condition)));
}

Task<> WaitFrames(Behaviour& context, int frames) {
  if (frames <= 0) return {};
  return context.StartRoutine(AwaitFrames(frames));
}

Task<> GetPromise(Behaviour& context, const Tween& tween) {
  // Thrown from the call itself, not delivered through the task.
  if (!tween) throw std::invalid_argument("Tween is null");
  Promise<> done;
  tween.OnComplete([done] { done.Resolve(); });
  // The promise is an argument, which the coroutine copies into its frame. A capture would live in
  // the temporary lambda and be gone after this statement.
  return context.StartRoutine([](Promise<> promise) -> Routine { co_await promise.task(); }(done));
}

}  // namespace PromiseTools

namespace Promises {

Task<> Duration(Behaviour& context, Task<> task, float seconds, bool scaledTime) {
  if (seconds <= 0) return task;
  return Then(context, std::move(task), [&context, seconds, scaledTime] {
    return PromiseTools::Duration(context, seconds, scaledTime);
  });
}

Task<> WaitUntil(Behaviour& context, Task<> task, std::function<bool()> condition) {
  return Then(context, std::move(task), [&context, condition = std::move(condition)] {
    return PromiseTools::WaitUntil(context, condition);
  });
}

Task<> WaitFrames(Behaviour& context, Task<> task, int frames) {
  return Then(context, std::move(task),
              [&context, frames] { return PromiseTools::WaitFrames(context, frames); });
}

Task<> ThenIf(Behaviour& context, Task<> task, bool condition, std::function<Task<>()> then) {
  // Only the chosen branch is evaluated, so `task` has not been moved from when it is returned
  // unchanged.
  return condition ? Then(context, std::move(task), std::move(then)) : task;
}

Task<> ThenIf(Behaviour& context, Task<> task, const std::function<bool()>& condition,
              std::function<Task<>()> then) {
  return ThenIf(context, std::move(task), condition(), std::move(then));
}

Task<> Then(Behaviour& context, Task<> task, std::function<Task<>()> then) {
  return context.StartRoutine(AwaitBoth(std::move(task), std::move(then)));
}

Task<> ThenCoroutine(Task<> task, std::function<Routine()> make, Behaviour& behaviour) {
  return behaviour.StartRoutine(AwaitThenRun(std::move(task), std::move(make)));
}

}  // namespace Promises

}  // namespace toepoke

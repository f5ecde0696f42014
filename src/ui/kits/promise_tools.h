#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace toepoke {

/// Turns waits into tasks that can be chained and awaited. A wait runs on the behaviour it is given and ends
/// with it.
namespace PromiseTools {

/// Done `seconds` later in scaled or real time; already done for no time at all.
Task<> Duration(Behaviour& context, float seconds, bool scaledTime = true);
/// Done at once when the condition already holds, else in the first frame in which it does.
Task<> WaitUntil(Behaviour& context, std::function<bool()> condition);
/// Done after that many frames; at once for none.
Task<> WaitFrames(Behaviour& context, int frames);
inline Task<> WaitFrame(Behaviour& context) { return WaitFrames(context, 1); }
/// Waits a frame, not a fixed step: what follows runs with the frame's other updates.
inline Task<> WaitFixedUpdate(Behaviour& context) { return WaitFrames(context, 1); }
/// Done when the tween completes. A tween that is not there is an error: "Tween is null".
Task<> GetPromise(Behaviour& context, const Tween& tween);

}  // namespace PromiseTools

/// Chains a step after a task.
namespace Promises {

/// After `task`, whatever it gives.
Task<> Then(Behaviour& context, Task<> task, std::function<Task<>()> then);
/// `task` itself for no time; else done `seconds` after it.
Task<> Duration(Behaviour& context, Task<> task, float seconds, bool scaledTime = true);
/// The waits of `PromiseTools`, begun once `task` is done.
Task<> WaitUntil(Behaviour& context, Task<> task, std::function<bool()> condition);
Task<> WaitFrames(Behaviour& context, Task<> task, int frames);
inline Task<> WaitFrame(Behaviour& context, Task<> task) { return WaitFrames(context, std::move(task), 1); }
/// Decided now, not when `task` ends: when the condition holds, `then` runs after `task`.
Task<> ThenIf(Behaviour& context, Task<> task, bool condition, std::function<Task<>()> then);
Task<> ThenIf(Behaviour& context, Task<> task, const std::function<bool()>& condition,
              std::function<Task<>()> then);
/// The same with a plain action.
template <class Action>
requires std::is_void_v<std::invoke_result_t<Action&>> Task<> ThenIf(Behaviour& context, Task<> task,
                                                                     bool condition, Action then) {
  if (!condition) return task;
  return Then(context, std::move(task), [then = std::move(then)]() mutable {
    then();
    return Task<>();
  });
}
/// After `task`, the routine that `make` gives runs on `behaviour`, with all its waits; done when it ends.
Task<> ThenCoroutine(Task<> task, std::function<Routine()> make, Behaviour& behaviour);

}  // namespace Promises

}  // namespace toepoke

/*
 * Checks how coroutine tasks end and when they resume, and how events behave while they are being
 * invoked. Small coroutines wait for a frame, a time or a promise, and the tests then advance the
 * engine with RunFrames and look at results, at notes in a vector, or at the error log. Tasks are
 * started before the owner or promise they depend on is destroyed, because the order of those
 * steps decides how each one ends.
 */
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = EngineTest;

// The owner is not used in the body, yet it decides the task's fate: destroying it during the wait
// cancels the task. The throw comes after the wait, so the error leaves a resumed coroutine and
// not the first call.
Task<int> Answer(Owner, Wait wait, bool fails = false) {
  co_await wait;
  if (fails) throw std::runtime_error("no answer");
  co_return 42;
}

// Turns each ending into text, so that a value, an error and a cancellation can be compared alike.
// A cancelled task reaches the waiter as an exception too.
Task<std::string> Report(Task<int> task) {
  try {
    co_return std::to_string(co_await task);
  } catch (const std::exception& error) {
    co_return error.what();
  }
}

TEST_F(TaskTest, ValuesErrorsAndCancellationReachTheWaiter) {
  Object owner;
  auto shortLived = std::make_unique<Object>();
  auto promise = std::make_unique<Promise<int>>();
  const Task<std::string> reports[] = {Report(Answer(owner, NextFrame())),
                                       Report(Answer(owner, NextFrame(), true)),
                                       Report(Answer(*shortLived, NextFrame())), Report(promise->task())};
  // Both go while their tasks are still waiting: one loses its owner, the other a promise that was
  // never resolved.
  shortLived.reset();
  promise.reset();
  RunFrames();
  EXPECT_EQ(reports[0].Result(), "42");
  EXPECT_EQ(reports[1].Result(), "no answer");
  EXPECT_EQ(reports[2].Result(), "The task was cancelled");
  EXPECT_EQ(reports[3].Result(), "The task was cancelled");
}

Task<> Fails(Owner) {
  co_await NextFrame();
  throw std::runtime_error("no answer");
}

Task<> NoteWhenDone(Owner, PromiseYieldInstruction<> wait, std::vector<std::string>* ended,
                    std::string name) {
  co_await wait;
  ended->push_back(std::move(name));
}

TEST_F(TaskTest, AYieldInstructionKeepsWaitingUntilItsTaskEndsInAnyWay) {
  Object owner;
  Promise<> later;
  auto dropped = std::make_unique<Promise<>>();
  std::vector<std::string> ended;
  const PromiseYieldInstruction<> instruction(later.task());
  // The instruction is handed over by value and still polled below, so the copy and the original
  // must follow the same task.
  NoteWhenDone(owner, instruction, &ended, "resolved");
  NoteWhenDone(owner, PromiseYieldInstruction<>(dropped->task()), &ended, "cancelled");
  NoteWhenDone(owner, PromiseYieldInstruction<>(Fails(owner)), &ended, "failed");
  RunFrames(2);
  EXPECT_THAT(ended, ElementsAre("failed")) << "the error stays with the task";
  dropped.reset();
  RunFrames();
  EXPECT_TRUE(instruction.KeepWaiting());
  later.Resolve();
  // KeepWaiting changes as soon as the promise is resolved, but the coroutine waiting on it gets a
  // frame to resume before its note is checked.
  EXPECT_FALSE(instruction.KeepWaiting());
  RunFrames();
  EXPECT_THAT(ended, ElementsAre("failed", "cancelled", "resolved"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no answer")));
}

TEST_F(TaskTest, AnErrorThatNobodyAwaitsIsLogged) {
  // The returned task is dropped at once. It still runs to its end, and its error goes to the log.
  Answer(*engine, NextFrame(), true);
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no answer")));
}

TEST_F(TaskTest, TimeScaleZeroHoldsScaledWaitsAndFixedStepsOnly) {
  Time::timeScale(0);
  const Task<int> scaled = Answer(*engine, Seconds(0.5)), fixed = Answer(*engine, NextFixedStep()),
                  real = Answer(*engine, RealSeconds(0.5));
  RunFrames(30);
  EXPECT_TRUE(real.IsCompleted());
  EXPECT_FALSE(fixed.IsCompleted());
  Time::timeScale(1);
  // The 30 frames during the pause counted for the real wait only. The scaled half second starts
  // from nothing, so 29 frames are too few and the 30th completes it.
  RunFrames(29);
  EXPECT_FALSE(scaled.IsCompleted());
  RunFrames();
  EXPECT_TRUE(scaled.IsCompleted() && fixed.IsCompleted());
}

TEST_F(TaskTest, AJitteryScreenSeesOneFixedStepAFrameAndOthersSixtyASecond) {
  int steps = 0;
  OnPhase(Phase::FixedUpdate).Add(*engine, [&] { ++steps; });
  for (int frame = 1; frame <= 600; ++frame) {
    // Three frames last 0.98 + 0.98 + 1.03 = 2.99 sixtieths of a second, so 600 frames last 598.
    // Counting elapsed time alone would fall two steps short of one step a frame.
    frameSeconds = (frame % 3 ? 0.98 : 1.03) / 60;
    RunFrames();
    ASSERT_EQ(steps, frame);
  }
  for (const int rate : {30, 144}) {
    steps = 0;
    frameSeconds = 1.0 / rate;
    RunFrames(rate);
    EXPECT_EQ(steps, 60) << rate;
  }
}

TEST_F(TaskTest, ASubscriberMayChangeOrDestroyTheEventThatCallsIt) {
  auto event = std::make_unique<Event<int>>();
  Object first, second, third;
  std::vector<int> heard;
  event->Add(first, [&](int value) {
    event->Remove(second);
    event->Add(first, [&] { heard.push_back(-1); });
    // The handler goes on to use its captures after this, so it must outlive the event that held
    // it. The removed second subscriber and the newly added one stay silent, while the third is
    // still called.
    event.reset();
    heard.push_back(value);
  });
  event->Add(second, [&] { heard.push_back(-2); });
  event->Add(third, [&](int value) { heard.push_back(value + 1); });
  event->Invoke(7);
  EXPECT_THAT(heard, ElementsAre(7, 8));
}

}  // namespace
}  // namespace toepoke

/*
 * Pins the order and lifetime rules of the framework's callbacks: event listeners, frame updates,
 * delayed calls, scheduled tasks and parallel routines. Many tests append letters to a string, so
 * one comparison shows who ran, how often and in what order. Timer and AsyncHelper are called
 * through static functions but work only once their objects have been spawned. Time moves on
 * through RunFrames and RunSeconds, so results of waiting calls are checked after these.
 */
#include "framework/events/timers.h"

#include "framework/events/better_event.h"
#include "framework/events/update_manager.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TimersTest = EngineTest;

TEST_F(TimersTest, AnEventPassReachesLatecomersAndSkipsNobody) {
  BetterEvent<> event;
  Object a, b;
  std::string heard;
  event.Add(a, [&] {
    heard += "a";
    // Both changes hit the list in the middle of a pass. Taking out the running entry must not
    // make the pass skip b, and the entry added here still runs in the same pass, at its end.
    event.Remove(a);
    event.Add(b, [&] { heard += "c"; });
  });
  event.Add(b, [&] { heard += "b"; });
  event.Invoke();
  EXPECT_EQ(heard, "abc");
}

TEST_F(TimersTest, ARemovalTakesTheEarliestEqualCallbackAndTheOwnersEndTakesAllOfIt) {
  struct Listener : Object {
    std::string* heard = nullptr;
    void A() { *heard += "a"; }
    void B() { *heard += "b"; }
  } one, two;
  std::string heard;
  one.heard = two.heard = &heard;
  BetterEvent<> event;
  event.Add(&one, &Listener::A);
  event.Add(&one, &Listener::B);
  event.Add(&two, &Listener::A);
  event.Add(&one, &Listener::A);
  // The comma expression empties the string, runs a pass and returns a copy of what was heard in
  // it.
  const auto pass = [&] { return heard.clear(), event.Invoke(), heard; };
  EXPECT_EQ(pass(), "abaa");

  // The order was one.A, one.B, two.A, one.A. Dropping the earliest match leaves "baa"; dropping
  // the last would have left "aba". The second registration of one.A stays, so Contains is still
  // true.
  event.Remove(&one, &Listener::A);
  EXPECT_EQ(pass(), "baa");
  EXPECT_TRUE(event.Contains(&one, &Listener::A));
  event.Remove(&two, &Listener::B);  // never added: nothing changes
  EXPECT_EQ(pass(), "baa");

  // Removal by owner takes both remaining entries of one and leaves two.A.
  event.Remove(one);
  EXPECT_EQ(pass(), "a");
  EXPECT_FALSE(event.Contains(&one, &Listener::A));
  EXPECT_TRUE(event.Contains(&two, &Listener::A));
}

TEST_F(TimersTest, AThrowingCallbackEndsThePassAndItsErrorReachesTheCaller) {
  BetterEvent<int> event;
  Object a, b, c;
  std::string heard;
  bool broken = true;
  event.Add(a, [&](int) { heard += "a"; });
  event.Add(b, [&](int) {
    heard += "b";
    if (broken) throw std::runtime_error("broken");
  });
  event.Add(c, [&](int) { heard += "c"; });
  EXPECT_THROW(event.Invoke(1), std::runtime_error);
  EXPECT_EQ(heard, "ab");
  broken = false;
  // Removing a listener right after the failed pass must work as usual. The next pass adds "bc" to
  // the earlier "ab".
  event.Remove(a);
  event.Invoke(2);
  EXPECT_EQ(heard, "abbc") << "the list is as it was before the error";
}

TEST_F(TimersTest, AThrowingUpdateEndsTheFramesPassAndIsLogged) {
  struct Listener : Object, IUpdateable {
    std::function<void()> update;
    void UpdateCallback() override { update(); }
  } a, b, c;
  auto& manager = Spawn<UpdateManager>();
  std::string heard;
  a.update = [&] { heard += "a"; };
  // Updates run newest first, so c runs, b throws and a is never reached: "cb" in each of the two
  // frames. Unlike an event's error, this one is logged and does not stop RunFrames.
  b.update = [&] { heard += "b", throw std::runtime_error("broken"); };
  c.update = [&] { heard += "c"; };
  for (Listener* listener : {&a, &b, &c}) manager.Subscribe(listener);
  RunFrames(2);
  EXPECT_EQ(heard, "cbcb");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(TimersTest, UpdatesRunNewestFirstAndSurviveRemovals) {
  struct Listener : Object, IUpdateable {
    std::function<void()> update;
    void UpdateCallback() override { update(); }
  } a, b, c, late;
  // Spawned before the UpdateManager, yet its dot comes after the letters in every frame: the
  // order does not follow from the order of spawning.
  Spawn<LateUpdateManager>().Subscribe(late);
  auto& manager = Spawn<UpdateManager>();
  std::string heard;
  a.update = [&] { heard += "a"; };
  late.update = [&] { heard += "."; };
  b.update = [&] { heard += "b"; };
  // Removes b just before its turn, so b runs in neither frame. In the second frame b is already
  // gone and the call changes nothing.
  c.update = [&] { heard += "c", manager.UnSubscribe(b); };
  for (Listener* listener : {&a, &b, &c}) manager.Subscribe(listener);
  RunFrames(2);
  EXPECT_EQ(heard, "ca.ca.");
  EXPECT_TRUE(manager.Contains(a) && !manager.Contains(b));
}

TEST_F(TimersTest, DelayedCallsFollowTheirClockAndCanBeAborted) {
  Spawn<Timer>();
  std::string heard;
  // With scaled time at a standstill, only the call that passes true, for real time, can come due
  // in the 1.1 seconds below.
  Time::timeScale(0);
  const Timer::Task scaled = Timer::InvokeDelayed(1, [&] { heard += "scaled"; });
  const Timer::Task real = Timer::InvokeDelayed(
      1, [&] { heard += "real"; }, true);
  RunSeconds(1.1);
  // Abort tells whether there was still something to stop: true for the waiting call, false for
  // the one that has run.
  EXPECT_TRUE(scaled.Abort());
  EXPECT_FALSE(real.Abort());
  // Scaled time now runs for longer than the delay, which would expose an abort that did not hold.
  // An aborted task does not count as done either.
  Time::timeScale(1);
  RunSeconds(2);
  EXPECT_EQ(heard, "real");
  EXPECT_FALSE(scaled.isDone());
}

TEST_F(TimersTest, ScheduledTasksRunAtTheFirstCheckAfterTheirTime) {
  auto& scheduler = Spawn<Scheduler>();
  std::vector<int> repeats, once;
  scheduler.Schedule([&] { repeats.push_back(RoundToInt(Time::time())); }, 2.5f);
  scheduler.InvokeDelayed(4.5f, [&] { once.push_back(RoundToInt(Time::time())); });
  scheduler.RemoveTask(scheduler.Invoke([] { FAIL(); }));
  RunSeconds(7);
  // The first run is immediate. The next is due at 2.5 and runs at 3; counted from there, the
  // third is due at 5.5 and runs at 6. Counting from the due times instead would make it 5.
  EXPECT_THAT(repeats, ElementsAre(0, 3, 6));
  EXPECT_THAT(once, ElementsAre(5));
}

// Takes its parameters by value because the coroutine is suspended during the wait and needs its
// own copies when it resumes.
template <class T>
Routine Answer(std::function<void(T)> done, float seconds, T value) {
  co_await Seconds(seconds);
  done(value);
}

TEST_F(TimersTest, WithoutTheirManagersDelayedAndParallelCallsDoNothing) {
  const Timer::Task task = Timer::InvokeDelayed(0, [] { ADD_FAILURE(); });
  AsyncHelper::Series({[](auto done) { return Answer(done, 0, true); }}, [](bool) { ADD_FAILURE(); });
  RunFrames(2);
  EXPECT_FALSE(task.isDone() || task.Abort());
}

TEST_F(TimersTest, ParallelRoutinesReportOnceInCompletionOrder) {
  Spawn<AsyncHelper>();
  const auto step = [](float seconds, bool success) {
    return [=](std::function<void(bool)> done) { return Answer(done, seconds, success); };
  };
  std::vector<bool> reports;
  // The failure at 2 s is reported at once, and the success at 3 s adds no second report. The
  // other series reports true when its slower step ends at 2.5 s.
  AsyncHelper::Series({step(1, true), step(2, false), step(3, true)},
                      [&](bool ok) { reports.push_back(ok); });
  AsyncHelper::Series({step(1, true), step(2.5f, true)}, [&](bool ok) { reports.push_back(ok); });
  std::vector<int> results;
  // Each value is also its delay in seconds, so the inputs 3, 1, 2 finish, and are listed, as 1,
  // 2, 3.
  AsyncHelper::ForEach<int, int>(
      {3, 1, 2}, [](auto done, int value) { return Answer(done, value, value); },
      [&](auto all) { results = all; });
  std::vector<int> defaults;
  // No input is given for the step, so it receives an int's default value, 0.
  AsyncHelper::Series<int, int>({[](auto done, int value) { return Answer(done, 1, value); }},
                                [&](auto all) { defaults = all; });
  RunSeconds(4);
  EXPECT_THAT(defaults, ElementsAre(0));
  EXPECT_THAT(reports, ElementsAre(false, true));
  EXPECT_THAT(results, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace toepoke

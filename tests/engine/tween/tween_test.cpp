/*
 * Tests the easing curves as plain functions, then the tweens that apply them over simulated
 * frames, 60 to the second. Most tween tests animate one float of the fixture linearly, so the
 * expected value follows from the share of the duration that has passed. Callbacks append to a
 * list of notes that shows which events fired and in what order. Sequences, awaiting, ownership
 * and transform tweens build on the same pieces.
 */
#include "engine/tween/tween.h"

#include "engine/core/enum_names.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween LinearTo(float to, float seconds) { return TweenField(owner, value, to, seconds).Ease(Ease::Linear); }
  Tween::Callback Note(std::string text) {
    // The text is copied into the callback, since the argument is gone by the time the tween fires
    // it.
    return [this, text] { notes.push_back(text); };
  }

  Object owner;
  float value = 0;
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (Ease ease : EnumValues<Ease>()) {
    float last = 0;
    for (int i = 0; i <= 2000; ++i) {
      const float now = Eased(ease, i / 2000.f);
      // Steps are 1/2000 apart, so a change above 0.04 within one step means a break in the curve.
      // Starting from last = 0 also checks the value at the start.
      ASSERT_NEAR(now, last, 0.04) << EnumName(ease) << " at " << i;
      last = now;
    }
    EXPECT_EQ(last, 1);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  // The default overshoot carries OutBack about a tenth past the end near 0.58; with an overshoot
  // of 0 it stays within 1.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001);
  EXPECT_LE(Eased(Ease::OutBack, 0.58f, 0), 1);
}

TEST(EaseTest, FlashesBlinkToTheEndAndRestThere) {
  struct Case {
    // The flash count and the fade travel in the arguments that other eases use for overshoot and
    // period. By default the way has three legs: up to 1, back to 0.3, up to 1. Halfway through
    // the middle leg, at 0.5, Flash stands at (1 + 0.3) / 2 = 0.65.
    Ease ease;
    float t, flashes, fade, expected;
  };
  const Case cases[] = {
      // The defaults: two flashes, the return between them stopping 0.3 short of the start.
      {Ease::Flash, 0.5f, kDefaultOvershoot, kDefaultElasticPeriod, 0.65f},
      {Ease::InFlash, 0.5f, kDefaultOvershoot, kDefaultElasticPeriod, 0.75f},
      {Ease::OutFlash, 0.5f, kDefaultOvershoot, kDefaultElasticPeriod, 0.475f},
      {Ease::InOutFlash, 0.5f, kDefaultOvershoot, kDefaultElasticPeriod, 0.65f},
      {Ease::Flash, 1 / 3.f, kDefaultOvershoot, kDefaultElasticPeriod, 1},
      {Ease::Flash, 2 / 3.f, kDefaultOvershoot, kDefaultElasticPeriod, 0.3f},
      // Three full flashes: at the end after each fifth of the way, back at the start in between.
      {Ease::Flash, 0.2f, 3, 0, 1},
      {Ease::Flash, 0.4f, 3, 0, 0},
      {Ease::Flash, 0.5f, 3, 0, 0.5f},
      // One flash, or fewer, is a plain ease; a fade of 1 never returns.
      {Ease::OutFlash, 0.5f, 0.2f, 0, 0.75f},
      {Ease::Flash, 0.5f, 3, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Eased(c.ease, c.t, c.flashes, c.fade), c.expected, 1e-5)
        << EnumName(c.ease) << " at " << c.t << " with " << c.flashes;
    EXPECT_EQ(Eased(c.ease, 0, c.flashes, c.fade), 0);
    EXPECT_EQ(Eased(c.ease, 1, c.flashes, c.fade), 1);
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndIsDroppedAtItsEnd) {
  const Tween tween = LinearTo(10, 1).Delay(0.5f).OnPlay(Note("start")).OnComplete(Note("end"));
  RunFrames(20);
  // Set 20 frames in, while the delay of 30 frames still runs, so the tween starts from 2. After
  // 60 frames it is half done: 2 + 8 / 2 = 6.
  value = 2;
  RunFrames(40);
  EXPECT_NEAR(value, 6, 1e-3);
  RunFrames(30);
  EXPECT_EQ(value, 10);
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_FALSE(tween);
  // Killing through an empty handle does nothing, whereas Restart throws.
  tween.Kill();
  EXPECT_THROW(tween.Restart(), EmptyHandleError);
}

TEST_F(TweenTest, YoyoComesBackAndCountsItsLoops) {
  // Each leg takes 30 frames, so frame 45 is halfway back. KeepAlive lets the handle still answer
  // IsComplete after the end.
  const Tween tween = LinearTo(4, 0.5f).Yoyo(2).KeepAlive().OnStepComplete(Note("loop"));
  RunFrames(45);
  EXPECT_NEAR(value, 2, 1e-3);
  EXPECT_EQ(tween.CompletedLoops(), 1);
  RunFrames(30);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
  int counted = 0;
  Time::timeScale(0);
  LinearTo(1, 0.1f);
  // A quarter of a second of real time at double speed is half of the one-second tween, hence 50.
  TweenValue(owner, 0, 100, 1, [&](int n) { counted = n; }).Ease(Ease::Linear).RealTime().TimeScale(2);
  RunFrames(15);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(counted, 50);
}

TEST_F(TweenTest, StepsOfASequencePickUpFromEachOtherInEveryLoopEvenWhenCompletedAtOnce) {
  float other = 0;
  const Tween sequence = Sequence(owner).AppendCallback(Note("first")).Append(LinearTo(10, 1));
  // One loop lasts three seconds: to 10, an interval, then on to 20. At 2.5 seconds the last step
  // is halfway between 10 and 20.
  sequence.Join(TweenField(owner, other, 1, 0.5f)).AppendInterval(1).Append(LinearTo(20, 1));
  sequence.InsertCallback(1.5f, Note("middle")).Loops(3);
  RunFrames(150);
  EXPECT_NEAR(value, 15, 1e-3);
  EXPECT_EQ(other, 1);
  RunFrames(45);
  // A quarter second into the second loop the first step runs from 0 again, not from the 20 where
  // the first loop ended.
  EXPECT_NEAR(value, 2.5f, 1e-3);
  // Completing at once still fires the callbacks of the loops that it skips, which is why both
  // notes appear three times.
  sequence.Complete();
  EXPECT_EQ(value, 20);
  EXPECT_THAT(notes, ElementsAre("first", "middle", "first", "middle", "first", "middle"));
}

TEST_F(TweenTest, AReusableSequencePlaysBackwardsAndRestarts) {
  const Tween cover = Sequence(owner).Insert(0.5f, LinearTo(10, 0.5f).From(2)).Reusable();
  cover.OnPlay(Note("play")).OnComplete(Note("end")).OnRewind(Note("rewind")).PlayBackwards();
  RunFrames(5);
  EXPECT_EQ(value, 2);
  cover.PlayForward();
  RunFrames(70);
  cover.PlayBackwards();
  RunFrames(15);
  // The sequence lasts one second and its tween fills the second half. Going back 15 frames from
  // the end leaves the tween half done: 2 + 8 / 2 = 6.
  EXPECT_NEAR(value, 6, 1e-3);
  RunFrames(60);
  EXPECT_THAT(notes, ElementsAre("play", "end", "play", "rewind"));
  value = 99;
  cover.Restart();
  // Restart puts the value back to its From without waiting for a frame.
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(cover.IsPlaying());
}

TEST_F(TweenTest, ACallbackMayRestartItsTweenDestroyItsOwnerOrThrow) {
  Tween again;
  // The callback refers to the variable, not to a copy, because the handle is assigned only after
  // the callback has been attached.
  again = LinearTo(1, 0.1f).OnComplete([&] { again.Restart(); });
  GameObject& object = CreateObject("Doomed");
  Sequence(object)
      .Append(MoveXTo(object.transform(), 5, 0.1f).OnComplete([&] { DestroyImmediate(object); }))
      .AppendCallback(Note("too late"))
      .Append(LocalMoveYTo(object.transform(), 5, 0.1f));
  TweenProgress(owner, 1, [](float) { throw std::runtime_error("broken"); });
  RunFrames(30);
  EXPECT_TRUE(again.IsPlaying());
  EXPECT_TRUE(notes.empty());
  // One error in 30 frames: a tween whose callback throws is not run again.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

Task<> NoteWhenDone(Owner, Tween tween, std::vector<std::string>* notes) {
  co_await tween;
  notes->push_back("done");
}

TEST_F(TweenTest, AwaitingEndsWhenTheTweenCompletesOrIsKilled) {
  NoteWhenDone(owner, LinearTo(1, 0.2f).KeepAlive(), &notes);
  NoteWhenDone(owner, LinearTo(1, 0.2f).Yoyo(), &notes);
  RunFrames(10);
  EXPECT_EQ(notes.size(), 0u);
  RunFrames(10);
  EXPECT_EQ(notes.size(), 1u);
  KillTweens(owner);
  // The killed tween's waiter has resumed after this one frame. The other needed only the 12
  // frames of its tween.
  RunFrames(1);
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, PunchesComeHomeAndTurnsTakeTheShortWay) {
  Transform& transform = CreateObject("Button").transform().localScale(2).localEulerAngles({0, 0, 350});
  PunchScale(transform, Vec3(1), 0.5f);
  LocalRotateTo(transform, {0, 0, 30}, 0.5f).Ease(Ease::Linear);
  RunFrames(2);
  // The punch adds 1 to the scale of 2 and peaks almost at once; at the end the scale must be
  // exactly 2 again.
  EXPECT_NEAR(transform.localScale().x, 3, 0.01);
  RunFrames(13);
  // From 350 to 30 is 40 degrees through zero, so half of the way is 370, which reads as 10. The
  // long way round would pass 190.
  EXPECT_NEAR(transform.localEulerAngles().z, 10, 0.1);
  RunFrames(15);
  EXPECT_EQ(transform.localScale(), Vec3(2));
}

TEST_F(TweenTest, AWorldTurnEndsAtItsAnglesUnderATurnedParent) {
  Transform& parent = CreateObject("Ball").transform().eulerAngles({0, 90, 0});
  Transform& child = parent.gameObject().AddChild("Skin").transform();
  RotateTo(child, {270, 90, 0}, 0.25f);
  RunFrames(20);
  EXPECT_NEAR(Distance(child.forward(), kUp), 0, 1e-4f);
  // The parent already turns by 90 degrees around y, so only the pitch is left in the child's
  // local angles.
  EXPECT_NEAR(Distance(child.localEulerAngles(), Vec3(270, 0, 0)), 0, 1e-3f);
}

}  // namespace
}  // namespace toepoke

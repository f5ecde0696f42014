/*
 * Feeds raw presses, moves and releases between frames and checks what game code then sees through
 * Input. Events are queued, so a quick tap is spread over frames instead of being lost, while
 * CancelAll ends touches without reporting a lift.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace toepoke {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TwoTapsBetweenFramesAreSeenOnePhaseAtATime) {
  InputFeed::Press({10, 10});
  InputFeed::Move({12, 10});
  InputFeed::Move({15, 20});
  InputFeed::Release();
  InputFeed::Move({99, 99});
  InputFeed::Press({50, 50});

  // The moves before the release merge into the Ended frame: (2, 0) + (3, 10) = (5, 10). The move
  // to (99, 99) comes while no finger is down and leaves no trace. The second press waits for a
  // frame of its own.
  const Touch expected[] = {{0, TouchPhase::Began, {10, 10}, {0, 0}},
                            {0, TouchPhase::Ended, {15, 20}, {5, 10}},
                            {0, TouchPhase::Began, {50, 50}, {0, 0}},
                            {0, TouchPhase::Stationary, {50, 50}, {0, 0}}};
  for (const Touch& touch : expected) {
    RunFrames();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, touch.phase);
    EXPECT_EQ(Input::touches()[0].position, touch.position);
    EXPECT_EQ(Input::touches()[0].delta, touch.delta);
  }
}

TEST_F(InputTest, CancellingLiftsEveryFingerWithoutATap) {
  InputFeed::Press({1, 1}, 4);
  InputFeed::Press({2, 2}, 2);
  InputFeed::PressKey(Key::Escape);
  RunFrames();
  // The pointer follows the finger that was pressed first, not the one with the lowest id.
  EXPECT_EQ(Input::pointerPosition(), Vec2(1, 1));
  EXPECT_TRUE(Input::KeyDown(Key::Escape));

  InputFeed::CancelAll();
  RunFrames();
  EXPECT_FALSE(Input::PointerUp());
  EXPECT_FALSE(Input::KeyDown(Key::Escape));
  RunFrames();
  EXPECT_TRUE(Input::touches().empty());
}

}  // namespace
}  // namespace toepoke

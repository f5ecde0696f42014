/*
 * Checks the countdown of a level, from its label to the timeout that ends the match. The limit
 * comes from remote config or from a TimeLimit object in the level, and the time left is kept in
 * the meta context, where timeLeft() reads it and a test can overwrite it. Time runs down during
 * play and not in the menu, and a revive, a restart or the next level sets it back to a full
 * limit.
 */
#include "gameplay/timer/level_timer.h"

#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class LevelTimerTest : public MatchTest {
 protected:
  static ui::Text& label() {
    // Inactive objects are included because the label is switched off when a level isn't timed,
    // and the tests ask about it then too.
    return *FindObjectOfType<LevelTimerView>(Inactive::Include)->GetComponent<ui::Text>();
  }
  float timeLeft() const { return meta().levelTimeLeft().value; }

  /// Whether the label turns red within the second that it has just begun to show.
  bool BeatsRed() {
    // The 0.9 seconds stay inside the second on show, so the colour of the next one can't be taken
    // for this one's.
    return RunUntil([] { return label().color.r > 0.95f && label().color.g < 0.05f; }, 0.9);
  }
};

TEST_F(LevelTimerTest, IdlingForThirtySecondsTimesOutAndAReviveRefillsTheLimit) {
  SetRemoteConfig(
      R"({"LevelTimerConfig": {"isEnabled": true, "timeAddedForRV": 15}, "GameOverConfig": {"reviveInsteadOfSkip": true}})");
  Prefs::SetInt("vq.stage", 1);
  Boot();
  RunSeconds(2);
  EXPECT_EQ(timeLeft(), 30) << "the menu uses up no time";

  StartPlay();
  const float start = Time::time();
  // From 30 seconds, the label reaches 00:11 after about 19, hence the wait of 20. This is the
  // last second without red; at 00:10 the label begins to beat.
  ASSERT_TRUE(RunUntil([] { return label().text() == "00:11"; }, 20));
  EXPECT_TRUE(ui::IsShown(label().gameObject()));
  EXPECT_FALSE(BeatsRed());
  ASSERT_TRUE(RunUntil([] { return label().text() == "00:10"; }, 1));
  EXPECT_TRUE(BeatsRed());

  // Some ten seconds are left at this point, so 11 are enough. The whole run is then checked
  // against the 30 of the limit.
  ASSERT_TRUE(RunUntil([this] { return State().state == GameState::GameOver; }, 11));
  EXPECT_NEAR(Time::time() - start, 30, 0.1);
  EXPECT_EQ(State().result, GameResult::TimeOut);
  RunSeconds(2);
  const auto question = FindObject("Question")->GetComponent<ui::Text>();
  EXPECT_EQ(question->text(), "Get 15 seconds to keep playing?");

  TapWhenShown("Revive");
  ASSERT_TRUE(RunUntil([this] { return State().state == GameState::Dribble; }, 5));
  RunSeconds(0.9);
  // The label rounds up: with 0.9 seconds used, 29.1 are left and it still reads 00:30.
  EXPECT_EQ(label().text(), "00:30");
  EXPECT_EQ(label().color, kWhite);
}

TEST_F(LevelTimerTest, AGoalInTheLastStepWins) {
  SetRemoteConfig(R"({"LevelTimerConfig": {"isEnabled": true, "timeLimit": 75}})");
  Boot();
  StartPlay();
  EXPECT_EQ(label().text(), "01:15");
  // Leaves almost nothing on the clock, so the goal and the timeout fall due together. The goal
  // must win, and must still stand a second later.
  meta().ReplaceLevelTimeLeft(0.01f);
  Touch(TriggerType::Goal);
  RunSeconds(1);
  EXPECT_EQ(State().result, GameResult::Scored);
  AwaitLoad();
  // The next level starts from the full 75 again, not from what was left of the last one.
  EXPECT_GT(timeLeft(), 74);
}

TEST_F(LevelTimerTest, SwitchedOffOrWithNoTimeAtAllItNeitherRunsNorShows) {
  bool booted = false;
  for (const char* config : {"{}", R"({"LevelTimerConfig": {"isEnabled": true, "timeLimit": 0}})",
                             R"({"LevelTimerConfig": {"isEnabled": true, "timeLimit": -5}})"}) {
    SCOPED_TRACE(config);
    SetRemoteConfig(config);
    // exchange returns the old value, so the first config boots the game and the later ones
    // restart it.
    std::exchange(booted, true) ? Restart() : Boot();
    StartPlay();
    const float limit = timeLeft();
    RunSeconds(1);
    // Compared exactly: a clock that isn't running must not change the value by even one step.
    EXPECT_EQ(timeLeft(), limit);
    EXPECT_EQ(State().state, GameState::Dribble);
    EXPECT_FALSE(label().gameObject().activeInHierarchy());
  }
}

TEST_F(LevelTimerTest, ALevelsOwnLimitTimesThatLevelAloneAndItsTimeOutOffersARestart) {
  // The general timer is off but carries a limit of 45, so the 12 seconds of level a can't come
  // from the config.
  SetRemoteConfig(R"({"LevelTimerConfig": {"isEnabled": false, "timeLimit": 45}})");
  SetLevel("a", R"({"template": "TimeLimit", "seconds": 12})");
  Boot();
  StartPlay();
  EXPECT_EQ(label().text(), "00:12");
  EXPECT_TRUE(ui::IsShown(label().gameObject()));
  ASSERT_TRUE(RunUntil([this] { return State().state == GameState::GameOver; }, 13));
  EXPECT_EQ(State().result, GameResult::TimeOut);

  TapWhenShown("Restart");
  TapWhenShown("StrengthOfferClose");
  RunSeconds(1);
  // From 12 seconds, between 0.1 and 1.1 have gone by: the clock was refilled and is running
  // again.
  EXPECT_THAT(timeLeft(), testing::AllOf(testing::Gt(10.9), testing::Lt(11.9))) << "a full limit again";

  EXPECT_EQ(Skip(), "b");
  StartPlay();
  RunSeconds(1);
  // The value goes back to the 45 of the config but stands still, since only the first level
  // carried a limit of its own.
  EXPECT_EQ(timeLeft(), 45) << "the next level is not timed";
  EXPECT_FALSE(label().gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace toepoke

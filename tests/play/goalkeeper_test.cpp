/*
 * Puts a goalkeeper on the training ground and shoots at him from different distances and angles.
 * Shoot turns a point on the goal line into a swipe, and the tests then look at the result, at
 * whether he went limp, and at where he stands. KickOff has to come before a shot, and
 * RestartLevel sets him up for the next.
 */
#include "play/training_ground.h"

namespace toepoke {
namespace {

class GoalkeeperTest : public TrainingGround {
 protected:
  // He is placed away from the goal on purpose, so that standing before it is his own doing.
  void LoadKeeper() { Load(R"({"template": "Goalkeeper", "at": [4, 0, 40]})"); }

  /// Flicks from `far` metres out at the point `x` of the goal line.
  void Shoot(float far, float x) {
    constexpr float kFlick = 0.15f;
    PutBall({0, 0, kGoalLine - far});
    RunFrames(2);
    // The sideways part is the slope x / far times the upward part, and 16 / 9 turns a share of
    // the screen's height into a share of its width. For far 20 and x 4.3 that is 0.215 * 0.15 *
    // 16 / 9, about 0.057, so the swipe ends near (0.557, 0.35).
    Swipe({0.5, 0.2}, {0.5f + x / far * kFlick * 16 / 9, 0.2f + kFlick}, 0.1);
  }

  bool GoesIn() {
    return RunUntil([this] { return IsWin(State().result); }, 1.5);
  }
};

TEST_F(GoalkeeperTest, HeStandsBeforeHisGoalInTheMenuAndShufflesAlongItInPlay) {
  LoadKeeper();
  const Opponent keeper = Find("Goalkeeper");
  EXPECT_LT(Distance(keeper.position(), {0, 0, kGoalLine - 3.5f}), 1e-3);
  EXPECT_EQ(keeper.clip(), "Guard");
  KickOff();
  EXPECT_TRUE(RunUntil([&] { return keeper.position().x > 0.8f; }, 3));
  EXPECT_TRUE(RunUntil([&] { return keeper.position().x < -0.8f; }, 3));
  EXPECT_NEAR(keeper.position().z, kGoalLine - 3.5f, 0.1);
  EXPECT_LT(keeper.object.transform().forward().z, -0.99f);
}

TEST_F(GoalkeeperTest, HeDivesAtEveryShotOnTargetSavesCentralOnesAndIsBeatenInTheCorners) {
  LoadKeeper();
  const auto goalsOfSix = [this](float x) {
    int goals = 0;
    for (int shot = 0; shot < 6; ++shot) {
      KickOff();
      // Waits of 0.3 to 1.3 s catch the shuffling keeper at different points of his walk, while
      // the distance grows from 20 to 35 m and the sides alternate.
      RunSeconds(0.3 + 0.2 * shot);
      Shoot(20 + 3 * shot, shot % 2 ? x : -x);
      goals += GoesIn();
      EXPECT_TRUE(Find("Goalkeeper").IsLimp());
      RestartLevel();
    }
    return goals;
  };
  EXPECT_LE(goalsOfSix(0.8f), 1);
  EXPECT_GE(goalsOfSix(4.3f), 5);
}

TEST_F(GoalkeeperTest, ASaveKeepsTheBallLowEnoughForAFence) {
  LoadKeeper();
  for (int shot = 0; shot < 4; ++shot) {
    KickOff();
    Shoot(16 + 4 * shot, shot % 2 ? 0.7f : -0.4f);
    ASSERT_TRUE(RunUntil([] { return Find("Goalkeeper").entity().isIntercepted(); }, 1.5));
    RunSeconds(0.5);
    // Watches for a whole second: the condition must stay false throughout, not just at the end.
    EXPECT_FALSE(RunUntil([] { return ball().position().y > 1.8f; }, 1)) << shot;
    RestartLevel();
  }
}

TEST_F(GoalkeeperTest, AShotBentInTheAirBeatsHim) {
  LoadKeeper();
  KickOff();
  Shoot(36, 0);
  RunSeconds(0.3);
  // A straight shot at the middle is one he saves, so the goal has to come from this second touch,
  // which pulls the ball aside in flight.
  Press({0.5, 0.2});
  Move({0.62, 0.2}, 0.1);
  EXPECT_TRUE(GoesIn());
}

TEST_F(GoalkeeperTest, HeLetsAWideShotGoAndComesOutToADribbler) {
  LoadKeeper();
  const Opponent keeper = Find("Goalkeeper");
  KickOff();
  Shoot(25, 9);
  RunSeconds(1.5);
  EXPECT_FALSE(keeper.IsLimp());

  RestartLevel();
  KickOff();
  PutBall({0, 0, 39});
  EXPECT_TRUE(RunUntil([&] { return keeper.entity().isIntercepted(); }, 1.5));
  EXPECT_LT(keeper.position().z, 42);
}

TEST_F(GoalkeeperTest, OneWhoGetsUpReturnsToHisLineAndDivesAgain) {
  SetRemoteConfig(R"({"GoalieConfig": {"getUpAfterTackle": true}})");
  LoadKeeper();
  const Opponent keeper = Find("Goalkeeper");
  KickOff();
  for (int shot = 0; shot < 2; ++shot) {
    Shoot(24, 1);
    ASSERT_TRUE(RunUntil([&] { return keeper.IsLimp(); }, 1));
    // Takes the ball away so that nothing disturbs him while he gets up. The second pass shows
    // that he dives again.
    PutBall({0, 0, 0});
    RunSeconds(6);
    EXPECT_FALSE(keeper.IsLimp() || keeper.entity().isStunned());
    EXPECT_LT(Distance(keeper.position(), {0, 0, kGoalLine - 3.5f}), 1.5f);
  }
}

TEST_F(GoalkeeperTest, HeMournsAnOrdinaryGoalButNotAPerfectOne) {
  LoadKeeper();
  KickOff();
  // The perfect goal comes first, so that a Defeat clip left over from the ordinary one cannot be
  // mistaken for its effect.
  for (const GameResult result : {GameResult::ScoredPerfectly, GameResult::Scored}) {
    contexts().meta.ReplaceGameResult(result);
    RunSeconds(1);
    EXPECT_EQ(Find("Goalkeeper").clip() == "Defeat", result == GameResult::Scored);
  }
}

TEST_F(GoalkeeperTest, WithoutAGoalHeStaysWhereHeIs) {
  Load(R"({"template": "Goalkeeper", "at": [4, 0, 40]}, {"template": "DivingKeeper", "at": [-4, 0, 40]})");
  // Removed at once rather than at the end of the frame, so neither kind of keeper finds a goal
  // when play starts.
  DestroyImmediate(FindWithTag(Tags::kGoal));
  KickOff();
  RunSeconds(1);
  RestartLevel();
  EXPECT_EQ(Find("Goalkeeper").position(), Vec3(4, 0, 40));
}

}  // namespace
}  // namespace toepoke

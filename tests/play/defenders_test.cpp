/*
 * Plays matches against defenders, a patroller and a boss, and checks how they chase, tackle,
 * fall, rise and reset. A test loads its level from JSON, then either dribbles at the opponent
 * with the finger or places the ball by hand, mostly through Wrongfoot, which tricks him into a
 * fall. Waiting is done with time limits, so a behaviour that does not come fails the test instead
 * of hanging it. Restarts in mid-action check that nothing of the fall, the stun or the revive
 * carries over.
 */
#include "opponents/boss_defender.h"
#include "play/training_ground.h"

namespace toepoke {
namespace {

class DefendersTest : public TrainingGround {
 protected:
  /// Offers him the ball and whisks it away as he slides.
  void Wrongfoot(const Opponent& opponent) {
    const Vec3 at = opponent.position();
    // The ball goes eight units from him along z: with him at z 24 it lands at 16, with him at 14
    // it lands at 22.
    PutBall({at.x / 2, 0, at.z + (at.z > 20 ? -8 : 8)});
    // A fatal assertion in a helper returns from the helper alone, so the calling test goes on to
    // its own checks.
    ASSERT_TRUE(RunUntil([&] { return opponent.clip() == "Tackle"; }, 5));
    // The ball may go only once the slide is playing. Moved sooner, it would just give him a new
    // place to run to.
    PutBall({9, 0, -12});
    ASSERT_TRUE(RunUntil([&] { return opponent.IsLimp(); }, 1));
  }

  static int PipsShown() {
    // A pip under an inactive parent counts as hidden, too.
    return std::ranges::count_if(FindObjectOfType<HpBehaviour>()->hps, &GameObject::activeInHierarchy);
  }
};

TEST_F(DefendersTest, HeRunsRoundAWallAndAHoleToTheBallAndKicksItAway) {
  Load(
      R"({"template": "Defender", "at": [0, 0, 14]}, {"template": "Wall", "at": [-3, 0, 11], "size": [10, 1.8, 1]},
          {"template": "Hole", "at": [2, 0, 6], "radius": 2})");
  const Opponent defender = Find("Defender");
  EXPECT_EQ(defender.position(), Vec3(0, 0, 14)) << "he waits for play to start";
  KickOff();
  ASSERT_TRUE(RunUntil(
      [&] {
        const Vec3 at = defender.position();
        // The wall covers x -8 to 2 and z 10.5 to 11.5. The forbidden box is a little larger,
        // since his position is only his middle. The check sits inside the wait, so it covers the
        // whole run and not just its end.
        EXPECT_FALSE(std::abs(at.z - 11) < 1 && at.x < 2.3f && at.x > -8.3f) << "in the wall";
        EXPECT_GT(Distance(at, {2, 0, 6}), 2);
        return defender.clip() == "Tackle";
      },
      6));
  ASSERT_TRUE(RunUntil([&] { return defender.entity().isIntercepted(); }, 1));
  RunFrames(2);
  EXPECT_GT(Length(ball().velocity()), 10);
}

TEST_F(DefendersTest, ABallDribbledStraightAtHimBouncesBackAndScoresNothing) {
  Load(R"({"template": "Defender", "at": [0, 0, 24]})");
  Press({0.5, 0.2});
  Move({0.5, 0.245}, 0.2);
  ASSERT_TRUE(RunUntil([] { return Find("Defender").entity().isIntercepted(); }, 4));
  RunFrames(2);
  const float tackledAt = ball().position().z;
  // The finger still pulls up the pitch here, so the rebound has to win against the steering.
  EXPECT_TRUE(RunUntil([&] { return ball().position().z < tackledAt - 4; }, 0.5)) << "with the finger down";
  Release();
  // Passes only if the full second and a half goes by without that speed.
  EXPECT_FALSE(RunUntil([] { return Length(ball().velocity()) > 32; }, 1.5)) << "one kick, not one a limb";
  EXPECT_EQ(State().score, 0);
}

TEST_F(DefendersTest, DodgedHeTumblesScoresTenAndStaysDownUntilARestart) {
  Load(R"({"template": "Defender", "at": [0, 0, 24]})");
  const Opponent defender = Find("Defender");
  // The second round starts from the restart that ends the first, so a leftover of the fall would
  // show in it. The score must read 10 again, not 20.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Press({0.5, 0.2});
    Move({0.5, 0.245}, 0.2);
    // The swerve waits until he is within nine units, close enough to be committed to the ball.
    ASSERT_TRUE(RunUntil([&] { return Distance(defender.position(), ball().position()) < 9; }, 4));
    Move({0.57, 0.235}, 0.1);
    ASSERT_TRUE(RunUntil([&] { return defender.IsLimp(); }, 2));
    Release();
    PutBall({0, 0, 0});
    RunSeconds(6);
    EXPECT_FALSE(defender.entity().isIntercepted());
    EXPECT_EQ(State().score, 10);
    EXPECT_LT(defender.hips().y, 0.7f);

    RestartLevel();
    EXPECT_FALSE(defender.entity().isDead());
    EXPECT_EQ(defender.position(), Vec3(0, 0, 24));
    EXPECT_GT(defender.hips().y, 0.9f);
    EXPECT_EQ(defender.object.FindChild("Head")->layer(), Layers::kRagdolls);
  }
}

TEST_F(DefendersTest, OneWhoGetsUpAttacksAgainAndARestartEndsHisStun) {
  SetRemoteConfig(R"({"FieldDefenderConfig": {"getUpAfterTackle": true}})");
  Load(R"({"template": "Defender", "at": [0, 0, 24]})");
  const Opponent defender = Find("Defender");
  KickOff();
  Wrongfoot(defender);
  RunSeconds(1);
  EXPECT_TRUE(defender.entity().isStunned());
  ASSERT_TRUE(RunUntil([&] { return !defender.entity().isStunned(); }, 4));
  EXPECT_EQ(State().score, 10);

  Wrongfoot(defender);
  // The first round showed him still stunned a full second after the fall, so at half a second
  // only the restart can have ended the stun.
  RunSeconds(0.5);
  RestartLevel();
  EXPECT_FALSE(defender.entity().isStunned());
  KickOff();
  // This call is the check itself: its assertions need him to slide and fall once more.
  Wrongfoot(defender);
}

TEST_F(DefendersTest, APatrollerWalksToAndFroAndWalksBackAfterLosingTheBall) {
  Load(R"({"template": "Patroller", "at": [-2, 0, 24], "path": [[4, 0, 0]]})");
  const Opponent patroller = Find("Footballer");
  // From x -2 a path step of 4 ends at 2, so 1.8 counts as having arrived.
  ASSERT_TRUE(RunUntil([&] { return patroller.position().x > 1.8f; }, 4));
  RunSeconds(1);
  EXPECT_LT(patroller.object.transform().forward().x, -0.9f);
  KickOff();
  PutBall({0, 0, 16});
  ASSERT_TRUE(RunUntil([&] { return patroller.position().z < 22; }, 2));
  PutBall({0, 0, -12});
  Vec3 last = patroller.position();
  EXPECT_TRUE(RunUntil(
      [&] {
        // The exchange stores the new position and yields the old one, so this measures one step.
        // A jump back to his post would break the limit, and the next line already reads the new
        // position.
        EXPECT_LT(Distance(std::exchange(last, patroller.position()), patroller.position()), 0.35f);
        return last.x > 1.8f && last.z > 23.9f;
      },
      6));
}

TEST_F(DefendersTest, TheBossTakesThreeFallsRisesSmoothlyAndIsWholeAfterARestart) {
  Load(R"({"template": "Boss", "at": [0, 0, 24]})");
  const Opponent boss = Find("Boss");
  EXPECT_EQ(boss.object.transform().localScale(), Vec3(2));
  KickOff();
  // Two falls happen in the loop, with 3 and then 2 pips showing before them. The third and last
  // follows below.
  for (int pips = 3; pips > 1; --pips) {
    EXPECT_EQ(PipsShown(), pips);
    Wrongfoot(boss);
    RunSeconds(0.55);
    const Transform& hips = *boss.object.GetComponent<RagdollGetUp>()->ragdollRoot;
    // The rise is followed frame by frame, because a snap from the limp pose to the animated one
    // would not show in the end position.
    for (int frame = 0; frame < 100; ++frame) {
      const Vec3 position = hips.position();
      const Quat rotation = hips.rotation();
      RunFrames();
      ASSERT_LT(Distance(position, hips.position()), 0.3f) << frame;
      ASSERT_LT(Angle(rotation, hips.rotation()), 15) << frame;
    }
    EXPECT_FALSE(boss.IsLimp());
    EXPECT_NEAR(boss.position().y, 0, 0.05);
    EXPECT_GT(boss.object.transform().up().y, 0.999f);
  }
  Wrongfoot(boss);
  // Longer than either earlier rise was given, so a boss still limp now is down for good.
  RunSeconds(4);
  EXPECT_EQ(PipsShown(), 0);
  EXPECT_TRUE(boss.IsLimp());
  EXPECT_EQ(State().score, 30);

  RestartLevel();
  KickOff();
  Wrongfoot(boss);
  RestartLevel();
  EXPECT_EQ(PipsShown(), 3);
  EXPECT_FALSE(boss.IsLimp());
  EXPECT_EQ(boss.position(), Vec3(0, 0, 24)) << "the revive that was under way is off";
}

TEST_F(DefendersTest, AReinforcedBallCostsTheBossOnePipLikeAnyFall) {
  SetRemoteConfig(R"({"FieldDefenderConfig": {"getUpAfterTackle": true}})");
  Load(R"({"template": "Boss", "at": [0, 0, 24]})");
  const Opponent boss = Find("Boss");
  KickOff();
  contexts().meta.isIsBallReinforced(true);
  RunFrames(2);
  // Starts five units in front of him and rolls towards him, so it is the ball that brings him
  // down and not a missed slide.
  PutBall({0, 0, 19}, {0, 0, 12});
  ASSERT_TRUE(RunUntil([&] { return boss.IsLimp(); }, 2));
  PutBall({9, 0, -12});
  RunSeconds(3);
  // One fall may take one pip, 3 to 2, even though the hit and the setting for getting up both
  // apply.
  EXPECT_EQ(PipsShown(), 2);
  EXPECT_FALSE(boss.IsLimp());
  EXPECT_NEAR(boss.position().y, 0, 0.05);

  Wrongfoot(boss);
  RunSeconds(3);
  Wrongfoot(boss);
  RunSeconds(5);
  EXPECT_TRUE(boss.IsLimp());
  EXPECT_TRUE(boss.entity().isDead());
}

}  // namespace
}  // namespace toepoke

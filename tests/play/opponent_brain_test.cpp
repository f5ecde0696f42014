/*
 * Loads defenders and a keeper into a small level, sets the scene by placing the ball, shooting or
 * forcing a result, then checks which component of an opponent's brain is enabled and which clip
 * he plays. The states are components on the opponent himself, so a test asks for them by type.
 * Nobody reacts before KickOff, which therefore comes after Load and ahead of the steps that
 * expect a reaction.
 */
#include "gameplay/flow/game_state_service.h"
#include "opponents/brain/attacking_states.h"
#include "opponents/brain/passive_states.h"
#include "play/training_ground.h"

namespace toepoke {
namespace {

class OpponentBrainTest : public TrainingGround {
 protected:
  // The object must exist and carry an S, because both lookups are dereferenced without a check.
  template <class S>
  static bool IsIn(std::string_view name) {
    return FindObject(name)->GetComponent<S>()->enabled();
  }
};

TEST_F(OpponentBrainTest, OneCoversAtATimeAndOnlyAnOrdinaryGoalDefeatsThoseStillStanding) {
  Load(R"({"template": "CoverDefender", "name": "First", "at": [-4, 0, 13]},
          {"template": "CoverDefender", "name": "Second", "at": [4, 0, 14]})");
  EXPECT_TRUE(IsIn<IdleState>("First")) << "nothing changes in the menu";
  KickOff();
  EXPECT_TRUE(IsIn<CoverState>("First"));
  EXPECT_TRUE(IsIn<IdleState>("Second"));
  ASSERT_TRUE(RunUntil([] { return Find("First").clip() == "Tackle"; }, 3));
  // The second defender takes over during the first one's tackle, before the first has gone limp.
  EXPECT_TRUE(RunUntil([] { return IsIn<CoverState>("Second"); }, 0.3));
  ASSERT_TRUE(RunUntil([] { return Find("First").IsLimp(); }, 1));
  PutBall({0, 0, -12});

  // A perfect score leaves the one still standing as he was, so the plain score that follows is
  // what brings the defeat. The first already lies in his ragdoll and stays in that state.
  Resolve<GameStateService>().SetGameResult(GameResult::ScoredPerfectly);
  EXPECT_FALSE(IsIn<DefeatedState>("Second"));
  Resolve<GameStateService>().SetGameResult(GameResult::Scored);
  RunSeconds(0.6);
  EXPECT_EQ(Find("Second").clip(), "Defeat");
  EXPECT_TRUE(IsIn<RagdollState>("First"));

  RestartLevel();
  EXPECT_EQ(Find("First").position(), Vec3(-4, 0, 13));
  EXPECT_EQ(Find("First").clip(), "Move");
  EXPECT_TRUE(IsIn<IdleState>("Second"));
}

TEST_F(OpponentBrainTest, AWallOfThreeFormsWithinFortyMetresOfTheGoalAndThenTackles) {
  // Four stand at x = 3, 1, -1 and -3. The wall takes three, listed by rising x, so the one at -3
  // is left out.
  Load(R"({"template": "WallDefender", "at": [3, 0, 22], "repeat": 4, "step": [-2, 0, 0]})");
  KickOff();
  EXPECT_TRUE(WallState::wallDefenders().empty());
  PutBall({0, 0, 14});
  RunFrames(5);
  std::vector<float> places, offsets;
  for (const auto& member : WallState::wallDefenders()) {
    places.push_back(std::round(member->transform().position().x));
    offsets.push_back(member->offset);
  }
  EXPECT_THAT(places, testing::ElementsAre(-1, 1, 3));
  EXPECT_THAT(offsets, testing::ElementsAre(1.5f, 0, -1.5f));
  // Taken by object and not by index, so the handle stays with this man however the list changes.
  // He is the one at x = 1, where the ball is put next.
  const Opponent middle{WallState::wallDefenders()[1]->gameObject()};
  PutBall({1, 0, 14});
  EXPECT_TRUE(RunUntil([&] { return middle.IsLimp(); }, 5));
}

TEST_F(OpponentBrainTest, OneLeftOutOfTheWallWantsToFallBackButStaysPut) {
  Load(R"({"template": "WallDefender", "at": [-9, 0, -12], "repeat": 3, "step": [2, 0, 0]},
          {"template": "WallDefender", "name": "Spare", "at": [0, 0, 10]})");
  KickOff();
  const auto brain = FindObject("Spare")->GetComponent<AIBrainBehaviour>();
  // The ball moves from z = 35 back to 25, yet the target stays at 30. He stands at z = 10, hence
  // the distance of 20 below.
  for (const float z : {35.f, 25.f}) {
    PutBall({0, 0, z});
    RunSeconds(0.5);
    EXPECT_NEAR(brain->targetPosition.z, 30, 0.1f) << "the nearest that the ball has been counts";
  }
  EXPECT_NEAR(brain->GetDistanceToTargetPosition(), 20, 0.1f);
  EXPECT_FALSE(brain->isMoving());
}

TEST_F(OpponentBrainTest, TheKeeperDivesTowardsAShotHalfASecondBeforeItArrives) {
  Load(R"({"template": "DivingKeeper", "at": [0, 0, 46.5]})");
  const Opponent keeper = Find("DivingKeeper");
  for (const float side : {-1.f, 1.f}) {
    KickOff();
    PutBall({0, 0, 14});
    RunFrames(2);
    Swipe({0.5, 0.2}, {0.5 + 0.028 * side, 0.35}, 0.1);
    ASSERT_TRUE(RunUntil([&] { return keeper.IsLimp(); }, 1));
    // Multiplying by the side lets one check serve both shots: a dive to x = -1.5 on side -1 gives
    // 1.5.
    EXPECT_GT(keeper.hips().x * side, 1);
    RestartLevel();
  }

  KickOff();
  // The shot is announced as arriving in 2 s, so the dive is due at 1.5 s. The checks at 1.45 s
  // and 1.55 s stand on either side of that.
  keeper.object.GetComponent<GoalkeeperDiveState>()->OnShoot({3, 0, kGoalLine}, 2);
  RunSeconds(1.45);
  EXPECT_NE(keeper.clip(), "Dive");
  RunSeconds(0.1);
  EXPECT_EQ(keeper.clip(), "Dive");
}

TEST_F(OpponentBrainTest, AHitFellsHimAndTheRagdollStateCanPlayHisGetUp) {
  Load(R"({"template": "CoverDefender", "at": [0, 0, 30]})");
  const Opponent defender = Find("CoverDefender");
  defender.object.GetComponent<RagdollState>()->getUp = true;
  KickOff();
  defender.object.GetComponent<AIBrainBehaviour>()->Hit({0, 0, 12});
  RunSeconds(1.9);
  EXPECT_TRUE(defender.IsLimp());
  EXPECT_GT(defender.hips().z, 31);
  EXPECT_TRUE(RunUntil([&] { return defender.clip() == "GetUpFromBack"; }, 2));
  RunSeconds(2);
  EXPECT_GT(defender.hips().y, 0.9f);
  // He stays in the ragdoll state even after he is up again, with his hips above 0.9 m.
  EXPECT_TRUE(IsIn<RagdollState>("CoverDefender"));
}

}  // namespace
}  // namespace toepoke

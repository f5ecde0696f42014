/*
 * Checks the leagues from the bottom up: the experience curve, the ladder built from ranks and
 * curve, the service that measures progress and takes claims, and the scene views that show them.
 * Numbers flow one way: the curve gives the cost of each step, the ladder sums the costs into
 * totals, and the service compares a player's experience with those totals. The expected values
 * rest on a curve from 150 growing by 1.02, so a change to its rounding shifts the figures in most
 * ladder and service tests.
 */
#include <numeric>

#include "competition/leagues/leagues_service.h"
#include "competition/leagues/leagues_views.h"
#include "competition/leagues/leagues_widget.h"
#include "framework/remote_config/competition.h"
#include "model/contexts.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<LeaguesRewardData> Coins(int amount) {
  return std::make_shared<LeaguesRewardData>(LeaguesRewardData{LeaguesRewardType::Coins, amount, {}});
}

/// Ranks named after their place; those in `halfway` carry a reward of 10 coins.
LeagueRanksConfig Ranks(int count, std::initializer_list<int> halfway = {}) {
  LeagueRanksConfig ranks;
  // Rank 0 is the start rank, which a player holds from the beginning and which gets no step: four
  // ranks make a ladder of three steps.
  for (int i = 0; i < count; ++i) {
    auto rank = std::make_shared<LeaguesRankData>();
    rank->rankName = i == 0 ? kStartRankName : fmt::format("Rank {}", i);
    // The amount is ten times the place, so the reward before rank 2 is 20 coins. That lets a test
    // tell which rank a reward belongs to.
    if (std::ranges::find(halfway, i) != halfway.end()) rank->halfwayReward = Coins(10 * i);
    ranks.ranksData.push_back(rank);
  }
  return ranks;
}

const std::vector<int>& DefaultCurve() {
  static const std::vector<int> curve = BuildExperienceCurve(150, 1.02f);
  return curve;
}

std::vector<int> Totals(const LeaguesSteps& ladder) {
  std::vector<int> totals;
  for (const LeaguesStep& step : ladder) totals.push_back(step->totalXpRequired);
  return totals;
}

TEST(LeaguesCurveTest, TruncatesThenRoundsTenthsHalfToEven) {
  const std::vector<int>& curve = DefaultCurve();
  ASSERT_EQ(curve.size(), 90u);
  // The first entry already has one factor of 1.02. The fifth is 165.6, cut to 165; its 16.5 tens
  // round to the even 16, giving 160. The eighth is 175.7, cut to 175, and 17.5 rounds to 18,
  // giving 180. Without the cut the fifth would be 170.
  EXPECT_THAT(std::vector<int>(curve.begin(), curve.begin() + 12),
              ElementsAre(150, 160, 160, 160, 160, 170, 170, 180, 180, 180, 190, 190));
  EXPECT_EQ(curve.back(), 890);
  EXPECT_EQ(std::accumulate(curve.begin(), curve.end(), 0), 37740);
}

TEST(LeaguesCurveTest, HugeRemoteValuesStopAtTheEndsOfInt) {
  // The entries run 100 million, 1 billion, then past the largest int, where they stop. The
  // ladder's running sum has to stop there as well instead of wrapping round to a negative total.
  const std::vector<int> curve = BuildExperienceCurve(1e7f, 10);
  EXPECT_EQ(curve.back(), std::numeric_limits<int>::max());
  const LeaguesSteps ladder = BuildLeaguesLadder(Ranks(4), curve);
  EXPECT_EQ(ladder.back()->totalXpRequired, std::numeric_limits<int>::max());
  EXPECT_THAT(BuildExperienceCurve(0, 1.02f), testing::Each(0));
}

class LeaguesLadderTest : public EngineTest {};

TEST_F(LeaguesLadderTest, HalfwayRewardsComeBeforeTheirRankAndPercentagesSpreadOverTheWholeLadder) {
  const LeaguesSteps ladder = BuildLeaguesLadder(Ranks(4, {2, 3}), DefaultCurve());
  // The steps are rank 1, reward, rank 2, reward, rank 3. Each takes the next cost from the curve:
  // 150, then 160 four times.
  EXPECT_THAT(Totals(ladder), ElementsAre(150, 310, 470, 630, 790));
  EXPECT_TRUE(IsRankStep(ladder[0]) && IsRewardStep(ladder[1]) && IsRankStep(ladder[2]));
  EXPECT_EQ(ladder[1]->reward->baseAmount, 20);
  EXPECT_EQ(AsRankStep(ladder[2])->rankId, 2);
  EXPECT_EQ(AsRankStep(ladder[0])->percentage, 99);
  // Percentages fall evenly from 99 to 1 over the steps, rewards included: the third of five gets
  // 99 - 98 * 2 / 4 = 50.
  EXPECT_EQ(AsRankStep(ladder[2])->percentage, 50);
  EXPECT_EQ(AsRankStep(ladder[4])->percentage, 1);

  const LeaguesSteps plain = BuildLeaguesLadder(Ranks(4), DefaultCurve());
  EXPECT_EQ(plain.size(), 3u);
  EXPECT_TRUE(std::ranges::all_of(plain, IsRankStep));
}

TEST_F(LeaguesLadderTest, ALadderOfOneStepIsTheRarestAndOneTooLongEndsAtTheCurve) {
  const LeaguesSteps single = BuildLeaguesLadder(Ranks(2), DefaultCurve());
  ASSERT_EQ(single.size(), 1u);
  // A single step leaves no distance to spread the percentages over, so it takes the first value,
  // 99.
  EXPECT_EQ(AsRankStep(single[0])->percentage, 99);

  std::vector<int> halfway(60);
  std::iota(halfway.begin(), halfway.end(), 1);
  LeagueRanksConfig ranks = Ranks(61);
  for (int i : halfway) ranks.ranksData[i]->halfwayReward = Coins(5);
  const LeaguesSteps ladder = BuildLeaguesLadder(ranks, DefaultCurve());
  // 60 ranks with a reward before each would need 120 steps, but the curve has 90 entries. Those
  // reach as far as rank 45, so the one logged error names rank 46, the first left out.
  EXPECT_EQ(ladder.size(), 90u);
  EXPECT_EQ(ladder.back()->totalXpRequired, 37740);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"Rank 46\"")));
}

/// The service over a ladder of five steps: ranks at 150, 470 and 790, rewards at 310 and 630.
class LeaguesServiceTest : public EngineTest {
 protected:
  LeaguesServiceTest() {
    leagues.Inject(contexts);
    meta.ReplaceLeagueStepsDataList(BuildLeaguesLadder(ranks, DefaultCurve()));
    // Steps are numbered from 1, so -1 stands for nothing claimed yet.
    meta.ReplaceLastClaimedLeagueRewardId(-1);
  }

  // The index counts from 1: Step(1) is the rank at 150 and Step(5) the last. Outside that range
  // the result is null, which the progress methods take as no step reached.
  LeaguesStep Step(int index) const { return leagues.GetStepData(index); }
  std::shared_ptr<LeaguesRankData> Rank(int index) const { return ranks.ranksData[index]; }

  Contexts contexts;
  // Refers into contexts and so has to be declared after it.
  MetaContext& meta = contexts.meta;
  LeagueRanksConfig ranks = Ranks(4, {2, 3});
  LeaguesService leagues;
};

TEST_F(LeaguesServiceTest, EachStepTakesAnEqualShareOfTheWholeBar) {
  // Step 2 ends at 310 and step 3 at 470, so 400 is 90 / 160 = 0.5625 of the way. With two full
  // steps of five that makes 2.5625 / 5 = 0.5125.
  EXPECT_FLOAT_EQ(leagues.GetStepTotalProgress(Step(2), 400), 0.5125f);
  EXPECT_FLOAT_EQ(leagues.GetStepTotalProgress(nullptr, 0), 0);
  EXPECT_FLOAT_EQ(leagues.GetStepTotalProgress(nullptr, 75), 0.1f);
  EXPECT_FLOAT_EQ(leagues.GetStepTotalProgress(Step(3), 470), 0.6f);
  // After the last step the bar is full whatever the experience passed in.
  EXPECT_EQ(leagues.GetStepTotalProgress(Step(5), 0), 1);
  EXPECT_EQ(leagues.GetStepData(0), nullptr);
  EXPECT_EQ(leagues.GetStepData(6), nullptr);
}

TEST_F(LeaguesServiceTest, TheRankBarRunsFromTheRankHeldToTheNext) {
  // The bar ignores the reward step in between: from rank 1 at 150 to rank 2 at 470, 400 stands at
  // 250 / 320 = 0.78125.
  EXPECT_FLOAT_EQ(leagues.GetCurrentStepProgress(Step(2), Rank(1), 400), 0.78125f);
  EXPECT_FLOAT_EQ(leagues.GetCurrentStepProgress(nullptr, Rank(0), 100), 100.f / 150);
  EXPECT_FLOAT_EQ(leagues.GetCurrentStepProgress(nullptr, Rank(0), 300), 2)
      << "the start rank's bar is unclamped";
  // Experience below the rank already held gives an empty bar, not a negative one.
  EXPECT_EQ(leagues.GetCurrentStepProgress(Step(3), Rank(2), 100), 0);
  EXPECT_EQ(leagues.GetCurrentStepProgress(Step(5), Rank(3), 790), 1);
  EXPECT_EQ(leagues.GetLeagueRankStepData("rank 1"), nullptr) << "names are case-sensitive";
}

TEST_F(LeaguesServiceTest, AClaimTakesOnlyAPendingStepAndMarksEveryEarlierOne) {
  meta.ReplacePendingCompletedLeaguesSteps({Step(1), Step(2), Step(3)});
  EXPECT_TRUE(leagues.IsPendingCompletedRankStep() && leagues.IsPendingCompletedRewardStep());

  // Step 4 is not pending, so the claim changes nothing.
  leagues.CompleteStep(Step(4));
  EXPECT_EQ(meta.lastClaimedLeagueRewardId().value, -1);
  leagues.CompleteStep(Step(2));
  EXPECT_EQ(meta.lastClaimedLeagueRewardId().value, 2);
  EXPECT_TRUE(leagues.IsStepCompleted(*Step(1)));
  // Claiming step 2 removes that step alone from the pending list. Step 1 stays in it, though it
  // now counts as completed.
  EXPECT_EQ(meta.pendingCompletedLeaguesSteps().value.size(), 2u);

  leagues.CompleteStep(Step(1));
  EXPECT_EQ(meta.lastClaimedLeagueRewardId().value, 2) << "a completed step is not claimed again";
  leagues.CompleteStep(Step(3));
  // Step 1 is still listed since its own claim was refused as already completed. It is a rank, so
  // no reward is pending any more.
  EXPECT_EQ(meta.pendingCompletedLeaguesSteps().value, LeaguesSteps{Step(1)});
  EXPECT_FALSE(leagues.IsPendingCompletedRewardStep());
}

class LeaguesSceneViewsTest : public EngineTest {};

TEST_F(LeaguesSceneViewsTest, TheTowerStacksAFloorPerStepNamedAfterIt) {
  const LeaguesSteps ladder = BuildLeaguesLadder(Ranks(3, {2}), DefaultCurve());
  LeaguesTowerBuilder& tower = Spawn<LeaguesTowerBuilder>();
  tower.origin = tower.transform();
  tower.stepTemplate = Template("Floor", [](GameObject& floor) {
    floor.AddComponent<LeaguesTowerStep>().stepPoint = floor.AddChild("Point");
  });
  // Build returns the height of the whole tower: three floors of 28 each.
  EXPECT_EQ(tower.Build(ladder), 3 * 28);
  std::vector<std::string> names;
  for (const Ref<LeaguesTowerStep>& floor : tower.Steps) names.push_back(floor->gameObject().name());
  EXPECT_THAT(names, ElementsAre("Step 1: Name Rank 1", "Step 2: Reward Coins 20", "Step 3: Name Rank 2"));
  // The first floor stands at 0, so the second begins one floor height up.
  EXPECT_EQ(tower.Steps[1]->transform().localPosition().y, 28);
  // The point is switched on for the reward's floor and off for the rank's.
  EXPECT_FALSE(tower.Steps[0]->stepPoint->activeSelf());
  EXPECT_TRUE(tower.Steps[1]->stepPoint->activeSelf());
}

TEST_F(LeaguesSceneViewsTest, AnEndScreenElementMakesWayOnlyWhenTheEndScreenShowsExperience) {
  for (const bool shown : {false, true}) {
    // The setting is written before the element is spawned, and each pass spawns a new one, so the
    // first result cannot carry over.
    Remote<LeaguesConfig>().showTotalExpOnEndScreen = shown;
    auto& element = Spawn<SetYPosIfLeaguesExpAddOnEndscreen>();
    element.yPosition = -120;
    element.transform().localPosition({5, 40, 1});
    RunFrames();
    // Only y is replaced; x and z keep the values the element was placed with.
    EXPECT_EQ(element.transform().localPosition(), shown ? Vec3(5, -120, 1) : Vec3(5, 40, 1));
  }
}

}  // namespace
}  // namespace toepoke

/*
 * Checks the building that the player pays for with bricks: how bricks flow from the wallet into
 * its segments in order, how progress is saved and loaded again, and how the menu, the bars and
 * the labels follow. Most tests switch the feature on by remote config, boot, and wait with
 * AwaitMenu until loading and any upgrade are over, because the wallet and the segments are
 * settled only then. Bricks come from the stored wallet, from a console command, from a reward
 * particle or from coins traded in a level.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "gameplay/flow/match_queries.h"
#include "playtest/autoplay.h"
#include "progression/diorama/diorama.h"
#include "progression/diorama/diorama_views.h"
#include "progression/resources/resource_service.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

constexpr char kOn[] = R"({"DioramaRemoteConfig": {"isEnabled": true}})";

class DioramaTest : public MatchTest {
 protected:
  DioramaController& controller() const { return Resolve<DioramaController>(); }
  int Bricks() const { return Resolve<ResourceService>().GetAmount(ResourceType::Diorama); }
  static std::string Stored() { return Prefs::GetString(DioramaController::kSaveKey); }
  // Returns a copy, so call it again after each payment. A missing diorama or segment throws here
  // instead of reading past the end.
  DioramaSegmentProgression Segment(int index) const {
    return controller().GetSaveData().dioramaProgressions.at(0).segmentProgressions.at(index);
  }
  /// Waits for the menu to show the diorama, with any upgrade over.
  void AwaitMenu() {
    // All three conditions are needed: the diorama can be loaded while an upgrade still runs, and
    // the upgrade has a game state of its own.
    ASSERT_TRUE(RunUntil(
        [this] {
          return controller().isLoaded() && !controller().isUpgrading() &&
                 State().state == GameState::MainMenu;
        },
        30));
    RunSeconds(0.5);
  }

  // Lets a test that loops over several stores boot once and restart from then on.
  bool booted = false;
};

TEST_F(DioramaTest, BricksBuildSegmentsInOrderAndTheBuildingOutlivesARestart) {
  SetRemoteConfig(kOn);
  Boot();
  AwaitMenu();
  // The first segment counts as finished with nothing paid, so bricks start at the second. The
  // text is compared as stored, so the order of the fields matters as well.
  EXPECT_THAT(Stored(),
              testing::StartsWith(R"({"dioramaProgressions":[{"segmentProgressions":[{"investedCurrency":0,)"
                                  R"("rewardCollected":false,"finished":true},{"investedCurrency":0,)"));
  ASSERT_TRUE(controller().activeDiorama());
  const std::vector<DioramaSegmentConfig> configs = controller().activeDiorama()->Config.segmentConfigs;
  // Pays for segments 1 and 2 exactly. The 15 bricks added on top must end up as a part payment in
  // segment 3.
  const int costs = configs[1].cost + configs[2].cost;

  Play("console AddDioramaCurrency " + std::to_string(costs + 15));
  ASSERT_TRUE(RunUntil([this] { return State().state == GameState::DioramaUpgrade; }, 3));
  // The bar and the window's count move together while the first payment is counted.
  RunSeconds(0.5);
  const auto& bars = FindObjectOfType<DioramaProgressWidget>(Inactive::Include)->bars();
  const float fill = bars[0]->fill->fillAmount;
  const std::string amount = FindObject("DioramaAmount")->GetComponent<ui::Text>()->text();
  // Half a second in, the first payment must be under way but not done. Were the costs 20 and 30,
  // the count would start at 65 and now have to lie strictly between 45 and 65.
  EXPECT_GT(fill, 0);
  EXPECT_LT(fill, 1);
  EXPECT_LT(std::stoi(amount), costs + 15);
  EXPECT_GT(std::stoi(amount), costs + 15 - configs[1].cost);
  AwaitMenu();
  EXPECT_EQ(Bricks(), 0);
  EXPECT_TRUE(Segment(1).finished);
  EXPECT_TRUE(Segment(2).finished);
  EXPECT_EQ(Segment(3).investedCurrency, 15);
  EXPECT_FALSE(Segment(3).finished);
  EXPECT_EQ(bars[1]->fill->fillAmount, 1);
  EXPECT_EQ(FindObject("DioramaUpgradeScreen")->GetComponent<GUI::Window>()->IsActive(), false);

  // From here on the progress can only come from what was saved.
  Restart();
  AwaitMenu();
  const Ref<Diorama> rebuilt = controller().activeDiorama();
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt->segments[2]->gameObject().activeSelf());
  EXPECT_TRUE(rebuilt->segments[3]->gameObject().activeSelf()) << "the next segment waits for bricks";
  EXPECT_FALSE(rebuilt->segments[4]->gameObject().activeSelf());
  // The label shows what is still owed, so the 15 bricks already paid are taken off.
  EXPECT_EQ(rebuilt->segments[3]->costLabel->text(),
            std::to_string(rebuilt->Config.segmentConfigs[3].cost - 15));
}

TEST_F(DioramaTest, ABuildThatWaitsForATapGoesOnAfterItForThePlayerAndForTheBot) {
  SetRemoteConfig(R"({"DioramaRemoteConfig": {"isEnabled": true, "upgradeRequiresUserInput": true}})");
  Boot();
  AwaitMenu();
  // Both rounds share one session: the player's round ends in the menu with an empty wallet, and
  // the bot's starts from there.
  for (const bool isBot : {false, true}) {
    Play("console AddDioramaCurrency 5");
    ASSERT_TRUE(RunUntil([this] { return State().state == GameState::DioramaUpgrade; }, 3));
    RunSeconds(1);
    EXPECT_EQ(Bricks(), 5) << "nothing is poured before the tap";
    if (!isBot) {
      TapWhenShown("DioramaBuild");
      AwaitMenu();
      EXPECT_EQ(Bricks(), 0);
      continue;
    }
    // Well within the time after which the bot tries buttons that it does not know.
    Autoplay bot(*this);
    const double start = clock.Seconds();
    while (!IsInPlay(meta()) && clock.Seconds() - start < 10) bot.Step();
    // Reaching play is not enough: the time must stay under eight seconds, and the empty wallet
    // below shows that the bot built on its way instead of going round the upgrade.
    EXPECT_TRUE(IsInPlay(meta()));
    EXPECT_LT(clock.Seconds() - start, 8);
    EXPECT_EQ(Bricks(), 0);
  }
}

TEST_F(DioramaTest, TheMenusBrickCountFollowsWhatTheBuildingSpends) {
  SetRemoteConfig(kOn);
  // Stored before the boot, so the building takes these 24 bricks by itself as the menu comes up,
  // with no command given.
  Prefs::SetInt("vq.currency.Diorama", 24);
  Boot();
  AwaitMenu();
  EXPECT_EQ(Bricks(), 0);
  EXPECT_EQ(TextOf("DioramaBricks"), "0");
  Play("console AddDioramaCurrency 3");
  ASSERT_TRUE(RunUntil([this] { return State().state == GameState::DioramaUpgrade; }, 3));
  AwaitMenu();
  EXPECT_EQ(TextOf("DioramaBricks"), "0");
}

TEST_F(DioramaTest, OneDioramaLoadsAtATimeAndLeavingTheMenuUnloadsIt) {
  SetRemoteConfig(kOn);
  Boot();
  // The second call comes while the first load may still be under way, and must not bring in a
  // second scene.
  controller().InitializeDiorama();
  controller().InitializeDiorama();
  AwaitMenu();
  const auto dioramas = [] {
    return std::ranges::count_if(Scenes::loaded(),
                                 [](const Ref<Scene>& scene) { return scene->name() == "Diorama"; });
  };
  EXPECT_EQ(dioramas(), 1);
  StartPlay();
  RunSeconds(0.5);
  EXPECT_EQ(dioramas(), 0);
  EXPECT_FALSE(controller().isLoaded());
}

TEST_F(DioramaTest, WithTheSwitchOffTheDeveloperCurrencyIsIgnored) {
  // No remote config is set, so the feature keeps its default, which is off.
  Boot();
  RunSeconds(2);
  Play("console AddDioramaCurrency 100");
  RunSeconds(1);
  EXPECT_EQ(Bricks(), 0);
  EXPECT_FALSE(controller().isLoaded());
  // Not even an empty save may be written while the feature is off.
  EXPECT_FALSE(Prefs::HasKey(DioramaController::kSaveKey));
}

TEST_F(DioramaTest, DamagedOrLongerSaveDataNeitherStrandsTheUpgradeNorOverrunsTheDiorama) {
  SetRemoteConfig(kOn);
  // Breaks off in the middle of a key, so it cannot be parsed as JSON.
  const char* const damaged = R"({"dioramaProgressions": [{"segm)";
  // Nine entries: one finished segment and eight empty ones.
  const char* const longer = R"({"dioramaProgressions":[{"segmentProgressions":[{"finished":true},)"
                             R"({},{},{},{},{},{},{},{}]}],"activeDioramaIndex":0})";
  for (const char* const stored : {damaged, longer}) {
    // Written before the boot or the restart, so that the new session starts from this text.
    Prefs::SetString(DioramaController::kSaveKey, stored);
    // More than all the segments cost together, so the upgrade runs past the last one and has to
    // stop there with bricks left over.
    Prefs::SetInt("vq.currency.Diorama", 5000);
    if (booted) {
      Restart();
    } else {
      Boot();
      booted = true;
    }
    AwaitMenu();
    EXPECT_EQ(State().state, GameState::MainMenu);
    const auto& progressions = controller().GetSaveData().dioramaProgressions.at(0).segmentProgressions;
    // A list that is too short must be filled up to the number of segments, while one that is too
    // long may stay so.
    EXPECT_GE(progressions.size(), controller().activeDiorama()->Config.segmentConfigs.size());
    EXPECT_GT(Bricks(), 0) << "what is left after the last segment stays in the wallet";
  }
}

TEST_F(DioramaTest, PlayTradesAShareOfTheCoinsForBricks) {
  SetRemoteConfig(kOn);
  std::string coins;
  for (int i = 0; i < 9; ++i)
    coins += R"({"template": "Coin", "at": [)" + std::to_string(i - 4) + ", 0, 20]},";
  // Takes off the comma after the last coin, which would make the list invalid JSON.
  coins.pop_back();
  SetLevel("a", coins);
  Boot();
  StartPlay();
  RunSeconds(0.5);
  int bricks = 0, kept = 0;
  for (const GameEntity* entity : contexts().game.GetGroup(GameMatcher::Resource)) {
    // A coin that was traded away may still be in the group, marked for destruction, and would be
    // counted beside its brick.
    if (!entity->isCollectible() || entity->flagDestroy()) continue;
    bricks += entity->resource().value.resourceType == ResourceType::Diorama ? 1 : 0;
    kept += entity->resource().value.resourceType == ResourceType::Coin ? 1 : 0;
  }
  // A fifth of nine is 1.8, so one coin turns into a brick and eight remain.
  EXPECT_EQ(bricks, 1) << "a fifth of nine, rounded down";
  EXPECT_EQ(kept, 8);
}

TEST_F(DioramaTest, TheBarShowsTheSharePaidAndAFreeSegmentAsFull) {
  Boot();
  // Built by hand and without the feature switched on, so the numbers below are the whole input of
  // the calculation.
  Diorama& diorama = CreateObject("Diorama").AddComponent<Diorama>();
  diorama.Config.segmentConfigs = {{.cost = 0}, {.cost = 0}, {.cost = 100}, {.cost = 100}};
  // The second entry has paid nothing of a cost of nothing, where a plain division would be 0 / 0.
  // The last has paid 150 of 100 and must still read 1, not 1.5.
  diorama.Progress.segmentProgressions = {
      {.finished = true}, {}, {.investedCurrency = 65}, {150, false, true}};
  const auto share = [&diorama](int segment) {
    return DioramaProgressWidget::CalculateNormalizedSegmentProgression(diorama, segment);
  };
  EXPECT_EQ(share(0), 1);
  EXPECT_EQ(share(1), 1) << "nothing to pay";
  EXPECT_FLOAT_EQ(share(2), 0.65f);
  EXPECT_EQ(share(3), 1);
}

TEST_F(DioramaTest, ASingleRewardParticlePaysAtOnce) {
  SetRemoteConfig(kOn);
  Boot();
  AwaitMenu();
  const Ref<DioramaCurrencyRewardView> view = DioramaCurrencyRewardView::Instance;
  ASSERT_TRUE(view);
  // One particle is the smallest case, in which the first to arrive is also the last. Its single
  // brick must still reach the wallet.
  view->StartRoutine(view->DoParticles(1, 1));
  RunSeconds(4);
  EXPECT_EQ(Bricks(), 1);
}

}  // namespace
}  // namespace toepoke

/*
 * Plays coin and key rewards in a booted game and checks the wallet after each. A reward is raised
 * through the bus, on the flow manager or by a won zone; time then runs in frames or seconds, and
 * the balance shows what was paid and when. Most tests break a payment off halfway by a restart, a
 * pause, a switched-off object or a destroyed one, and expect the full sum all the same, once. The
 * balance carries over within a test, so later expectations add to the earlier ones.
 */
#include "content/ui/widgets.h"
#include "framework/bus/bus_system.h"
#include "play/wallet_fixture.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/coin_flows/coin_flow.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "ui/counters/counters.h"

namespace toepoke {
namespace {

class CoinFlowsTest : public WalletFixture {
 protected:
  static CoinFlowManager& Flow() { return *FindObject("ZoneRewardFlow")->GetComponent<CoinFlowManager>(); }
  static size_t CoinsInFlight() { return FindObjectsOfType<CoinFlow>(Inactive::Include).size(); }

  /// Starts a flight of 500 coins and stops when some of them have arrived.
  void FlyHalfway() {
    // Measures from the present balance, so a test can call this several times. The flight is left
    // with more than 100 and fewer than 500 of its coins paid; had all arrived, cutting it off
    // would prove nothing.
    const int before = Coins();
    BusSystem::CallOnZoneRewardCollected(500);
    ASSERT_TRUE(RunUntil([&] { return Coins() > before + 100; }, 2));
    ASSERT_LT(Coins(), before + 500);
  }

  /// In the second zone, at 1.25 times the score, with no income upgrade.
  void BootWithTally() {
    SetZones(R"([{"scenes": ["a"]}, {"scenes": ["b"]}, {"scenes": ["c"]}])");
    Prefs::SetInt("vq.stage", 1);
    Prefs::SetInt("vq.incomeUpgradeLevel", 0);
    // The goal score of 1010 times 1.25 is 1262.5, a tie that brings out how the payout is
    // rounded.
    SetRemoteConfig(R"({"MetaUpgradesConfig": {"isEnabled": true}, "ScoreConfig": {"goal": 1010}})");
    Boot();
  }
  void WinZone() {
    StartPlay();
    Touch(TriggerType::Goal);
    RunSeconds(0.2);
    PassEndOfZoneWindows();
  }
  static CoinsSummaryPanel& Tally() { return *FindObjectOfType<CoinsSummaryPanel>(Inactive::Include); }

  static GameObject& AddToCanvas(Template::Builder build) {
    return *Instantiate(Template("Test", std::move(build)), FindObject("Flights")->transform());
  }
};

TEST_F(CoinFlowsTest, AZoneRewardIsPaidOnceAndInSteps) {
  Boot();
  BusSystem::CallOnZoneRewardCollected(1001);
  RunSeconds(0.5);
  ExpectCoins(0);
  std::vector<int> balances;
  // Samples the balance frame by frame while coins fly. The limit of 100 samples ends the loop
  // even if a coin stays in the air.
  while (CoinsInFlight() > 0 && balances.size() < 100) {
    RunFrames();
    balances.push_back(Coins());
  }
  EXPECT_THAT(balances, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(1001))));
  RunFrames();
  ExpectCoins(1001);

  // An amount of zero must still send one coin, or the 7 would have no carrier. The sum becomes
  // 1001 + 7 = 1008.
  Flow().coinAmount = 0;
  Flow().coinWindow = CreateObject("Window").SetActive(false);
  Flow().StartFlow(7);
  EXPECT_EQ(CoinsInFlight(), 1u);
  EXPECT_TRUE(Flow().coinWindow->activeSelf());
  RunSeconds(2);
  ExpectCoins(1008);
  EXPECT_FALSE(Flow().coinWindow->activeSelf());
}

TEST_F(CoinFlowsTest, AFlightThatIsCutOffStillPaysOnce) {
  Boot();
  FlyHalfway();
  Restart();
  ExpectCoins(500);

  FlyHalfway();
  engine().Pause(true);
  // Reads the stored value, not the wallet, because a paused app may be ended without another
  // chance to save. After resuming, the coins still in flight must add nothing to the 1000.
  EXPECT_EQ(Prefs::GetInt("vq.currency.Coin"), 1000);
  engine().Pause(false);
  RunSeconds(2);
  ExpectCoins(1000);

  FlyHalfway();
  CoinFlowManager& flow = Flow();
  flow.gameObject().SetActive(false);
  // A flow started on an inactive object pays without flying: 1000 + 500 from the cut flight + 25
  // = 1525.
  flow.StartFlow(25);
  RunFrames(2);
  ExpectCoins(1525);
  EXPECT_EQ(CoinsInFlight(), 0u);

  flow.gameObject().SetActive(true);
  FlyHalfway();
  Destroy(flow.gameObject());
  RunSeconds(2);
  ExpectCoins(2025);
}

TEST_F(CoinFlowsTest, AKeyFliesToTheSlotsAndCreditsNothing) {
  Boot();
  BusSystem::CallOnZoneMissionCompleted();
  const Ref<KeyRewardAnim> key = FindObjectOfType<KeyRewardAnim>();
  RunSeconds(0.53);
  EXPECT_LT(Distance(key->transform().position(), FindObject("Keys")->transform().position()), 120);
  RunSeconds(0.1);
  // The reference turns false once the key's object is destroyed, so this checks that the
  // animation removes itself.
  EXPECT_FALSE(key);
  EXPECT_FALSE(wallet().HasAnyAmount(ResourceType::Key));
}

TEST_F(CoinFlowsTest, TheTallyPaysOnceForEachResultAndAgainForAVideo) {
  BootWithTally();
  WinZone();
  RunSeconds(2);
  EXPECT_FALSE(CanTap("Continue"));
  RunSeconds(3);
  ExpectCoins(1262);  // 1262.5, rounded to even
  EXPECT_EQ(TextOf("TallyScore"), "1,010");
  EXPECT_EQ(TextOf("TallyZone"), "1.25");

  // Showing the panel again for the same result must not pay a second time.
  Tally().gameObject().SetActive(false).SetActive(true);
  RunSeconds(5);
  ExpectCoins(1262);

  Tally().OnRVWatched();
  RunSeconds(3);
  // The video pays the rounded sum again, 1262 + 1262 = 2524, and not 2525 from doubling 1262.5.
  ExpectCoins(2524);
  EXPECT_EQ(TextOf("TallyScore"), "2,020");
  EXPECT_EQ(TextOf("TallyCoins"), R"(2524 <sprite name="Coin">)");

  Tap("Continue");
  AwaitLoad();
  WinZone();
  RunSeconds(5);
  // 1515 is 1010 times 1.5, the factor of the zone after the one at 1.25.
  ExpectCoins(2524 + 1515);
}

TEST_F(CoinFlowsTest, ATallyThatIsCutOffStillPays) {
  BootWithTally();
  WinZone();
  // The video's reward comes in before the tally has had time to finish, and both shares must
  // still arrive.
  Tally().OnRVWatched();
  RunSeconds(3);
  ExpectCoins(2524);

  TapWhenShown("Continue");
  AwaitLoad();
  WinZone();
  Restart();
  ExpectCoins(2524 + 1515);
}

TEST_F(CoinFlowsTest, AGroupOfCoinsPaysOnceAtTheEndEvenWhileTimeStandsStill) {
  Boot();
  GameObject& root = AddToCanvas([](GameObject& object) {
    auto& group = object.AddComponent<AnimatedCoins>();
    group.coinAmountText = AddText(object, "Amount", "");
    group.coinTarget = AddBox(AddText(object, "Counter", "0").With<AnimatedCounter>(), "Target");
    for (int i = 0; i < 5; ++i) {
      group.coinsToBeDelivered.push_back(AddIcon(object, "coin", 80).At(ui::kCenter, {40 * i, 100}));
    }
  });
  AnimatedCoins& group = *root.GetComponent<AnimatedCoins>();
  group.SetAmount(100);
  // Stops scaled time: the delivery must run on real time and pay between 1.4 and 1.8 seconds. The
  // counter's figure is checked after time runs again.
  Time::timeScale(0);
  group.DeliverCoins();
  RunSeconds(1.4);
  ExpectCoins(0);
  RunSeconds(0.4);
  ExpectCoins(100);
  Time::timeScale(1);
  RunSeconds(1.1);
  EXPECT_EQ(root.GetComponentInChildren<AnimatedCounter>()->amount(), 100);

  group.DeliverCoins();
  RunSeconds(0.7);
  // Switched off at 0.7 seconds, before the payment is due, the group must still pay its second
  // 100.
  root.SetActive(false);
  RunSeconds(2);
  ExpectCoins(200);
}

TEST_F(CoinFlowsTest, ABurstGathersAtItsEndPositionWhileATextCounterCounts) {
  Boot();
  GameObject& root = AddToCanvas([](GameObject& object) {
    AddBox(object, "CoinEndPosition").Size(Vec2(0)).At(ui::kCenter, {-300, 700});
    const Template coin("Coin", [](GameObject& copy) { AddIcon(copy, "coin", 80); });
    AddBox(object, "Burst").With<CoinAnimScript>().object().AddChild(coin).SetActive(false);
    AddText(object, "Count", "").Add<TextCounter>().prefix = "+";
  });
  int turns = 0;
  BusSystem::OnCoinMovedToPosition().Add(root, [&turns] { ++turns; });
  CoinAnimScript& burst = *root.GetComponentInChildren<CoinAnimScript>();
  burst.PlayAnim(30);
  root.GetComponentInChildren<TextCounter>()->Set(60, 1);
  const Ref<GameObject> first = burst.coins.at(0);
  Vec3 last(0);
  // Notes the coin's position each frame while it lives and stops when it is destroyed, so the
  // last place it was seen remains for the check below.
  RunUntil([&] { return first ? (last = first->transform().position(), false) : true; }, 2);
  EXPECT_LT(Distance(last, root.FindChild("CoinEndPosition")->transform().position()), 60);
  RunSeconds(0.5);
  EXPECT_EQ(turns, 30);
  // The one child left is the coin that the burst was built with; the 30 flying ones are gone.
  EXPECT_EQ(burst.transform().childCount(), 1);
  EXPECT_EQ(TextOf("Count"), "+60 ");
}

}  // namespace
}  // namespace toepoke

/*
 * Checks the promotions and adverts with their remote switches on and off: the cross promotion
 * popup, the browser reward, the flying carrier and the immersive square. Switches are set before
 * Boot or Restart. Most tests then force a game state through the service instead of playing up to
 * it, and look at windows, balances or the log. Restart begins a new run but keeps stored
 * preferences, which is how limits that hold for a run are told from those that hold for longer.
 */
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "progression/resources/resource_service.h"
#include "services/ads/cross_promo.h"
#include "services/ads/immersive_ads.h"
#include "services/ads/in_world_ads.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

using testing::Contains;
using testing::Not;

class CrossPromoTest : public MatchTest {
 protected:
  // These switches are in place before any test body runs. A test that needs others replaces the
  // whole configuration.
  CrossPromoTest() {
    SetRemoteConfig(R"({"DunmoreCrossPromoConfig": {"isEnabled": true, "gameCountDelay": 2}})");
  }

  void Enter(GameState state) {
    Resolve<GameStateService>().ChangeGameState(state);
    RunFrames(2);
  }
  /// Plays a game and comes back to the menu.
  void PlayAGame() {
    Enter(GameState::Dribble);
    Enter(GameState::MainMenu);
  }
  bool IsPopupOpen() const { return FindObject("CrossPromoWindow")->GetComponent<GUI::Window>()->IsActive(); }
};

TEST_F(CrossPromoTest, OpensInTheMenuAfterTwoGamesOnceARunAndAgainAnHourLater) {
  Boot();
  // Coming to the menu without having played counts as no game, so the popup needs both of the
  // games that follow.
  Enter(GameState::MainMenu);
  EXPECT_FALSE(IsPopupOpen());
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen());
  PlayAGame();
  ASSERT_TRUE(IsPopupOpen());
  EXPECT_FALSE(CanTap("CrossPromoPlay")) << "the content comes half a second later";
  RunSeconds(0.6);
  ExpectToFitEveryScreen(*this, "CrossPromoContent");
  Tap("CrossPromoPlay");
  RunSeconds(1);
  EXPECT_FALSE(IsPopupOpen());
  PlayAGame();
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen()) << "once a run";

  Restart();
  PlayAGame();
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen()) << "within the hour";
  Restart();
  // The restart lifts the limit of once a run and the clock the limit of an hour. The block above
  // had only the restart, and the popup stayed shut.
  clock.Advance(3600);
  PlayAGame();
  PlayAGame();
  EXPECT_TRUE(IsPopupOpen());
}

TEST_F(CrossPromoTest, ShownOnStartItWaitsForAMenuThatStaysRatherThanCoverThePlay) {
  // Replaces the fixture's configuration, so the delay of two games no longer applies here.
  SetRemoteConfig(R"({"DunmoreCrossPromoConfig": {"isEnabled": true, "showPopupOnStart": true},
                      "SkipFirstMainMenuConfig": {"isEnabled": true}})");
  Boot();
  RunSeconds(1);
  ASSERT_EQ(State().state, GameState::Dribble) << "a new player goes straight into play";
  EXPECT_FALSE(IsPopupOpen());
  // The popup that was held back during play opens on the first menu that stays.
  Enter(GameState::MainMenu);
  EXPECT_TRUE(IsPopupOpen());
}

TEST_F(CrossPromoTest, AStoredTimeThatIsNoNumberCountsAsNeverShownAndTheSwitchOffShowsNothing) {
  // The stored time is text that cannot be read as a number. The popup has to open all the same
  // after two games.
  Prefs::SetString("vq.ShowDunmoreCrossPromoEvent.LastTriggerTime", "yesterday");
  Boot();
  PlayAGame();
  PlayAGame();
  EXPECT_TRUE(IsPopupOpen());

  SetRemoteConfig("{}");
  Restart();
  // Two hours and two games would be enough for the popup, so only the missing switch can keep it
  // shut.
  clock.Advance(7200);
  PlayAGame();
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen());
}

TEST_F(CrossPromoTest, HiddenContentLetsTouchesThrough) {
  Boot();
  const auto& view = *FindObjectOfType<DunmoreCrossPromoView>(Inactive::Include);
  EXPECT_FALSE(view.IsVisible());
  // A group that is invisible but still blocks raycasts would swallow the taps meant for the
  // buttons beneath it.
  EXPECT_FALSE(view.canvasGroup->blocksRaycasts);
}

class BrowserPromotionTest : public MatchTest {
 protected:
  int coins() { return Resolve<ResourceService>().GetAmount(ResourceType::Coin); }
  /// Whether the popup's line of the bonus would show its heading, its amount and its coin.
  static std::vector<bool> BonusLine() {
    std::vector<bool> shown;
    // The line is looked up and read while its popup may be closed. That is why inactive objects
    // are included and each child's own flag is read, not its state in the hierarchy.
    const Ref<GameObject> line = FindObject("BrowserReward", Inactive::Include);
    for (int i = 0; i < line->transform().childCount(); ++i) {
      shown.push_back(line->transform().GetChild(i).gameObject().activeSelf());
    }
    return shown;
  }
};

TEST_F(BrowserPromotionTest, TheGrantPaysOnceARunAndOnlyAPositiveAmount) {
  SetRemoteConfig(R"({"GoogleChromePromotionConfig": {"currencyRewardAmount": 150}})");
  Boot();
  const int before = coins();
  GoogleChromePromotionManager::OnChromePromoRewardGranted().Invoke();
  GoogleChromePromotionManager::OnChromePromoRewardGranted().Invoke();
  RunFrames();
  // Two grants came in the same run, and the balance rises by 150, not 300.
  EXPECT_EQ(coins(), before + 150);
  EXPECT_EQ(BonusLine(), (std::vector<bool>{true, true, true}));

  SetRemoteConfig("{}");
  // A new run could pay again, so what stops this grant is the amount and not the limit of once a
  // run.
  Restart();
  GoogleChromePromotionManager::OnChromePromoRewardGranted().Invoke();
  RunFrames();
  EXPECT_EQ(coins(), before + 150) << "the kit's -1 means no amount";
  EXPECT_EQ(BonusLine(), (std::vector<bool>{false, false, false})) << "no heading stands alone";
}

}  // namespace
}  // namespace toepoke

namespace toepoke {
namespace {

class InWorldAdsTest : public MatchTest {
 protected:
  // Inactive objects are included because the carrier is inactive while the feature is switched
  // off.
  Ref<FloatingAd> carrier() const { return FindObjectOfType<FloatingAd>(Inactive::Include); }
  void Enter(GameState state) {
    Resolve<GameStateService>().ChangeGameState(state);
    RunFrames(2);
  }
};

TEST_F(InWorldAdsTest, TheCarrierFliesToTheMenuThenBesideTheGoalAndForgetsAGoalThatHasGone) {
  SetRemoteConfig(R"({"GadsmeConfig": {"isEnabled": true}})");
  Boot();
  ASSERT_TRUE(carrier()->gameObject().activeSelf());
  Enter(GameState::MainMenu);
  EXPECT_TRUE(carrier()->isFlying());
  // The flight is over within 4.1 s. The carrier takes touches only after it has arrived, and its
  // revenue is reported once.
  RunSeconds(4.1);
  EXPECT_FALSE(carrier()->isFlying());
  EXPECT_TRUE(carrier()->interactionsEnabled());
  EXPECT_EQ(log.Count("ad_revenue  {\"adunit_format\":\"igads\""), 1);

  Enter(GameState::Dribble);
  ASSERT_TRUE(carrier()->followed());
  EXPECT_EQ(carrier()->followed()->name(), "Gate");
  // Touches are off again as soon as the next flight begins.
  EXPECT_FALSE(carrier()->interactionsEnabled());
  RunSeconds(4.1);
  const Vec3 gate = carrier()->followed()->transform().position();
  EXPECT_LT(Distance(carrier()->transform().position(), gate), 12);

  Skip();
  EXPECT_FALSE(carrier()->followed()) << "its level took the goal away";
  // The goal it followed is destroyed. Another second of frames shows that the carrier runs on
  // without it.
  RunSeconds(1);
}

TEST_F(InWorldAdsTest, SwitchedOffTheCarrierStaysAwayAndNothingIsReported) {
  Boot();
  Enter(GameState::MainMenu);
  // Longer than the 4.1 s in which the flight to the menu would have ended.
  RunSeconds(5);
  EXPECT_FALSE(carrier()->gameObject().activeSelf());
  EXPECT_EQ(log.Count("igads"), 0);
}

class ImmersiveAdsTest : public MatchTest {
 protected:
  static Ref<GoogleImmersiveAdsPreloader> preloader() {
    return FindObjectOfType<GoogleImmersiveAdsPreloader>(Inactive::Include);
  }
  static Ref<GoogleImmersiveAdsSpawner> spawner() {
    return FindObjectOfType<GoogleImmersiveAdsSpawner>(Inactive::Include);
  }
  static std::string Status() { return FindObjectOfType<GoogleImmersiveAdsStatusOverlay>()->status(); }
};

TEST_F(ImmersiveAdsTest, TheSquareStandsInTheWorldAndAFreshOneReplacesAnUntakenOne) {
  SetRemoteConfig(R"({"GoogleImmersiveAdsConfig": {"isEnabled": true}})");
  Boot();
  RunSeconds(1);
  EXPECT_EQ(Status(), "Ad Loaded");
  for (const bool inPlay : {false, true}) {
    if (inPlay) StartPlay();
    EXPECT_THAT(WordsOn("Canvas"), Not(Contains("Ad Loaded"))) << "the status is for the developers' panel";
  }
  const Ref<InGameAd> placed = spawner()->ad();
  ASSERT_TRUE(placed);
  // The placed advert is a child of the spawner, so it lives and dies with it, as the end of this
  // test shows.
  EXPECT_EQ(placed->transform().parent().get(), &spawner()->transform());
  EXPECT_FLOAT_EQ(placed->transform().localScale().x, 1.12f);

  preloader()->CallNewAdRequest();
  RunSeconds(1);
  const Ref<InGameAd> parked = preloader()->GetAd();
  ASSERT_TRUE(parked && parked != placed);
  // Handing the advert back parks it with the preloader. The next request then destroys it, which
  // turns this reference false, while the placed one is left alone.
  preloader()->DespawnAd(parked);
  preloader()->CallNewAdRequest();
  RunSeconds(1);
  EXPECT_FALSE(parked) << "a parked ad that nobody took";
  EXPECT_TRUE(placed) << "the placed one stays";

  // The preloader's own advert is destroyed first and by itself. The spawner then goes and takes
  // the placed one with it.
  Destroy(preloader()->GetAd()->gameObject());
  RunFrames();
  Destroy(spawner()->gameObject());
  RunFrames();
  EXPECT_FALSE(placed);
}

TEST_F(ImmersiveAdsTest, SwitchedOffNothingLoadsAndARefreshDoesNothing) {
  Boot();
  // Asked for by hand, so the empty result comes from the switch and not from a request that was
  // never made.
  preloader()->CallNewAdRequest();
  RunSeconds(1);
  EXPECT_FALSE(preloader()->IsPreloaded());
  EXPECT_FALSE(spawner()->ad());
}

}  // namespace
}  // namespace toepoke

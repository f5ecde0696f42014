/*
 * Plays whole ad and privacy scenarios against the running game: it asks for an ad or opens the
 * settings, taps the buttons on screen, lets simulated time pass, and then judges by the buttons,
 * the clock and the lines in the log. Settings, remote configuration and stored values are put in
 * place before the boot that reads them, and a restart keeps what the player has stored. Where a
 * server matters, a loopback one answers, and holding its reply fixes the order in which the boot
 * and the answer arrive.
 */
#include "app/game.h"
#include "content/ui/widgets.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/remote_configs_loader.h"
#include "progression/resources/resource_service.h"
#include "services/ads/marlet_ad_service.h"
#include "services/ads/wait_for_rewarded_widget.h"
#include "services/kit/ads/ad_screens.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_pennon.h"
#include "services/kit/privacy/privacy_core.h"
#include "support/engine_loopback_server.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsTest : public MatchTest {
 protected:
  MarletAdService& ads() const { return Resolve<MarletAdService>(); }

  void AskForVideo() {
    ads().ShowRewardedOrUseSkipit(engine(), "prize", [this](bool paid) { Log::Info("paid {}", paid); });
  }

  /// Asks for one, and closes it if it comes.
  bool IsInterstitialShown() {
    ads().ShowInterstitial("test");
    RunFrames();
    if (!CanTap("InterstitialClose")) return false;
    Tap("InterstitialClose");
    return true;
  }

  /// From now on, the log's lines about the rewarded video.
  void FollowFunnel() {
    Log::AddSink(log, [this](LogLevel, std::string_view line) {
      if (line.starts_with("paid") || line.starts_with("analytics: RV")) funnel.emplace_back(line);
    });
  }

  std::vector<std::string> funnel;
};

TEST_F(AdsTest, AWatchedVideoPaysOnceAndOneClosedEarlyPaysNothing) {
  Boot();
  FollowFunnel();
  AskForVideo();
  // The placeholder video ends somewhere between 2.9 and 3.9 seconds: here only RV Started has
  // been logged, and one second later the payment and RV Watched follow.
  RunSeconds(2.9);
  EXPECT_FALSE(ads().IsRewardedAvailable());
  EXPECT_EQ(funnel.size(), 1u);
  RunSeconds(1);
  // Exchanging the list for an empty one leaves the second half of the test only its own lines.
  EXPECT_THAT(std::exchange(funnel, {}),
              ElementsAre("analytics: RV Started {\"placement\":\"prize\"}", "paid true",
                          "analytics: RV Watched {\"placement\":\"prize\"}"));

  ASSERT_TRUE(ads().IsRewardedAvailable());
  AskForVideo();
  TapWhenShown("RewardedClose");
  RunSeconds(4);
  EXPECT_THAT(funnel, ElementsAre(HasSubstr("RV Started"), "paid false", HasSubstr("RV Skipped")));
}

TEST_F(AdsTest, ASkipTicketReplacesOneVideoOnlyWhenSwitchedOn) {
  Prefs::SetInt("vq.currency.SkipIt", 1);
  Boot();
  AskForVideo();
  EXPECT_TRUE(CanTap("RewardedClose"));

  SetRemoteConfig(R"({"SkipItsConfig": {"isEnabled": true}})");
  Restart();
  FollowFunnel();
  // The one ticket pays for the first request with no video; the second finds none left and starts
  // a video, and the amount stops at 0.
  AskForVideo();
  AskForVideo();
  EXPECT_THAT(funnel, ElementsAre("paid true", HasSubstr("RV Started")));
  EXPECT_EQ(Resolve<ResourceService>().GetAmount(ResourceType::SkipIt), 0);
}

TEST_F(AdsTest, AFullScreenAdStopsTheGameAndTakesItsInput) {
  Boot();
  StartPlay();
  Press({0.5, 0.3});
  Move({0.5, 0.36}, 0.5);
  ads().ShowInterstitial("test", /*ignoreConditions=*/true);
  // Setting the scale while the ad holds the game must not set it going, and the value has to be
  // in force once the ad closes.
  Time::timeScale(0.5f);
  const Vec3 before = State().ball;
  Swipe({0.5, 0.3}, {0.5, 0.7}, 0.1);
  RunSeconds(1);
  EXPECT_EQ(State().ball, before);
  EXPECT_THAT(State().buttons, ElementsAre("InterstitialClose"));

  Tap("InterstitialClose");
  RunSeconds(0.2);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_GT(State().ball.z, before.z);
  EXPECT_LT(State().ball.y, 1) << "the flick behind the ad must not kick the ball";
}

TEST_F(AdsTest, InterstitialsKeepTheirPacingAcrossARestart) {
  frameRate = 10;
  Boot();
  RunSeconds(28);
  EXPECT_FALSE(IsInterstitialShown());
  RunSeconds(2);
  EXPECT_TRUE(IsInterstitialShown());
  RunSeconds(1);
  EXPECT_FALSE(IsInterstitialShown());

  Restart();
  // With the first run's wait an ad would come by 30 seconds; after a shown ad and a restart, 43
  // is still too early and 45 is enough.
  RunSeconds(43);
  EXPECT_FALSE(IsInterstitialShown());
  RunSeconds(2);
  EXPECT_TRUE(IsInterstitialShown());
}

TEST_F(AdsTest, APairOfPlaceholdersHoldsTheGameFromTheFirstToTheEndOfTheSecond) {
  SetRemoteConfig(R"({"TwoAdsInARow": {"fsIsEnabled": true, "fsFrequency": 1, "timeOut": 1}})");
  Boot();
  ads().ShowInterstitial("test", /*ignoreConditions=*/true);
  RunSeconds(2);
  // Game time is read while the first ad holds it. Less than 0.05 seconds may pass until the
  // second is closed, so the gap between the two ads must not let the game run.
  const float frozen = Time::time();
  Tap("InterstitialClose");
  EXPECT_THAT(State().buttons, IsEmpty());
  TapWhenShown("InterstitialClose");
  EXPECT_LT(Time::time() - frozen, 0.05f);
  RunSeconds(1);
  EXPECT_GT(Time::time() - frozen, 0.9f);
}

TEST_F(AdsTest, TheKitsScreensFitEveryPhoneAndTheBackKeyDoesNotReachBehindAnAd) {
  Boot();
  MarletPennon::ShowGDPRSettings();
  TapWhenShown("PrivacyRequestData");
  ExpectToFitEveryScreen(*this, "PrivacySettings");
  Tap("PrivacySettingsClose");
  RunSeconds(1);

  Tap("CosmeticRoomButton");
  RunSeconds(1);
  // The popup's buttons are noted before the ad covers it. Had Escape reached the popup, it would
  // have closed and the list at the end would differ.
  const auto popup = State().buttons;
  ads().ShowInterstitial("test", /*ignoreConditions=*/true);
  InputFeed::PressKey(Key::Escape);
  RunSeconds(1);
  ExpectToFitEveryScreen(*this, "InterstitialAd");
  Tap("InterstitialClose");
  RunSeconds(1);
  EXPECT_EQ(State().buttons, popup);
}

TEST_F(AdsTest, TheBannerLeavesTheMainMenuWhenSwitchedSo) {
  SetRemoteConfig(R"({"DisableAdBannerInMainMenuConfig": {"isEnabled": true}})");
  Boot();
  EXPECT_FALSE(FindObject("AdBanner"));
  StartPlay();
  EXPECT_TRUE(FindObject("AdBanner"));
}

TEST_F(AdsTest, AButtonWaitsForTheNextVideoAndMayBeDestroyedMeanwhile) {
  Boot();
  const auto addButton = [] {
    const ButtonWidget button = AddBareButton(*FindObject("Canvas"), "Offer", theme::kButton);
    AddGroup(button, "Waiting").With<WaitForRewardedWidget>();
    return Ref<ui::Button>(button);
  };
  const Ref<ui::Button> kept = addButton();
  const Ref<ui::Button> doomed = addButton();
  EXPECT_TRUE(kept->interactable);
  // The request belongs to the doomed button. Once that is destroyed its callback must not run,
  // though the video plays to its end and is logged as watched.
  ads().ShowRewardedOrUseSkipit(*doomed, "prize",
                                [](bool) { ADD_FAILURE() << "paid a button that is gone"; });
  EXPECT_FALSE(kept->interactable);

  DestroyImmediate(doomed->gameObject());
  RunSeconds(4);
  EXPECT_TRUE(kept->interactable);
  EXPECT_EQ(log.Count("RV Watched"), 1);
}

TEST_F(AdsTest, ABackupAdFillsInAndCannotBeClosedBeforeItsEnd) {
  // With the placeholder videos off, the rewarded ad found below can only be the backup one.
  SetAsset("config/MarletSettings.json",
           R"({"EnableBackupAds": true, "Ads": {"enableFakeRewardedVideoAds": false}})");
  Boot();
  ASSERT_TRUE(ads().IsRewardedAvailable());
  AskForVideo();
  RunSeconds(1);
  // Time out of focus must not count as watching: 1 + 1.8 seconds make 2.8, which is too short for
  // the close button, whereas counting the 5 away would make 7.8.
  engine().focused.Invoke(false);
  RunSeconds(5);
  engine().focused.Invoke(true);
  RunSeconds(1.8);
  EXPECT_THAT(State().buttons, ElementsAre("BackupAdMute"));
  Tap("BackupAdMute");
  EXPECT_TRUE(FindObjectOfType<BackupAdsCanvas>()->soundOffIcon->activeSelf());
  TapWhenShown("BackupAdClose");
  EXPECT_EQ(log.Count("paid true"), 1);
}

TEST_F(AdsTest, LevelsAreReportedAndRefusingAnalyticsStopsOnlyTheProgressionEvents) {
  Boot();
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitLoad();
  EXPECT_EQ(log.Count("progression: Complete 1 0_0"), 1);
  EXPECT_EQ(log.Count("progression: Start 2"), 1);

  int closings = 0;
  MarletPennon::ShowGDPRSettings(engine(), [&] { ++closings; });
  TapWhenShown("PrivacyAnalytics");
  Tap("PrivacySettingsClose");
  RunSeconds(1);
  EXPECT_EQ(closings, 1);
  Touch(TriggerType::Out);
  RunFrames(2);
  EXPECT_EQ(log.Count("RV Chance {\"placement\":\"skip\"}"), 1);

  Restart();
  EXPECT_EQ(log.Count("Game Started"), 3);
  // The same three as before the refusal: the first level's start and completion and the second's
  // start. The log spans the restart, so any later one would raise the count.
  EXPECT_EQ(log.Count("progression"), 3);
}

TEST_F(AdsTest, UnderGdprTheBootWaitsForThePlayersAnswerOnce) {
  LoopbackServer server({.body = R"({"is_gdpr": true, "privacy_version": "7", "country_code": "FR"})"});
  SetAsset("config/MarletSettings.json", Json::Object().Set("PrivacyServerUrl", server.url()).Dump());
  StartGame();
  TapWhenShown("ConsentAds");
  EXPECT_THAT(State().scene, IsEmpty());
  ExpectToFitEveryScreen(*this, "ConsentRequest");
  Tap("ConsentConfirm");
  ASSERT_TRUE(
      RunUntil([&] { return State().state == GameState::MainMenu && server.requests().size() == 2; }));
  // The first request fetched the privacy state and the second carries the answer. Only the ads
  // switch was tapped, so analytics goes out as false.
  EXPECT_THAT(server.requests()[1], HasSubstr(R"("consent":{"ads":true,"analytics":false})"));

  Restart();
  EXPECT_EQ(log.Count("progression"), 0);
}

TEST_F(AdsTest, SettingsOpenedDuringTheBootWaitAndThenLeadToTheConsentPlatform) {
  LoopbackServer server({.body = R"({"is_gdpr": true, "ads_enforcement": true})"});
  SetAsset("config/MarletSettings.json",
           Json::Object().Set("PrivacyServerUrl", server.url()).Set("ConsentPlatform", "Local").Dump());
  // Holding the reply keeps the boot undecided, so the settings opened meanwhile have only their
  // waiting text to show.
  server.Hold(true);
  StartGame();
  MarletPennon::ShowGDPRSettings();
  RunSeconds(0.5);
  EXPECT_THAT(WordsOn("PrivacySettings"), testing::Contains("One moment..."));
  server.Hold(false);
  TapWhenShown("ConsentAcceptAll");
  const PrivacyCore& privacy = MarletPennonCore::GetPrivacy();
  EXPECT_TRUE(privacy.HasAdsConsent() && privacy.IsAdsEnforcementEnabled());
  EXPECT_EQ(privacy.GetCmpName(), "Local");

  TapWhenShown("PrivacyManage");
  // Confirming the reopened form without touching a switch stores a refusal, although everything
  // was accepted before.
  TapWhenShown("ConsentConfirm");
  EXPECT_FALSE(privacy.HasAdsConsent());
}

TEST_F(AdsTest, DeletingDataAsksOnceMoreThenTellsTheServerTheOldIdentifierAndNeverUsesItAgain) {
  LoopbackServer server({.body = R"({"is_gdpr": false})"});
  SetAsset("config/MarletSettings.json", Json::Object().Set("PrivacyServerUrl", server.url()).Dump());
  // Returns the newest request once none is pending; the two extra frames let the game act on the
  // reply.
  const auto tapAndSend = [&](std::string_view button) {
    TapWhenShown(button);
    RunUntil([] { return Http::pendingCount() == 0; });
    RunFrames(2);
    return server.requests().back();
  };
  Boot();
  MarletPennon::ShowGDPRSettings();
  TapWhenShown("PrivacyRequestData");
  // Requesting the data puts the identifier on the clipboard. It has to be read before the
  // deletion, as the later checks compare with the old one.
  const std::string identifier = Device::clipboard();

  const size_t requestsBefore = server.requests().size();
  TapWhenShown("PrivacyDeleteData");
  RunSeconds(0.5);
  EXPECT_EQ(server.requests().size(), requestsBefore) << "one tap only asks";
  EXPECT_TRUE(MarletPennon::AnalyticsConsentGiven());
  EXPECT_THAT(tapAndSend("PrivacyConfirmDelete"),
              AllOf(HasSubstr("POST /delete_data"), HasSubstr(identifier)));
  EXPECT_FALSE(MarletPennon::AnalyticsConsentGiven());
  EXPECT_THAT(tapAndSend("PrivacyAnalytics"), AllOf(HasSubstr("POST /consent"), Not(HasSubstr(identifier))));
}

class BootServersTest : public MatchTest {
 protected:
  /// On the game's clock, which keeps to the real one while a server is being asked.
  double SecondsToBoot(const std::string& setting, const std::string& url) {
    SetAsset("config/MarletSettings.json",
             Json::Object().Set(setting, url).Set("PrivacyServerTimeoutInSeconds", 1).Dump());
    Restart();
    EXPECT_EQ(State().state, GameState::MainMenu);
    return Time::realtimeSinceStartup();
  }
};

TEST_F(BootServersTest, WithoutAServerTheKitOpensNoConnectionAndAddsNoWait) {
  StartGame();
  EXPECT_TRUE(RemoteConfigsLoader::Instance()->IsInitialized());
  RunUntil([&] { return State().state == GameState::MainMenu; });
  StartPlay();
  Touch(TriggerType::Goal);
  RunSeconds(11);
  EXPECT_EQ(Http::sentCount(), 0);
}

TEST_F(BootServersTest, ABadServerDelaysTheBootByNoMoreThanItsTimeOut) {
  constexpr double kPollingSeconds = 0.25;
  LoopbackServer hanging({});
  hanging.Hold(true);
  LoopbackServer broken({.status = 500});
  // Sixty thousand opening brackets are JSON nested far too deep to recurse into, and the next
  // server sends 1 MiB of blanks a hundred times, about 100 MiB with no value in it.
  LoopbackServer garbage({.body = std::string(60'000, '[')});
  LoopbackServer endless({.body = std::string(1 << 20, ' '), .repeats = 100});
  for (const auto& [setting, timeOut] : {std::pair("RemoteConfigUrl", 3), std::pair("PrivacyServerUrl", 1)}) {
    // The limit is relative to a boot timed on the same machine: if that took 2 seconds, a remote
    // configuration server may stretch it to 2 + 3 + 0.25 = 5.25.
    const double limit = SecondsToBoot(setting, "") + timeOut + kPollingSeconds;
    for (const std::string& url :
         {hanging.url(), LoopbackServer::RefusingUrl(), broken.url(), garbage.url(), endless.url()}) {
      EXPECT_LE(SecondsToBoot(setting, url), limit) << setting << " " << url;
    }
  }
}

TEST_F(BootServersTest, AConfigurationTooLateForOneBootSwitchesTheNext) {
  LoopbackServer slow({.body = R"({"GoalConfig": {"isEnabled": true}})"});
  slow.Hold(true);
  SecondsToBoot("RemoteConfigUrl", slow.url());
  slow.Hold(false);
  RunUntil([] { return Http::pendingCount() == 0; });
  RunFrames(2);
  EXPECT_FALSE(FeatureManager::Config().BiggerGoal);

  // A server that refuses connections can supply nothing, so the bigger goal must come from the
  // late answer kept during the run before.
  SecondsToBoot("RemoteConfigUrl", LoopbackServer::RefusingUrl());
  EXPECT_TRUE(FeatureManager::Config().BiggerGoal);
}

}  // namespace
}  // namespace toepoke

/*
 * Boots the game and reads back, as JSON, what the ad network was last told about the ads a player
 * loaded and saw; one test feeds the record of ads directly instead. Values in Prefs carry state
 * between runs, so a test stores or deletes them at the point where the code under test is to find
 * them. Restart plays the part of the next run, which must report the earlier run's list as its
 * previous one.
 */
#include "engine/platform/prefs.h"
#include "services/ad_network/qiv_sdk.h"
#include "services/ad_network/qiv_token.h"
#include "services/ads/marlet_ad_service.h"
#include "services/kit/ads/ad_info.h"
#include "services/kit/analytics/analytics_manager.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class AdNetworkTest : public MatchTest {
 protected:
  /// What the network was last told.
  static Json Parameters() { return Json::Parse(*QivSdk::LogSdkDebugInfo())["extra_parameters"]; }

  void WatchInterstitial() {
    // Ignoring the conditions skips the pacing between interstitials, which would refuse one this
    // soon after the boot.
    Resolve<MarletAdService>().ShowInterstitial("test", /*ignoreConditions=*/true);
    TapWhenShown("InterstitialClose");
    RunSeconds(1);
  }
};

TEST_F(AdNetworkTest, StartsWithThePlaceholdersAndTellsTheNextRunOfTheAdsOfThisOne) {
  Boot();
  ASSERT_TRUE(QivSdk::IsSdkInitialized());
  Json parameters = Parameters();
  EXPECT_EQ(parameters.Get<std::string>("plugin_version"), "1.0.2");
  EXPECT_EQ(parameters["prev_x_session_desc"].size(), 0);
  EXPECT_FALSE(parameters.Has("prev_session_start_date"));
  EXPECT_FALSE(parameters.Has("appstore_id"));

  WatchInterstitial();
  parameters = Parameters();
  const Json shown = parameters["last_x_session_desc"][0];
  EXPECT_EQ(shown.Get<std::string>("placement"), "fs");
  EXPECT_EQ(shown.Get<int>("is_shown"), 1);
  EXPECT_EQ(parameters.Get<int>("has_skip_prior_rv"), 1) << "an interstitial grants no reward";

  const Json loadsAndShows = parameters["last_x_session_desc"];

  Restart();
  parameters = Parameters();
  EXPECT_EQ(parameters["prev_x_session_desc"], loadsAndShows);
  EXPECT_EQ(parameters["prev_x_session_desc"][0], shown);
  // The finished run's list has moved to prev_x_session_desc, so this one starts over instead of
  // growing.
  EXPECT_EQ(parameters["last_x_session_desc"].size(), 2) << "the two ads loaded at the start";
  EXPECT_TRUE(parameters.Has("prev_session_start_date"));
}

TEST_F(AdNetworkTest, OnlyAStoredOneSwitchesADeveloperSwitchOn) {
  // Two is stored yet test_mode stays false, while the one below turns verbose_logging on: the
  // switches compare with one and do not take any non-zero value for on.
  Prefs::SetInt("qiv_test_ads_enabled", 2);
  Prefs::SetInt("qiv_debug_mode_enabled", 1);
  Boot();
  const Json state = Json::Parse(*QivSdk::LogSdkDebugInfo());
  EXPECT_FALSE(state.Get<bool>("test_mode"));
  EXPECT_TRUE(state.Get<bool>("verbose_logging"));
  EXPECT_EQ(state.Get<std::string>("diagnostic_sampling_percentage"), "100");
  EXPECT_EQ(state.Get<std::string>("ads_enforcement"), "false");
}

AdEventAnalyticsInfo Ad(const std::string& id, std::optional<double> cpm = {}) {
  AdEventAnalyticsInfo info;
  info.adInfo.Id = id;
  info.adInfo.AdNetworkName = "net";
  info.adInfo.Revenue = cpm;
  return info;
}

TEST_F(AdNetworkTest, KeepsTheLastTwentyOfARunAndTheFirstTwentyEverAndMergesLaterNews) {
  Boot();
  // The boot has loaded ads of its own; without this they would hold the first places and ad0
  // would not be entry 0 below.
  Prefs::DeleteKey("first_ad_sessions_key");
  QivTokenAdsInfo ads;
  for (int i = 0; i < 21; ++i) {
    const AdEventAnalyticsInfo info = Ad("ad" + std::to_string(i), 0.5);
    ads.UpdateAdLoadedInfo("fs", &info);
  }
  const AdEventAnalyticsInfo elsewhere = Ad("elsewhere");
  ads.UpdateAdLoadedInfo("banner", &elsewhere);
  ads.UpdateAdLoadedInfo("fs", nullptr);
  ads.UpdateLoadRequestInfo("fs", nullptr);
  EXPECT_EQ(ads.AdLoadedIndex.FsIndex, 22);
  const Json active = ads.ActiveSessionAds();
  ASSERT_EQ(active.size(), 20);
  EXPECT_EQ(ads.FirstSessionsAds().size(), 20);

  AdClosedEventAnalyticsInfo close;
  // By now ad0 has dropped out of the last twenty but still leads the first twenty. The close
  // carries no revenue, so the 0.5 of the load must survive the merge.
  close.adInfo = Ad("ad0").adInfo;
  close.completed = true;
  ads.UpdateAdCloseInfo("rv", &close);
  ads.UpdateAdCloseInfo("rv", nullptr);
  const Json first = ads.FirstSessionsAds()[0];
  EXPECT_EQ(first.Get<double>("cpm"), 0.5) << "the load's price stays";
  EXPECT_EQ(first.Get<int>("is_shown"), 1);
  EXPECT_EQ(ads.HaSkippedRv(), 0);
}

TEST_F(AdNetworkTest, ADamagedRevenueIsLoggedAndStartsAgainFromNothing) {
  Prefs::SetString("total_ads_revenue_key", "{not json");
  Boot();
  EXPECT_EQ(log.Count("QivTokenHelper GetAdsRevenue error"), 1);
  EXPECT_EQ(Parameters()["rev_gen_since_install"].Get<double>("fs"), 0);
}

}  // namespace
}  // namespace toepoke

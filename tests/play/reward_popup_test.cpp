/*
 * Plays interstitial ads in the booted game and checks when closing one brings up a reward popup,
 * and what the log says was given. The remote config is set before Boot or Restart, so that the
 * start sees it, and the log level is lowered to Debug because the payouts are checked by counting
 * log lines. The last test boots nothing and asks a bare config object how its schedule text is
 * read.
 */
#include "engine/platform/prefs.h"
#include "services/ads/marlet_ad_service.h"
#include "services/kit/marlet_log.h"
#include "services/kit/rewarded_interstitial.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

class RewardPopupTest : public MatchTest {
 protected:
  void WatchInterstitial() {
    Resolve<MarletAdService>().ShowInterstitial("test", /*ignoreConditions=*/true);
    TapWhenShown("InterstitialClose");
    RunSeconds(1);
  }
  bool IsPopupUp() const { return CanTap("RewardPopupClaim"); }
};

TEST_F(RewardPopupTest, EverySecondClosedInterstitialOffersARewardThatTheStockCallbacksOnlyLog) {
  SetRemoteConfig(R"({"RewardedInterstitial": {"frequency": 2, "absoluteRewardSoftCurrency": 50}})");
  MarletLog::SetLogLevel(LogLevel::Debug);
  Boot();
  // With a frequency of 2 the first close shows nothing and the second opens the popup; after the
  // claim, closes three and four bring the next one.
  WatchInterstitial();
  EXPECT_FALSE(IsPopupUp());
  WatchInterstitial();
  ASSERT_TRUE(IsPopupUp());
  ExpectToFitEveryScreen(*this, "Card");
  Tap("RewardPopupClaim");
  RunFrames();
  EXPECT_FALSE(IsPopupUp());
  EXPECT_EQ(log.Count("AddSoftCurrency: 50"), 1);
  WatchInterstitial();
  WatchInterstitial();
  EXPECT_TRUE(IsPopupUp());
  EXPECT_EQ(Prefs::GetInt("TotalPopupShownCount"), 2);
}

TEST_F(RewardPopupTest, ABypassOfZeroGivesWithoutAPopupAndAFrequencyOfZeroRemovesTheManager) {
  SetRemoteConfig(R"({"RewardedInterstitial": {"frequency": 1, "bypassAfterPopUpCount": 0,
                                               "rewardSchedule": "relative hard", "relativeRewardHardCurrency": 50}})");
  MarletLog::SetLogLevel(LogLevel::Debug);
  Boot();
  WatchInterstitial();
  EXPECT_FALSE(IsPopupUp());
  EXPECT_EQ(log.Count("AddHardCurrency: 50"), 1) << "half of the stock balance of 100";

  SetRemoteConfig("{}");
  Restart();
  EXPECT_FALSE(RewardedInterstitialManager::Instance());
  // The first start ran with a frequency of 1, so this one line comes from the restart.
  EXPECT_EQ(log.Count("Frequency is 0, RFS will be disabled."), 1);
}

TEST(RewardScheduleTest, EntriesNameTheirTypeAndCurrencyWithAbsoluteSoftByDefault) {
  RewardedInterstitial config;
  config.rewardSchedule = "Absolute Soft,RELATIVE hard, other";
  // Letter case and blanks after a comma make no difference. The third entry names no known type
  // and counts as absolute; index 5, past the three entries, gives soft.
  EXPECT_EQ(config.GetCurrentRewardType(0), InterstitialRewardType::Absolute);
  EXPECT_EQ(config.GetCurrentCurrencyType(1), InterstitialCurrencyType::Hard);
  EXPECT_EQ(config.GetCurrentRewardType(1), InterstitialRewardType::Relative);
  EXPECT_EQ(config.GetCurrentRewardType(2), InterstitialRewardType::Absolute);
  EXPECT_EQ(config.GetCurrentCurrencyType(5), InterstitialCurrencyType::Soft);
  EXPECT_EQ(RewardedInterstitial().GetCurrentCurrencyType(3), InterstitialCurrencyType::Soft);
}

}  // namespace
}  // namespace toepoke

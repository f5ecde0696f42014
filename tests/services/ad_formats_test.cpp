#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "services/ad_network/qiv_sdk.h"
#include "services/kit/ads/ads_manager.h"
#include "services/kit/ads/mediation_kit_adapter.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using enum AdConditionState;

/// A mediation that does only what the test tells it to.
class ScriptedMediation : public IMediationAdapter {
 public:
  // Kept until the test calls it, so that things can happen before initialisation is over. It is
  // empty until Initialize has run, and calling it then would throw.
  std::function<void()> finishInitializing;
  std::vector<std::string> placements;
  // The answer of Show for everything but banners; false plays a network that turns the request
  // down at once.
  bool accepts = true;
  bool isBannerShown = false;
  bool isMuted = false;
  std::string bannerUnit;
  std::vector<AdFormat> loads;
  std::map<AdFormat, MarletAdInfo> ads;

  void Initialize(const AdsKeys& keys, bool, bool, std::function<void()> onInitialized) override {
    bannerUnit = keys.AdUnits.banner;
    finishInitializing = onInitialized;
  }
  void Load(AdFormat format) override {
    loads.push_back(format);
    // Only the start is announced. Whether the load succeeds is for the test to say, through
    // loaded or loadFailed.
    callbacks(format).loading.Invoke();
  }
  void SetMuted(bool muted) override { isMuted = muted; }
  bool IsReady(AdFormat) const override { return true; }
  bool Show(AdFormat format, const std::string& placement) override {
    if (format == AdFormat::Banner) return isBannerShown = true;
    // Noted before the answer, so a request that is turned down is listed too. Banners are not
    // listed.
    placements.push_back(placement);
    return accepts;
  }
  void HideBanner() override { isBannerShown = false; }
  MarletAdInfo AdInfo(AdFormat format) const override {
    return ads.contains(format) ? ads.at(format) : MarletAdInfo();
  }
};

class AdFormatsTest : public EngineTest {
 protected:
  // The manager owns the adapter; the reference stays good for as long as the manager keeps it.
  static ScriptedMediation& InstallMediation() {
    auto owned = std::make_unique<ScriptedMediation>();
    ScriptedMediation& mediation = *owned;
    AdsManager::Instance().SetMediationAdapter(std::move(owned));
    return mediation;
  }

  // The order matters: spawning the behaviour makes the kit call Initialize, which supplies the
  // callback for the next line. Of the formats, only the interstitial and the video are loaded
  // here, so a test that wants another must load it itself.
  void StartKit() {
    Spawn<MarletPennonBehaviour>();
    mediation.finishInitializing();
    interstitial.loaded.Invoke();
    video.loaded.Invoke();
  }
  void ShowInterstitial() { MarletPennon::ShowInterstitial(*engine, record, false, "here"); }
  void ShowVideo() { MarletPennon::ShowRewardedVideo(*engine, record, "prize"); }

  // Must be declared before the two references below, which are initialised from it in the order
  // of declaration.
  ScriptedMediation& mediation = InstallMediation();
  AdCallbacks& interstitial = mediation.callbacks(AdFormat::Interstitial);
  AdCallbacks& video = mediation.callbacks(AdFormat::RewardedVideo);
  std::vector<bool> outcomes;
  std::function<void(bool)> record = [this](bool outcome) { outcomes.push_back(outcome); };
};

TEST_F(AdFormatsTest, AFailedInterstitialEndsAndCallsBackFalseOnce) {
  StartKit();
  ShowInterstitial();
  EXPECT_TRUE(AdsManager::Interstitial().IsShowing());
  interstitial.showFailed.Invoke({1, "broken", 2, "network"});
  // The network closes the ad after the failure as well, and this must not bring a second
  // callback.
  interstitial.dismissed.Invoke();
  EXPECT_FALSE(AdsManager::Interstitial().IsShowing());
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_EQ(log.Count("\"ad_network_error_message\":\"network\""), 1);

  interstitial.loaded.Invoke();
  // Now Show itself returns false, and the caller must hear of it although no event ever comes.
  mediation.accepts = false;
  ShowInterstitial();
  EXPECT_FALSE(AdsManager::Interstitial().IsShowing());
  EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(AdFormatsTest, ARequestDuringAnAdIsRefusedWithoutLosingTheFirst) {
  StartKit();
  ShowVideo();
  ShowVideo();
  ShowInterstitial();
  video.rewarded.Invoke();
  video.dismissed.Invoke();
  video.dismissed.Invoke();
  // The two refusals come first because they are answered on the spot; the first video's true
  // waits for its dismissal, and the second dismissal adds nothing. The single placement shows
  // that the refused requests never reached the network.
  EXPECT_THAT(outcomes, ElementsAre(false, false, true));
  EXPECT_THAT(mediation.placements, ElementsAre("prize"));
}

TEST_F(AdFormatsTest, ABannerHiddenBeforeInitialisationStaysHiddenAndCanBeShownAgain) {
  MarletPennon::ShowBanner();
  // Hiding has to cancel the request that is waiting for initialisation, not just take down a
  // banner that is already up.
  MarletPennon::HideBanner();
  StartKit();
  EXPECT_FALSE(mediation.isBannerShown);
  EXPECT_TRUE(MarletPennon::IsBannerAvailable());

  for (int i = 0; i < 2; ++i) {
    MarletPennon::ShowBanner();
    EXPECT_TRUE(mediation.isBannerShown);
    MarletPennon::HideBanner();
    EXPECT_FALSE(mediation.isBannerShown);
  }
}

TEST_F(AdFormatsTest, ABannerAskedForBeforeInitialisationAppearsAfterIt) {
  MarletPennon::ShowBanner();
  StartKit();
  EXPECT_TRUE(mediation.isBannerShown);
}

TEST_F(AdFormatsTest, EverySecondInterstitialComesAsAPairUnlessTheSecondIsLate) {
  WriteDataFile("remote_config.json",
                R"({"TwoAdsInARow": {"fsIsEnabled": true, "fsFrequency": 2, "timeOut": 1}})");
  StartKit();
  // The second ad of a pair can only follow once it has loaded; the frames give the kit time to
  // show it.
  const auto closeAndLoad = [this] {
    interstitial.dismissed.Invoke();
    interstitial.loaded.Invoke();
    RunFrames(2);
  };
  for (int i = 0; i < 2; ++i) {
    ShowInterstitial();
    closeAndLoad();
  }
  // The first interstitial is a single and calls back when it closes. The second is due for a
  // pair, so its closing brings up another ad and its callback is held back: three placements but
  // one outcome so far.
  EXPECT_THAT(mediation.placements, ElementsAre("here", "here", "two_ads_in_a_row"));
  EXPECT_THAT(outcomes, ElementsAre(true));
  closeAndLoad();
  EXPECT_THAT(outcomes, ElementsAre(true, true));

  // The third is a single again and the fourth is due for a pair, but this time nothing loads.
  // After 1.1 s the timeout of 1 s has passed, and the caller gets its true without a second ad.
  ShowInterstitial();
  closeAndLoad();
  ShowInterstitial();
  interstitial.dismissed.Invoke();
  RunSeconds(1.1);
  EXPECT_EQ(log.Count("Second FS loading timeout"), 1);
  EXPECT_THAT(outcomes, ElementsAre(true, true, true, true));
}

TEST_F(AdFormatsTest, ARewardedInterstitialStandsInForAVideoThatFailedToLoad) {
  OverrideAsset("config/MarletSettings.json", R"({"EnableReplaceRewardedIfNotLoaded": true})");
  StartKit();
  std::vector<bool> availability;
  MarletPennon::SubscribeOnRewardedVideoLoaded(*engine,
                                               [&](bool available) { availability.push_back(available); });
  AdCallbacks& standIn = mediation.callbacks(AdFormat::RewardedInterstitial);
  video.loadFailed.Invoke({});
  standIn.loaded.Invoke();
  ShowVideo();
  standIn.rewarded.Invoke();
  standIn.dismissed.Invoke();
  EXPECT_THAT(availability, ElementsAre(true, false, true, false));
  EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(AdFormatsTest, TheBetterPaidOfTheTwoRewardedFormatsIsShown) {
  OverrideAsset("config/MarletSettings.json", R"({"EnableReplaceRewardedOnCpm": true})");
  StartKit();
  mediation.callbacks(AdFormat::RewardedInterstitial).loaded.Invoke();
  // The video stays at 2 while the other format is worth 1 and then 3, so the choice must change
  // between the rounds.
  mediation.ads[AdFormat::RewardedVideo].Revenue = 2;
  for (const double revenue : {1, 3}) {
    mediation.ads[AdFormat::RewardedInterstitial].Revenue = revenue;
    ShowVideo();
    EXPECT_EQ(AdsManager::RewardedVideo().IsShowing(), revenue < 2);
    EXPECT_EQ(AdsManager::RewardedInterstitialVideo().IsShowing(), revenue > 2);
    // Closes the video of the first round and loads a new one, so that both formats are there to
    // choose from in the second.
    video.dismissed.Invoke();
    video.loaded.Invoke();
  }
}

TEST_F(AdFormatsTest, OnlyAWatchedVideoBringsASecondAndClosingThatKeepsTheReward) {
  WriteDataFile("remote_config.json", R"({"TwoAdsInARow": {"rvIsEnabled": true, "rvFrequency": 1}})");
  StartKit();
  // With a frequency of 1 each watched video is due a second one. The round without a reward ends
  // in false and brings none.
  for (const bool isWatched : {false, true}) {
    ShowVideo();
    if (isWatched) video.rewarded.Invoke();
    video.dismissed.Invoke();
    video.loaded.Invoke();
    RunFrames(2);
  }
  // Closes the second ad without a reward of its own; the true comes from the first, whose
  // callback was held back until now.
  video.dismissed.Invoke();
  EXPECT_THAT(mediation.placements, ElementsAre("prize", "prize", "two_ads_in_a_row"));
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(AdFormatsTest, DisabledFormatsLeaveTheScreenAndRefuseUntilTheyAreStartedAgain) {
  StartKit();
  MarletPennon::ShowBanner();
  MarletPennon::SubscribeOnRewardedVideoLoaded(*engine, record);
  AdsManager::Banner().Disable();
  AdsManager::Interstitial().Disable();
  AdsManager::RewardedVideo().Disable();
  // The subscriber hears true at once and false when the video is disabled. The exchange empties
  // the list, and unsubscribing keeps later news of availability out of the outcomes checked
  // below.
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(true, false));
  MarletPennon::UnSubscribeOnRewardedVideoLoaded(*engine);

  MarletPennon::ShowBanner();
  ShowInterstitial();
  ShowVideo();
  EXPECT_FALSE(mediation.isBannerShown || MarletPennon::IsBannerAvailable());
  EXPECT_THAT(outcomes, ElementsAre(false, false));

  AdsManager::RewardedVideo().Enable();
  // Enabling is followed by a fresh start with the adapter and a new load before the video is
  // asked for. The one placement in the end belongs to this request, as the refused one left none.
  AdsManager::RewardedVideo().Initialize(mediation);
  video.loaded.Invoke();
  ShowVideo();
  EXPECT_THAT(mediation.placements, ElementsAre("prize"));
}

TEST_F(AdFormatsTest, TheSessionPicksTheAdUnitsAndTheyPickTheFormatsThatLoad) {
  OverrideAsset("config/MarletSettings.json", R"({"Ads": {"sessionCountThreshold": 5,
      "primaryAdUnits": {"banner": "new"}, "secondaryAdUnits": {"banner": "old", "mrec": "square"}}})");
  // A stored count equal to the threshold already selects the secondary units. Only that set names
  // an mrec, which is why Mrec is among the loads.
  Prefs::SetInt("MARLET_ANALYTICS_SESSION_COUNT", 5);
  // Muting comes before the kit starts and must still hold afterwards.
  AdsManager::Instance().SetMuted(true);
  StartKit();
  using enum AdFormat;
  EXPECT_EQ(mediation.bannerUnit, "old");
  EXPECT_THAT(mediation.loads, ElementsAre(Banner, Interstitial, RewardedVideo, Mrec));
  EXPECT_TRUE(mediation.isMuted);
}

TEST_F(AdFormatsTest, AVideoIsReportedFromItsButtonToItsEnd) {
  StartKit();
  MarletPennon::OnRewardedVideoButtonShown("prize");
  ShowVideo();
  // The order in which a network reports a video that is clicked and watched to the end.
  for (const Event<>* event : {&video.impression, &video.clicked, &video.rewarded, &video.dismissed})
    event->Invoke();
  for (const char* text : {R"("ad_count":0,"available":true)", "rv_shown", "ad_revenue", "rv_click",
                           R"("ad_count":1,"completed":true,"watched_count":1)"}) {
    // Exactly once each: ad_count is 0 when the button is shown and 1 when the video has ended.
    EXPECT_EQ(log.Count(text), 1) << text;
  }
}

using AdPacingTest = EngineTest;

TEST_F(AdPacingTest, ASessionsFirstInterstitialHasItsOwnDelayAndKeepsClearOfAnAppOpenAd) {
  // This object is dropped at once, but what it noted outlives it. The next one therefore knows
  // that an interstitial has been shown before and applies the session's 2 s instead of the 100 s.
  AdDisplayConditions({}).InterstitialDisplayed(true);
  AdDisplayConditions conditions({.delayInSecondsBeforeFirstInterstitialAd = 100,
                                  .delayInSecondsBeforeSessionFirstInterstitial = 2,
                                  .delayInSecondsBetweenAppOpenAdAndInterstitial = 1},
                                 {.appOpenAdEnabled = true});
  conditions.AppOpenDisplayed();
  // Checked at about 0, 1.1 and 2.2 s: the app open ad still blocks, then its 1 s is over but the
  // session's 2 s are not, then both have passed.
  for (const AdConditionState state :
       {AppOpenWasPlayedRecently, FirstInterstitialTooEarly, FirstInterstitialReadyToShow}) {
    EXPECT_EQ(conditions.GetCurrentInterstitialConditionState(), state);
    RunSeconds(1.1);
  }
}

TEST_F(AdPacingTest, InterstitialsWaitForTimeOrGamesAndKeepClearOfVideos) {
  AdDisplayConditions conditions({30, -1, 45, 3});
  // Moves the clock and runs a frame before asking, so that the engine's time has caught up with
  // it.
  const auto after = [&](double seconds) {
    clock.Advance(seconds);
    engine->RunFrame();
    return conditions.GetCurrentInterstitialConditionState();
  };
  EXPECT_EQ(after(29), FirstInterstitialTooEarly);
  EXPECT_EQ(after(1), FirstInterstitialReadyToShow);
  conditions.InterstitialDisplayed(true);
  EXPECT_EQ(after(44), InterstitialTooEarlyAndNotEnoughGamesPlayed);
  EXPECT_EQ(after(1), InterstitialReadyToShow);

  conditions.InterstitialDisplayed(true);
  // Asked with 0, 1 and 2 games played, which is one short each time; the third game is counted
  // after the last of these checks.
  for (int games = 0; games < 3; ++games) {
    EXPECT_EQ(after(1), InterstitialTooEarlyAndNotEnoughGamesPlayed);
    conditions.IncrementGamesPlayed();
  }
  conditions.RewardedVideoDisplayed(true);
  // The video blocks even though enough games have been played, until 5 s have passed since it.
  // Only 8 s have then gone by since the interstitial, far from 45, so it is the games that allow
  // the next one.
  EXPECT_EQ(after(4), RewardedVideoWasPlayedRecently);
  EXPECT_EQ(after(1), EnoughGamesWerePlayed);
}

TEST_F(AdPacingTest, TheCumulativeDelayAddsUpOverRuns) {
  const InterstitialPacing pacing{.cumulativeDelayInSecondsBeforeFirstInterstitialAd = 100};
  TemporaryFolder folder;
  for (const bool isDue : {false, true}) {
    RestartEngine(folder.path());
    AdDisplayConditions conditions(pacing);
    clock.Advance(60);
    // The first run reaches 60 s of the 100 and is not due; the second adds its own 60 to make 120
    // and is.
    EXPECT_EQ(conditions.AreInterstitialConditionsMet(), isDue);
    // Losing the focus comes last in each run, when its 60 s are on the clock, so that they can be
    // carried into the next.
    conditions.OnApplicationFocus(false);
  }
  // Moves the engine off the temporary folder before that is deleted at the end of the test.
  RestartEngine();
}

using MediationKitTest = EngineTest;

TEST_F(MediationKitTest, TheOutsideKitsHearOfConsentBeforeTheyStartAndLoadsBackOff) {
  // Set, like the listener below, before the adapter starts, so that the lines whose order is
  // compared are caught.
  MarletLog::SetLogLevel(LogLevel::Debug);
  std::vector<std::string> lines;
  MarletLog::logReceived().Add(*engine, [&](LogLevel, const std::string& line) { lines.push_back(line); });
  const auto position = [&](const std::string& line) {
    return std::ranges::find(lines, "MarletPennon/ADS/" + line);
  };

  AdsKeys keys;
  keys.AdUnits.interstitial = "unit";
  keys.mediationKey = "secret";
  MediationKitAdapter adapter(OutsideAdKits::StandIns(), "secret");
  int completions = 0;
  adapter.Initialize(keys, /*consent=*/false, /*isCcpaApplicable=*/true, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  const Json network = Json::Parse(*QivSdk::LogSdkDebugInfo());
  EXPECT_TRUE(network.Get<bool>("do_not_sell") && network.Get<std::string>("ads_enforcement") == "false");
  EXPECT_TRUE(QivSdk::IsSdkInitialized());
  EXPECT_LT(position("SocialNetworkAdapter: consent=false"), position("Mediation: initialize [unit]"));
  EXPECT_LT(position("Mediation: initialize [unit]"), position("AdQuality: watching"));
  // The key is handed over both in the keys and to the constructor, and must not show up in the
  // log even at debug level.
  EXPECT_EQ(log.Count("secret"), 0);

  std::vector<int> loadTimes;
  adapter.callbacks(AdFormat::Interstitial).loading.Add(adapter, [&] {
    loadTimes.push_back(RoundToInt(Time::time()));
  });
  adapter.Load(AdFormat::Interstitial);
  RunSeconds(15);
  // The waits between tries double, 2, 4 and 8 s, which puts the loads at 0, 2, 6 and 14. The run
  // of 15 s ends before another is due.
  EXPECT_THAT(loadTimes, ElementsAre(0, 2, 6, 14));
}

TEST_F(MediationKitTest, TheKitsAdsAndEventsPassThroughTheAdapter) {
  OutsideAdKits kits = OutsideAdKits::StandIns();
  kits.ads = std::make_unique<ScriptedMediation>();
  // Taken before the kits are moved into the adapter; moving a unique_ptr leaves the object where
  // it is, so the reference stays good.
  auto& source = static_cast<ScriptedMediation&>(*kits.ads);
  source.ads[AdFormat::RewardedVideo].JsonRepresentation =
      R"({"waterfallName": "main", "waterfallTestName": 7})";
  AdsManager::Instance().SetMediationAdapter(std::make_unique<MediationKitAdapter>(std::move(kits), ""));
  OverrideAsset("config/MarletSettings.json", R"({"Ads": {"primaryAdUnits": {"rewardedVideo": "unit"}}})");
  Spawn<MarletPennonBehaviour>();

  AdCallbacks& video = source.callbacks(AdFormat::RewardedVideo);
  video.loaded.Invoke();
  // The name is only in the JSON of the source's ad info, so it must have been read out of there
  // on the way.
  EXPECT_EQ(AdsManager::RewardedVideo().adInfo().WaterfallName, "main");
  bool isPaid = false;
  MarletPennon::ShowRewardedVideo(*engine, [&](bool paid) { isPaid = paid; });
  video.rewarded.Invoke();
  video.dismissed.Invoke();
  EXPECT_TRUE(isPaid);
}

TEST_F(MediationKitTest, WithoutAdUnitsTheKitStillFinishesButShowsNothing) {
  OverrideAsset("config/MarletSettings.json", R"({"Ads": {"enableFakeAds": false}})");
  Spawn<MarletPennonBehaviour>();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("No AdUnits found for this platform.")));
  // Initialisation must count as finished despite the error, so that whatever waits for it can go
  // on.
  EXPECT_TRUE(MarletPennonBehaviour::initFinished());
  EXPECT_FALSE(MarletPennon::IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace toepoke

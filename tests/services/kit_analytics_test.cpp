/*
 * Runs the kit's analytics in a test engine whose clock can be moved, and checks what reaches the
 * log, the preferences and the storage helper. A test usually calls Launch, which restarts the
 * engine on the fixture's folder and spawns the behaviour that starts the kit, then makes static
 * calls and counts matching log lines. Stored counts and play times pass from one Launch to the
 * next through that folder, and the log's counts cover the whole test, not just the last launch.
 */
#include <thread>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_session.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KitTest : public EngineTest {
 protected:
  // The engine has to go first: _folder is destroyed right after this body and the base class only
  // later, so the engine would otherwise outlive the folder it runs on.
  ~KitTest() override { engine.reset(); }

  void Launch() {
    RestartEngine(_folder.path());
    Spawn<MarletPennonBehaviour>();
  }
  static const AnalyticsSessionManager& sessions() { return AnalyticsSessionManager::Instance(); }

 private:
  TemporaryFolder _folder;
};

TEST_F(KitTest, StartsOnceAndTellsEarlyAndLateSubscribersOnce) {
  int calls = 0;
  const auto count = [&](const MarletPennonInitCallbackResult& result) {
    // Adds 1 only when consent was granted, so the counts below also prove that the result carries
    // it.
    calls += result.AnalyticsConsentGranted;
  };
  MarletPennon::SubscribeOnInitFinishedEvent(*engine, count);
  const Object leaver;
  MarletPennon::SubscribeOnInitFinishedEvent(leaver, count);
  MarletPennon::UnSubscribeOnInitFinishedEvent(leaver);
  MarletPennon::TrackCustomEvent("unheard");
  MarletPennon::OnGameStarted();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("OnGameStarted is called too early")));

  Spawn<MarletPennonBehaviour>();
  EXPECT_EQ(calls, 1);
  // The second behaviour must neither start the kit again nor stay. Two frames later one is left,
  // and calls goes from 1 to 2 only through the late subscription, which is answered at once.
  Spawn<MarletPennonBehaviour>();
  RunFrames(2);
  EXPECT_EQ(FindObjectsOfType<MarletPennonBehaviour>().size(), 1u);
  MarletPennon::SubscribeOnInitFinishedEvent(*engine, count);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(log.Count("unheard"), 0);
}

TEST_F(KitTest, ACustomEventIsOneLineOfEachBackEndThatItNames) {
  Launch();
  MarletPennon::TrackCustomEvent("Plain", Json::Object().Set("level", 3));
  MarletPennon::TrackCustomEvent("Picked", {}, "",
                                 {AnalyticsProvider::AppAnalytics, AnalyticsProvider::Attribution});
  EXPECT_EQ(log.Count("Plain"), 1);
  EXPECT_EQ(log.Count("analytics: Plain {\"level\":3}"), 1);
  EXPECT_EQ(log.Count("Picked"), 2);
  EXPECT_EQ(log.Count("analytics: Picked"), 0);
}

TEST_F(KitTest, CountsGamesLaunchesDaysAndPlayTimeAcrossRuns) {
  Launch();
  MarletPennon::OnGameStarted();
  MarletPennon::OnGameFinished(true, 10);
  // Finishing counts a game, not starting: one start and two finishes give 2 games, 1 success and
  // a best score of 10.
  MarletPennon::OnGameFinished(false, 5);
  RunSeconds(12.5);
  Launch();
  EXPECT_EQ(sessions().playtimes().back().timePlayedInSeconds, 12);
  clock.Advance(2 * 86'400);
  Launch();

  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  EXPECT_EQ(storage.GetGameCount(), 2);
  EXPECT_EQ(storage.GetSuccessfulGameCount(), 1);
  EXPECT_EQ(storage.GetGameHighestScore(), 10);
  EXPECT_EQ(storage.GetDaysSinceInstall(), 2);
  EXPECT_EQ(storage.GetActivityDays(), 2);
  EXPECT_EQ(sessions().playtimes().size(), 2u);
  // The sessions start before the launch is counted: the first one takes the launches before it.
  EXPECT_EQ(storage.GetAppLaunchCount(), 3);
  // Two launches had been counted when the third run began its session, hence 2 and not 3.
  EXPECT_EQ(sessions().SessionInfo().count, 2);
  EXPECT_EQ(log.Count("app_install"), 1);
}

TEST_F(KitTest, EachGameIsANewRoundWithNoVideosUsed) {
  Launch();
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  MarletPennon::OnGameStarted();
  const std::string round = storage.GetGameRoundId();
  storage.IncreaseRvUsed();
  MarletPennon::OnGameStarted();
  EXPECT_NE(storage.GetGameRoundId(), round);
  EXPECT_EQ(storage.GetRvUsed(), 0);
  EXPECT_EQ(storage.GetCurrentLevel(), "game");
}

TEST_F(KitTest, ASessionEndsAfterFiveMinutesWithoutAnEvent) {
  Launch();
  const std::string first = sessions().SessionInfo().id;
  // The first two pauses add up to 598 seconds and the session still lives, so the limit runs from
  // the last event and not from the session's start. The id is read before each pause, which makes
  // it a check on the event before.
  for (const double pause : {299, 299, 301}) {
    EXPECT_EQ(sessions().SessionInfo().id, first);
    clock.Advance(pause);
    MarletAnalyticsWrapper::TrackEvent(QelEventName::funnel, R"({"step": 1})");
  }
  EXPECT_NE(sessions().SessionInfo().id, first);
  EXPECT_EQ(sessions().SessionInfo().count, 1);
  EXPECT_EQ(log.Count("analytics: funnel {\"step\":1}"), 3);
}

TEST_F(KitTest, MalformedPlayTimesReadAsNone) {
  // Broken text, valid JSON of the wrong shape, an unreadable date, and a date in 2099 with the
  // largest int of seconds: each must leave one fresh entry of 0 seconds.
  for (const char* text : {"", "null", "{", "{}", "[1]", R"([{"date": "soon", "timePlayedInSeconds": 4}])",
                           R"([{"date": "2099-01-01T00:00:00.000Z", "timePlayedInSeconds": 2147483647}])"}) {
    RestartEngine();
    Prefs::SetString("MARLET_ANALYTICS_PLAYTIME", text);
    Spawn<MarletPennonBehaviour>();
    ASSERT_EQ(sessions().playtimes().size(), 1u) << text;
    EXPECT_EQ(sessions().playtimes()[0].timePlayedInSeconds, 0);
  }
}

TEST_F(KitTest, AConversionIsReportedAtItsCountUntilItExpires) {
  OverrideAsset("config/MarletSettings.json",
                R"({"UseConversionEvents": true, "ConversionDaysUntilExpiration": 1,
      "ConversionEvents": ["FS/2/two", "RV/1/video", "FS/3/three", "FS/x/odd", "junk"]})");
  Spawn<MarletPennonBehaviour>();
  AdClosedEventAnalyticsInfo ad;
  // The ads close at 0, 60,000 and 120,000 seconds. Count 2 falls within the one day of 86,400
  // seconds and reports two; count 3 comes after it, so three stays silent. RV/1 does not match an
  // interstitial, and the two malformed entries are passed over.
  for (ad.watchedCount = 1; ad.watchedCount <= 3; ++ad.watchedCount) {
    AnalyticsManager::Instance().AdEvents(AdFormat::Interstitial).dismissed.Invoke(ad);
    clock.Advance(60'000);
  }
  EXPECT_EQ(log.Count("conversion"), 1);
  EXPECT_EQ(log.Count("\"token\":\"two\""), 1);
}

TEST_F(KitTest, ActionsOfOtherThreadsRunInOrderInTheNextFrame) {
  Launch();
  std::vector<int> order;
  // The join makes sure that both actions are queued before the main thread's own action, which
  // still runs first because it does not wait for a frame. The number is captured by value, as the
  // loop variable is gone by the time the action runs.
  std::thread([&] {
    for (const int number : {1, 2}) {
      MainThreadExecutor::Execute([&order, number] { order.push_back(number); });
    }
  }).join();
  MainThreadExecutor::Execute([&] { order.push_back(0); });
  EXPECT_THAT(order, ElementsAre(0));
  RunFrames();
  EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST_F(KitTest, ACrashReportNamesTheLevelAndIsDroppedBeforeTheKitStarts) {
  QelCustomLog::ReportException(std::runtime_error("early"));
  Launch();
  GameStartedParameters game;
  game.level = "7";
  MarletPennon::OnGameStarted(game);
  QelCustomLog::ReportException(std::runtime_error("offside"));
  EXPECT_EQ(log.Count("crash report"), 1);
  // The custom delimiter is needed because the text contains a closing bracket followed by a
  // quote, which would end a plain raw string.
  EXPECT_EQ(log.Count(R"json(crash report: offside {"level":"7 (started)"})json"), 1);
}

TEST_F(KitTest, OtherReportsReachTheBackEnds) {
  EXPECT_TRUE(AnalyticsManager::GetAttributionData().IsNull());
  Launch();
  MarletPennon::OnGamePauseButtonClicked(true);
  MarletPennon::OnItemTransaction({"coin", -5, "shop"});
  EXPECT_EQ(log.Count(R"(game_pause_button {"paused":true})"), 1);
  EXPECT_EQ(log.Count(R"(item_transaction {"item":"coin","amount":-5)"), 1);
  EXPECT_EQ(AnalyticsManager::GetAttributionData().Get<std::string>("network"), "Organic");
}

TEST_F(KitTest, TheLaunchIsTimedWithoutItsPauses) {
  Spawn<MarletPennonBehaviour>();
  // 1 second runs, 60 are spent paused, then 0.5 runs, which makes 1500 ms. The second call, half
  // a second later, would give 2000 but is not reported.
  for (const bool isPaused : {true, false}) {
    clock.Advance(isPaused ? 1 : 60);
    engine->Pause(isPaused);
  }
  clock.Advance(0.5);
  AnalyticsManager::TrackGameInteractable();
  clock.Advance(0.5);
  AnalyticsManager::TrackGameInteractable();
  EXPECT_EQ(log.Count(R"("game_interactable","duration":1500})"), 1);
  EXPECT_EQ(log.Count("game_interactable"), 1);
}

TEST_F(KitTest, TheTrackingDialogueHasTimesOnlyOnceItIsShown) {
  LoadingTimerManager timers({.activityStart = 5, .applicationStart = 9});
  EXPECT_EQ(timers.engineStartUp.start(), 5);
  EXPECT_EQ(timers.GetAttDisplayingTimeDuration(), -1);
  EXPECT_FALSE(timers.GetAttDisplayingTimeStartTimestamp());
  timers.att.emplace();
  clock.Advance(2);
  timers.att->Stop();
  EXPECT_EQ(timers.GetAttDisplayingTimeEndTimestamp(), *timers.GetAttDisplayingTimeStartTimestamp() + 2000);
}

TEST_F(KitTest, TheModuleFilterSilencesOnlyDebugLines) {
  using enum MarletLog::Module;
  MarletLog::LogDebug(ADS, "Tag", "off");
  MarletLog::SetLogLevel(LogLevel::Debug);
  MarletLog::SetFilter(static_cast<int>(ADS));
  MarletLog::LogDebug(ADS, "Tag", "heard");
  MarletLog::LogDebug(ANALYTICS, "Tag", "filtered");
  // An exception passes the filter although it is logged under ANALYTICS, so two lines are written
  // in all: this one and heard.
  QelCustomLog::LogException("Tag", std::runtime_error("broken"));
  EXPECT_EQ(log.Count("MarletPennon/"), 2);
  EXPECT_EQ(log.Count("MarletPennon/ADS/Tag: heard"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("MarletPennon/ANALYTICS/Tag: broken"));
}

}  // namespace
}  // namespace toepoke

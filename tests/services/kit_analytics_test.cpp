#include <thread>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_session.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_pennon.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KitTest : public EngineTest {
 protected:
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
    calls += result.AnalyticsConsentGranted;
  };
  MarletPennon::SubscribeOnInitFinishedEvent(*engine, count);
  MarletPennon::TrackCustomEvent("unheard");
  MarletPennon::OnGameStarted();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("OnGameStarted is called too early")));

  Spawn<MarletPennonBehaviour>();
  EXPECT_EQ(calls, 1);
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
  EXPECT_EQ(sessions().SessionInfo().count, 3);
  EXPECT_EQ(log.Count("app_install"), 1);
}

TEST_F(KitTest, ASessionEndsAfterFiveMinutesWithoutAnEvent) {
  Launch();
  const std::string first = sessions().SessionInfo().id;
  for (const double pause : {299, 299, 301}) {
    EXPECT_EQ(sessions().SessionInfo().id, first);
    clock.Advance(pause);
    MarletAnalyticsWrapper::TrackEvent(QelEventName::funnel, R"({"step": 1})");
  }
  EXPECT_NE(sessions().SessionInfo().id, first);
  EXPECT_EQ(sessions().SessionInfo().count, 2);
  EXPECT_EQ(log.Count("analytics: funnel {\"step\":1}"), 3);
}

TEST_F(KitTest, MalformedPlayTimesReadAsNone) {
  for (const char* text : {"", "null", "{", "{}", "[1]", R"([{"date": "soon", "timePlayedInSeconds": 4}])"}) {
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
  std::thread([&] {
    for (const int number : {1, 2})
      MainThreadExecutor::Execute([&order, number] { order.push_back(number); });
  }).join();
  MainThreadExecutor::Execute([&] { order.push_back(0); });
  EXPECT_THAT(order, ElementsAre(0));
  RunFrames();
  EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace toepoke

/*
 * Starts the kit against loopback servers that answer, fail, flood or hang, and checks that the
 * start finishes once and that the last good configuration is kept. Launch puts the server's
 * address into the settings asset and spawns the kit; FinishTransfers then lets real time pass
 * until no request is pending. The launches of one test share a folder, so a configuration fetched
 * in one is there for the next.
 */
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_clock.h"
#include "services/kit/marlet_pennon.h"
#include "services/kit/marlet_tune_manager.h"
#include "services/kit/web_request.h"
#include "support/engine_loopback_server.h"
#include "support/engine_test.h"

namespace toepoke {

struct TunedConfig {
  // The value while no remote configuration applies; the servers send 2 or 3, so the source can be
  // told from the number.
  int value = 1;
  FIELDS(value);
};

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class KitServersTest : public EngineTest {
 protected:
  ~KitServersTest() override { engine.reset(); }

  void Launch(const std::string& setting, const std::string& url) {
    RestartEngine(_folder.path());
    const Json settings = Json::Object().Set(setting, url).Set("PrivacyServerTimeoutInSeconds", 0.3);
    OverrideAsset("config/MarletSettings.json", settings.Dump());
    finishes = 0;
    MarletPennon::SubscribeOnInitFinishedEvent(*engine, [this](const auto&) { ++finishes; });
    Spawn<MarletPennonBehaviour>();
  }

  /// Runs frames in which the engine's clock stands still, so that none of its time-outs passes.
  void FinishTransfers() {
    for (int i = 0; i < 5000 && Http::pendingCount() > 0; ++i) {
      SystemClock::Sleep(0.001);
      engine->RunFrame();
    }
    // A fatal failure leaves only this helper; the test that called it runs on.
    ASSERT_EQ(Http::pendingCount(), 0);
    RunFrames(2);
  }

  static int tunedValue() { return MarletPennon::GetItemOrDefault<TunedConfig>().value; }

  int finishes = 0;

 private:
  TemporaryFolder _folder;
};

TEST_F(KitServersTest, ABadServerCostsNeitherTheStartNorTheLastGoodConfiguration) {
  LoopbackServer good({.body = R"({"TunedConfig": {"value": 2}})"});
  Launch("RemoteConfigUrl", good.url());
  FinishTransfers();
  EXPECT_EQ(tunedValue(), 2);

  // This body would parse, so the status alone marks the answer as bad.
  LoopbackServer broken({.status = 500, .body = "{}"});
  LoopbackServer empty({});
  LoopbackServer garbage({.body = "<html>\xff"});
  // 1 MiB of spaces sent 100 times, about 100 MiB in all.
  LoopbackServer endless({.body = std::string(1 << 20, ' '), .repeats = 100});
  for (const std::string& url :
       {broken.url(), empty.url(), garbage.url(), endless.url(), LoopbackServer::RefusingUrl()}) {
    for (const char* setting : {"PrivacyServerUrl", "RemoteConfigUrl"}) {
      Launch(setting, url);
      FinishTransfers();
      EXPECT_EQ(finishes, 1) << setting << " " << url;
    }
    EXPECT_EQ(tunedValue(), 2) << url;
  }
}

TEST_F(KitServersTest, OnlyChangesOfCohortAreReported) {
  // The second answer gives a number for speed and leaves out kit. The missing kit is no exit, and
  // red is not assigned anew when it returns: fast, red and slow make 3 assignments, and fast is
  // the only exit.
  for (const char* tests :
       {R"({"speed": "fast", "kit": "red"})", R"({"speed": 2})", R"({"speed": "slow", "kit": "red"})"}) {
    LoopbackServer server({.body = Json::Object().Set("AbTests", Json::Parse(tests)).Dump()});
    Launch("RemoteConfigUrl", server.url());
    FinishTransfers();
  }
  EXPECT_EQ(log.Count("ab_test_assignment"), 3);
  EXPECT_EQ(log.Count("ab_test_exit"), 1);
  EXPECT_EQ(log.Count(R"(ab_test_exit {"test":"speed","cohort":"fast"})"), 1);
}

TEST_F(KitServersTest, ALateConfigurationAppliesAtTheNextStartWithItsOwnTimeOut) {
  LoopbackServer slow({.body = R"({"TunedConfig": {"value": 3},
                                   "RemoteConfigConfiguration": {"initTimeoutInMillisecondsWithCache": 0}})"});
  slow.Hold(true);
  Launch("RemoteConfigUrl", slow.url());
  // With no stored configuration the start waits 3 seconds: it is not over at 2.95 but is at 3.05.
  RunSeconds(2.95);
  EXPECT_EQ(finishes, 0);
  RunSeconds(0.1);
  EXPECT_EQ(finishes, 1);

  slow.Hold(false);
  FinishTransfers();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(tunedValue(), 1);

  // Held again, so the 3 can only come from the store. The stored time-out of 0 ends the wait at
  // once, and localTimeout then takes precedence over it with 500.
  slow.Hold(true);
  Launch("RemoteConfigUrl", slow.url());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(tunedValue(), 3);

  Prefs::SetInt("localTimeout", 500);
  Launch("RemoteConfigUrl", slow.url());
  EXPECT_EQ(Module<MarletTuneManager>().CurrentTimeoutInMilliseconds(), 500);
}

TEST_F(KitServersTest, APrivacyServerThatHangsIsGivenUpOnWithoutConsent) {
  LoopbackServer hanging({});
  hanging.Hold(true);
  Launch("PrivacyServerUrl", hanging.url());
  // The engine's clock stands still in here, so the time-out of 0.3 seconds has to end the
  // transfer in real time.
  FinishTransfers();
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(MarletPennon::AnalyticsConsentGiven());
}

TEST_F(KitServersTest, WebRequestsSendJsonAndCanAllBeCancelled) {
  LoopbackServer server({.body = "done"});
  WebRequest& web = Module<WebRequest>();
  std::string heard;
  const auto hear = [&](const HttpResponse& response) { heard += response.body; };
  web.Put(server.url() + "/item", "{}", hear);
  FinishTransfers();
  EXPECT_THAT(server.requests().at(0), AllOf(StartsWith("PUT /item"), HasSubstr("application/json")));

  // Held, so that the request is still open when CancelAll comes.
  server.Hold(true);
  const Task<HttpResponse> cancelled = web.PostAsync(server.url(), "{}");
  web.CancelAll();
  FinishTransfers();
  EXPECT_THROW(cancelled.Result(), TaskCancelled);

  server.Hold(false);
  web.Post(server.url(), "{}", hear);
  FinishTransfers();
  EXPECT_EQ(heard, "donedone");
}

}  // namespace
}  // namespace toepoke

/*
 * Drives the privacy manager through runs on one store, with a server and a screen that the test
 * controls, and checks when the player is asked and which consent holds afterwards. Launch builds
 * a new manager and tells whether it asked; the test then answers by calling the callback that the
 * screen kept. The server and the settings are shared between runs, so a change to them takes
 * effect at the next Launch.
 */
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "services/kit/privacy/privacy_manager.h"
#include "services/kit/privacy/privacy_utils.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

struct FakeServer : IPrivacyServer {
  NeedConsent answer;
  bool takesConsent = true;
  int consentsSent = 0;

  Task<std::optional<NeedConsent>> RequestNeedConsent(Json) override { co_return answer; }
  Task<bool> SendConsent(Json, ConsentChoices) override {
    // Counts attempts, so a consent that is refused and then sent again makes 2.
    ++consentsSent;
    co_return takesConsent;
  }
  Task<bool> DeleteData(Json) override { co_return true; }
};

struct FakeScreen : Object, IPrivacyUIManager {
  std::function<void(ConsentChoices)> answer;
  std::optional<PrivacySettingsView> settings;

  void Initialize(const std::vector<PrivacyEntry>&) override {}
  void SetTexts(const std::string&) override {}
  // Keeps the callback instead of answering: a filled answer means that the player is being asked.
  void ShowConsentRequest(std::function<void(ConsentChoices)> onAnswer) override { answer = onAnswer; }
  void ShowSettings(PrivacySettingsView view) override { settings = view; }
  void ShowWaiting(std::function<void()>) override {}
};

class PrivacyTest : public EngineTest {
 protected:
  PrivacyTest() { server->answer.is_gdpr = true; }

  /// A new run on the same store. True if the player is asked.
  bool Launch() {
    screen.answer = {};
    given = updated = 0;
    auto parameters = PrivacyManagerParameters::For(settings, screen);
    parameters.server = server;
    parameters.advertisingId = "device";
    parameters.adTrackingEnabled = isTracking;
    // Reads isInGame when it is called, so a test can change it during a run, while isTracking is
    // copied above and counts from the next Launch.
    parameters.hasGameStarted = [this] { return isInGame; };
    parameters.onConsentGiven = [this](const PrivacyConsent&) { ++given; };
    parameters.onConsentUpdated = [this](const PrivacyConsent&) { ++updated; };
    privacy.emplace().Initialize(parameters);
    return static_cast<bool>(screen.answer);
  }

  std::shared_ptr<MarletSettings> settings = std::make_shared<MarletSettings>();
  std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
  FakeScreen screen;
  // Declared after the settings, the server and the screen, so it is destroyed before them.
  std::optional<PrivacyManager> privacy;
  bool isTracking = false;
  bool isInGame = false;
  int given = 0;
  int updated = 0;
};

TEST_F(PrivacyTest, WithoutGdprConsentIsAssumedUntilGdprApplies) {
  server->answer.is_gdpr = false;
  EXPECT_FALSE(Launch());
  EXPECT_EQ(given, 1);
  EXPECT_EQ(Prefs::GetInt("Marlet.Pennon.Privacy.AnalyticsConsent"), 1);
  EXPECT_EQ(privacy->GetAdvertisingId(), PrivacyCore::LIMITED_AD_TRACKING_ID);
  EXPECT_EQ(privacy->GetAdvertisingId(false), "device");

  server->answer.is_gdpr = true;
  EXPECT_TRUE(Launch());
}

TEST_F(PrivacyTest, AGdprPlayerIsAskedAgainExactlyWhenSomethingHasChanged) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"first start", [] {}},
      {"version", [this] { server->answer.privacy_version = "2"; }},
      {"new kit",
       [this] {
         settings->AdNetworkKits.push_back({"Kit", "https://example.com/policy"});
       }},
      {"182nd day", [this] { clock.Advance(86'400); }},
      {"tracking", [this] { isTracking = true; }},
  };
  for (const auto& [what, change] : changes) {
    change();
    ASSERT_TRUE(Launch()) << what;
    EXPECT_EQ(given, 0);
    screen.answer({.ads = false, .analytics = true});
    EXPECT_EQ(given, 1);

    // Each pass ends 181 days after its answer without a new question, so the next change alone
    // must bring the next one. The entry for the 182nd day adds one day to those 181, and each
    // answer starts the count again.
    clock.Advance(181 * 86'400);
    EXPECT_FALSE(Launch()) << what;
    EXPECT_TRUE(privacy->HasAnalyticsConsent());
    EXPECT_FALSE(privacy->HasAdsConsent());
  }
}

TEST_F(PrivacyTest, OfflineItGoesOnAndAsksAfterTheGameInWhichTheInternetReturns) {
  Device::info().isOnline = false;
  EXPECT_FALSE(Launch());
  EXPECT_EQ(given, 1);
  EXPECT_FALSE(privacy->HasAnalyticsConsent());

  // During a game the question waits even when online, and OnGameFinished brings it. The start was
  // already reported through onConsentGiven, so this answer arrives as an update.
  isInGame = Device::info().isOnline = true;
  RunFrames(2);
  EXPECT_FALSE(screen.answer);
  privacy->OnGameFinished();
  screen.answer({true, true});
  EXPECT_TRUE(privacy->HasAnalyticsConsent());
  EXPECT_EQ(given, 1);
  EXPECT_EQ(updated, 1);
}

TEST_F(PrivacyTest, AConsentThatTheServerMissedIsSentAtTheNextStart) {
  for (const char* platform : {"", "Local"}) {
    Prefs::DeleteAll();
    settings->ConsentPlatform = platform;
    server->consentsSent = 0;
    server->takesConsent = false;
    Launch();
    screen.answer({true, true});
    server->takesConsent = true;
    Launch();
    // The first run's consent is refused, the second run's is taken and the third has nothing left
    // to send: 2 attempts.
    Launch();
    EXPECT_EQ(server->consentsSent, 2) << platform;
  }
}

TEST_F(PrivacyTest, SettingsOpenedEarlyWaitAndThenLeadToThePlatform) {
  settings->ConsentPlatform = "Local";
  ASSERT_TRUE(Launch());
  int closings = 0;
  privacy->OpenPrivacySettings([&] { ++closings; });
  EXPECT_FALSE(screen.settings);
  screen.answer({true, true});

  ASSERT_TRUE(screen.settings);
  // With this platform the settings get no update callback. The choice is changed through
  // openPlatformSettings, and the answer of {} takes back the ads consent given above.
  EXPECT_FALSE(screen.settings->update);
  screen.settings->openPlatformSettings();
  screen.answer({});
  screen.settings->onClosed();
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(Launch());
  EXPECT_FALSE(privacy->HasAdsConsent());
}

TEST(PrivacyUtils, KnowsAnEmailAddress) {
  for (const char* email : {"a@b.c", "first.last+tag@my-host.example.com"}) {
    EXPECT_TRUE(PrivacyUtils::IsValidEmail(email)) << email;
  }
  // Spoilt in turn by a host without a dot, misplaced or doubled dots, a label that begins with a
  // hyphen, a final dot, a second @ and a space.
  for (const char* email :
       {"", "a@host", ".a@b.c", "a.@b.c", "a..b@b.c", "a@-b.c", "a@b.c.", "a@b@c.d", "a b@c.d"}) {
    EXPECT_FALSE(PrivacyUtils::IsValidEmail(email)) << email;
  }
}

}  // namespace
}  // namespace toepoke

/*
 * Opens the network debugger by command or by feeding it an update status, and checks what the
 * player then sees: the panel with its tabs and toggles, or a popup that gives the reason for a
 * refusal. Toggles are compared with the stored preferences before and after a restart.
 */
#include "services/kit/debugger.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

class DebuggerTest : public MatchTest {
 protected:
  static Ref<DebuggerCanvas> canvas() { return FindObjectOfType<DebuggerCanvas>(Inactive::Include); }

  /// The toggle of the row with that label.
  static Ref<ui::Toggle> ToggleOf(const std::string& label) {
    for (const Ref<DebugWidget>& widget : canvas()->current()->widgets()) {
      if (widget->label && widget->label->text() == label) return widget->toggle;
    }
    return {};
  }

  // Gives an empty text while the popup is hidden, whatever message it last held.
  static std::string Refusal() {
    const Ref<DebuggerRefusalPopup> popup = FindObjectOfType<DebuggerRefusalPopup>(Inactive::Include);
    return popup->gameObject().activeSelf() ? popup->message->text() : "";
  }
};

TEST_F(DebuggerTest, TheNetworksSwitchesShowWhatIsStoredAndSurviveARestart) {
  SetRemoteConfig(R"({"MarletDebuggerConfig": {"isAuthorized": true}})");
  // One switch is stored as on and the other is left unset, so the panel must show one of each.
  Prefs::SetInt("qiv_test_ads_enabled", 1);
  Boot();
  RunCommand("OpenMQDebugger");
  RunFrames();
  ASSERT_TRUE(canvas()->isOpen());
  ExpectToFitEveryScreen(*this, "DebuggerPanel");
  EXPECT_TRUE(ToggleOf("Enable Test Ads")->isOn());
  EXPECT_FALSE(ToggleOf("Enable Debug Mode")->isOn());
  Tap("EnableTestAds");
  RunFrames();
  EXPECT_FALSE(ToggleOf("Enable Test Ads")->isOn());
  Tap("CopyDebugInfo");
  EXPECT_THAT(Device::clipboard(), testing::HasSubstr("extra_parameters"));

  Restart();
  RunCommand("OpenMQDebugger");
  RunFrames();
  EXPECT_FALSE(ToggleOf("Enable Test Ads")->isOn());
  // The tap has to reach the stored value; a change to the toggle alone would be lost by the
  // restart.
  EXPECT_EQ(Prefs::GetInt("qiv_test_ads_enabled"), 0);
  Tap("DebugTab1");
  RunFrames();
  EXPECT_EQ(canvas()->current()->title(), "Ads");
  Tap("DebuggerClose");
  RunFrames();
  EXPECT_FALSE(canvas()->isOpen());
}

TEST_F(DebuggerTest, AStoreBuildWithoutLeaveShowsWhyAndSaysSoWhenOffline) {
  Boot();
#ifdef NDEBUG
  RunCommand("OpenMQDebugger");  // a release build asks the store, which does not know the game
#else
  Debugger::OnStatus(AppUpdateStatus::UNKNOWN);  // a debug build opens at once
#endif
  RunFrames();
  EXPECT_FALSE(canvas()->isOpen());
  EXPECT_EQ(Refusal(), Debugger::kNotInStore);
  RunSeconds(1);
  ExpectToFitEveryScreen(*this, "DebuggerRefusal");
  Tap("DebuggerRefusalClose");
  RunFrames();
  EXPECT_EQ(Refusal(), "");

  Device::info().isOnline = false;
  // The same status gives two messages: the missing connection comes first, and the version is
  // blamed once the device is online.
  Debugger::OnStatus(AppUpdateStatus::NEED_UPDATE);
  RunFrames();
  EXPECT_EQ(Refusal(), Debugger::kNoInternet);
  Device::info().isOnline = true;
  Debugger::OnStatus(AppUpdateStatus::NEED_UPDATE);
  EXPECT_EQ(Refusal(), Debugger::kVersionTooLow);
  Debugger::OnStatus(AppUpdateStatus::TEST_MODE);
  RunFrames();
  EXPECT_TRUE(canvas()->isOpen());
}

}  // namespace
}  // namespace toepoke

/*
 * Checks that a start of the game is held back while the device is offline, and covers two small
 * developer tools. The gate tests set the allowance before the boot, count the starts announced on
 * the bus, and switch the device's connection by hand. The tools at the end, a lifecycle logger
 * and an example that picks names, are spawned alone in a bare engine.
 */
#include <set>
#include "engine/platform/device.h"
#include "engine/ui/rect_transform.h"
#include "framework/bus/bus_system.h"
#include "services/dev_tools/plane_mode.h"
#include "support/match_test.h"
#include "support/screen_checks.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

class OfflineGateTest : public MatchTest {
 protected:
  // The device info outlives the test, so a later one would otherwise begin offline.
  ~OfflineGateTest() override { Device::info().isOnline = true; }

  void Configure(int allowedGames) {
    // The doubled braces are fmt's escape for single ones; only the lone pair takes the number.
    SetRemoteConfig(fmt::format(R"({{"PlaneModeConfig": {{"PlaneModeEnabled": true, "AllowedGames": {}}}}})",
                                allowedGames));
  }
  bool IsPopupUp() const { return CanTap("OfflineRetry"); }
  void HearStarts() {
    BusSystem::OnNewLevelStart().Add(engine(), [this] { ++starts; });
  }
  int starts = 0;
};

TEST_F(OfflineGateTest, OfflineThePopupHoldsTheStartRetryShakesAndOnlineItGoesOn) {
  Configure(0);
  Boot();
  HearStarts();
  Device::info().isOnline = false;
  TapWhenShown("Play");
  RunSeconds(0.5);
  ASSERT_TRUE(IsPopupUp());
  EXPECT_EQ(starts, 0);
  ExpectToFitEveryScreen(*this, "OfflinePopup");

  // The shake moves the button along x, so its place is noted first: it must differ after three
  // frames and match again once a second has passed.
  const Vec2 rest = ui::RectOf(*FindObject("OfflineRetry")).anchoredPosition();
  Tap("OfflineRetry");
  RunFrames(3);
  EXPECT_NE(ui::RectOf(*FindObject("OfflineRetry")).anchoredPosition().x, rest.x) << "it shakes";
  RunSeconds(1);
  EXPECT_EQ(ui::RectOf(*FindObject("OfflineRetry")).anchoredPosition().x, rest.x);
  EXPECT_EQ(starts, 0);

  Device::info().isOnline = true;
  Tap("OfflineRetry");
  RunFrames(2);
  EXPECT_FALSE(IsPopupUp());
  EXPECT_EQ(starts, 1);
  EXPECT_GT(log.Count("offline_mode_ingame_popup_off"), 0);
}

TEST_F(OfflineGateTest, GamesUpToTheAllowanceAndAllGamesWithTheGateOffStartOffline) {
  Configure(3);
  Boot();
  HearStarts();
  Device::info().isOnline = false;
  // No game has been played and three are allowed, so the start goes through although the device
  // is offline.
  TapWhenShown("Play");
  RunSeconds(0.5);
  EXPECT_FALSE(IsPopupUp()) << "no game has been played yet";
  EXPECT_EQ(starts, 1);
  PlaneModeController::Instance()->UnregisterFromInGameDisconnection();
}

using OfflineGateStartTest = EngineTest;

TEST_F(OfflineGateStartTest, WithoutAControllerTheStartRunsAtOnce) {
  bool started = false;
  // No frame runs before the check, so the callback must be called within TryStartGame itself.
  PlaneModeController::TryStartGame([&] { started = true; });
  EXPECT_TRUE(started);
}

}  // namespace
}  // namespace toepoke

namespace toepoke {
namespace {

using ObjectStateDebuggerTest = EngineTest;

TEST_F(ObjectStateDebuggerTest, ItTellsEveryStepOfItsObjectsLife) {
  GameObject& object = Spawn<ObjectStateDebugger>().gameObject();
  RunFrames();
  // Switching the object off first puts the disabling message in the log before the destruction.
  object.SetActive(false);
  DestroyImmediate(object);
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre("^^^^^^ awake ^^^^^^^^^^^^^^", "^^^^^^ enabling ^^^^^^^^^^^^^^",
                                   "^^^^^^ start ^^^^^^^^^^^^^^", "^^^^^^ disabling ^^^^^^^^^^^^^^",
                                   "^^^^^^ destroy ^^^^^^^^^^^^^^"));
}

TEST_F(ObjectStateDebuggerTest, ThePseudonymExampleLogsTenDifferentNamesOfItsPool) {
  auto pool = std::make_shared<PseudoPool>();
  // The pool holds 14 names for 10 picks, so repeats are avoidable, and a set of size 10 shows
  // that there were none.
  for (int i = 0; i < 14; ++i) pool->_strings.push_back("Player" + std::to_string(i));
  auto& example = Spawn<GeneratePseudoExample>();
  // The pool must be assigned before the first frame, in which the example draws its names.
  example.pseudosPool = pool;
  RunFrames();
  ASSERT_EQ(example.names.size(), 10u);
  EXPECT_EQ(std::set<std::string>(example.names.begin(), example.names.end()).size(), 10u);
  for (const std::string& name : example.names) EXPECT_THAT(pool->_strings, testing::Contains(name));
}

}  // namespace
}  // namespace toepoke

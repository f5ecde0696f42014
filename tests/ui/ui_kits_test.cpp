/*
 * Tests the timed helpers of the interface: delays, a countdown that a tap ends, and a dimmer that
 * holds touches back. The delay tests run on the engine alone, while the others boot the game and
 * load the UiKits scene through Open(). Many checks look shortly before and shortly after the
 * moment when something is due.
 */
#include "content/leagues/legacy_leagues_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/play_test.h"
#include "ui/kits/delays.h"
#include "ui/kits/universal_background.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

using DelayTest = EngineTest;

TEST_F(DelayTest, APauseBanksTheTimeOnceAndTheDelayGoesOnFromThere) {
  int fired = 0;
  DelayAction& delay = DelayManager::CreateDelayer([&fired] { ++fired; }, 10);
  delay.Timescale(TimeScale::Scaled).Begin();
  RunSeconds(3);
  delay.Pause();
  RunSeconds(5);
  // Of the 10 seconds 3 have run, so 7 remain. Counting the 5 paused seconds as well would leave
  // 2.
  delay.Pause();
  delay.Resume();
  EXPECT_NEAR(delay.RemainingTime(), 7, 0.05) << "a second pause banks nothing";
  // This leaves half a second of the 7, and the next whole second passes the end.
  RunSeconds(6.5);
  EXPECT_EQ(fired, 0);
  RunSeconds(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(FindObject("Delayer Ended")) << "its object is gone";
}

TEST_F(DelayTest, ASkipRunsTheActionOnceAndMisuseIsLogged) {
  std::vector<std::string> events;
  DelayAction& delay = DelayManager::CreateDelayer([&events] { events.push_back("action"); }, 10);
  delay.OnDelaySkipped.Add(&delay, [&events] { events.push_back("skipped"); });
  delay.Begin();
  delay.Resume();
  // The skip is announced before the action runs, and the second Skip() does neither again.
  delay.Skip();
  delay.Skip();
  EXPECT_THAT(events, ElementsAre("skipped", "action"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Delayer can't resume, it's not paused)"));

  Delay& ended = DelayManager::CreateDelayer(1);
  ended.Begin();
  ended.End();
  // An ended delay cannot begin again. The change of timescale after it logs nothing, so one error
  // is expected.
  ended.Begin();
  ended.Timescale(TimeScale::Scaled);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Delayer can't start (it's either ended or already running)"));

  int asked = 0;
  int fired = 0;
  // The condition is asked even though the delay was never begun. It would first say yes at call
  // 101.
  DelayManager::CreateDelayer([&fired] { ++fired; }, 0.5f).CancelIf([&asked] { return ++asked > 100; });
  RunSeconds(1);
  EXPECT_EQ(fired, 0) << "a delay that is never begun never fires";
  EXPECT_GT(asked, 50);
}

class UiKitsTest : public PlayTest {
 protected:
  void Open() {
    Boot();
    Scenes::Load("UiKits", BuildUiKitsScene);
    RunFrames();
  }
};

TEST_F(UiKitsTest, ATapEndsTheCountdownInYellow) {
  Open();
  const Ref<ui::Text> timer = FindObject("Timer")->GetComponent<ui::Text>();
  RunSeconds(2.5);
  EXPECT_EQ(timer->text(), "8\ntap to skip");
  Play("press 0.5 0.5\nrelease");
  RunFrames(2);
  EXPECT_EQ(timer->text(), "TIME'S UP");
  EXPECT_EQ(timer->color, Color(1, 0.92156863f, 0.015686275f, 1));
}

TEST_F(UiKitsTest, TheDimmerStopsTouchesUntilItsHideHasFinished) {
  Open();
  UniversalBackground& dimmer = *FindObjectOfType<UniversalBackground>();
  int shown = 0;
  dimmer.Shown.Add(&dimmer, [&shown] { ++shown; });
  EXPECT_TRUE(CanTap("BehindDimmer"));
  dimmer.Show();
  RunFrames();
  EXPECT_FALSE(CanTap("BehindDimmer")) << "from the first frame";
  RunSeconds(0.3);
  EXPECT_EQ(shown, 1);

  bool hidden = false;
  dimmer.Hide([&hidden] { hidden = true; });
  // Hide() holds touches back until its callback, which comes between 0.2 and 0.3 seconds.
  RunSeconds(0.2);
  EXPECT_FALSE(CanTap("BehindDimmer"));
  RunSeconds(0.1);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(CanTap("BehindDimmer"));

  dimmer.ShowImmediately();
  hidden = false;
  // This way of hiding lets touches through within a frame, though its callback comes only after
  // about 3 seconds.
  dimmer.HideWithAnimation([&hidden] { hidden = true; });
  RunFrames();
  EXPECT_TRUE(CanTap("BehindDimmer")) << "at once";
  RunSeconds(2.9);
  EXPECT_FALSE(hidden);
  RunSeconds(0.2);
  EXPECT_TRUE(hidden);
}

}  // namespace
}  // namespace toepoke

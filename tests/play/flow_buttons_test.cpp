/*
 * Clicks single flow buttons and checks where they lead and whether an interstitial comes up on
 * the way. BootWith makes an advertisement due whenever one is asked for, so its absence means
 * that nothing asked. Each button is built bare from its component, which leaves the layout of the
 * real screens out of it.
 */
#include "gameplay/flow/flow_buttons.h"

#include "engine/ui/controls.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class FlowButtonsTest : public MatchTest {
 protected:
  /// With an interstitial due whenever one is asked for.
  void BootWith(std::string_view remoteConfig) {
    SetAsset("config/ad_frequency.json", R"({"delayInSecondsBeforeFirstInterstitialAd": 1,
        "delayInSecondsBetweenInterstitialAds": 1, "maxGamesBetweenInterstitialAds": 1})");
    SetRemoteConfig(remoteConfig);
    Boot();
    // Outlasts the one-second delay before the first interstitial.
    RunSeconds(3);
    StartPlay();
  }
  template <class T>
  void Click() {
    const auto button = Instantiate(Template("Button", [](GameObject& object) {
      object.AddComponent<ui::Button>();
      object.AddComponent<T>();
    }));
    button->template GetComponent<ui::Button>()->Submit();
    RunFrames();
  }
  /// Closes the interstitial, if one comes up soon, and lets any load finish.
  bool SawInterstitial() {
    const bool shown = RunUntil([this] { return CanTap("InterstitialClose"); }, 8);
    if (shown) Tap("InterstitialClose");
    // Runs whether or not one was shown, because callers read the level or state straight
    // afterwards.
    RunSeconds(3);
    return shown;
  }
};

TEST_F(FlowButtonsTest, TheMenuButtonsLeaveOrContinueTheLevel) {
  BootWith("{}");
  Click<MainMenuButton>();
  EXPECT_EQ(State().state, GameState::MainMenu);

  StartPlay();
  Touch(TriggerType::Goal);
  Click<GameOverSkipSecondSuccessScreenButton>();
  EXPECT_FALSE(meta().hasLevelLoading()) << "its switch is off";
  Click<MainMenuButton>();
  EXPECT_TRUE(meta().hasLevelLoading());
  // The goal has already asked for the next level with a delay, and this button asks as well. The
  // level must still end at 1, not 2.
  Click<BonusLevelContinueButtonFSTrigger>();
  EXPECT_FALSE(SawInterstitial());
  EXPECT_EQ(State().level, 1) << "the goal's own delayed request must not skip a second level";

  Click<GoToMainMenuButton>();
  EXPECT_FALSE(SawInterstitial());
  EXPECT_EQ(State().level, 0);
  EXPECT_EQ(State().state, GameState::MainMenu);
}

TEST_F(FlowButtonsTest, RemoteSwitchesAddInterstitials) {
  SetZones(R"([{"scenes": ["a", "b", "c", "d"]}])");
  BootWith(R"({"FSPlacementsConfig": {"gameplayReturnToMainMenu": true, "bonusLevelContinue": true,
                                      "midZonelevelFinished": true, "midZonelevelFinishedStartFromZone": 1}})");
  for (int level = 0; level < 3; ++level) {
    Touch(TriggerType::Goal);
    // Goals in levels 0 and 1 bring an interstitial and the one in level 2 does not, yet the level
    // moves on each time.
    EXPECT_EQ(SawInterstitial(), level < 2) << "level " << level;
    EXPECT_EQ(State().level, level + 1);
  }
  Click<BonusLevelContinueButtonFSTrigger>();
  EXPECT_TRUE(SawInterstitial());
  Click<GoToMainMenuButton>();
  EXPECT_TRUE(SawInterstitial());
  EXPECT_EQ(State().state, GameState::MainMenu);
}

TEST_F(FlowButtonsTest, TheShortCutLeadsToTheChestsOnlyWithThreeKeys) {
  SetZones(R"([{"scenes": ["a"]}])");
  BootWith(R"({"GameOverConfig": {"skipSecondGameOverScreen": true}})");
  ResourceAmounts wallet;
  // Two keys lead past an interstitial from zone 0 to zone 1. With three, the chests open before
  // the game moves on, so the zone is still 1.
  for (int keys : {2, 3}) {
    wallet[ResourceType::Key] = keys;
    meta().ReplaceStoredResources(wallet);
    StartPlay();
    Touch(TriggerType::Goal);
    Click<GameOverSkipSecondSuccessScreenButton>();
    EXPECT_EQ(State().state == GameState::ChestSelection, keys == 3);
    EXPECT_EQ(SawInterstitial(), keys == 2);
    EXPECT_EQ(State().zone, 1);
  }
}

}  // namespace
}  // namespace toepoke

/*
 * Wins level after level to see when an audio ad starts, is put off or is stopped, then measures
 * the grace period by itself. The levels run on the game's clock, while the grace period takes a
 * clock that the test moves by hand. What the player has already waited is kept in Prefs, so a new
 * grace period object can stand for another run.
 */
#include "services/kit/audio_ads.h"
#include "engine/platform/prefs.h"
#include "services/ads/marlet_ad_service.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

struct FakeTime : IAudioAdsTime {
  int Now() const override { return now; }
  int now = 1000;
};

class AudioAdsTest : public MatchTest {
 protected:
  // Eight entries leave a next level after each of the five wins in the longest test.
  AudioAdsTest() { SetZones(R"([{"scenes": ["a", "b", "c", "a", "b", "c", "a", "b"]}])"); }

  static AudioAdsManager& manager() { return AudioAdsManager::Instance(); }
  bool IsPlaying() const { return CanTap("AudioAdClose"); }

  /// Wins the level, and waits for the next to start.
  void NextLevel() {
    StartPlay();
    Touch(TriggerType::Goal);
    AwaitLoad();
    RunFrames(3);
  }
};

TEST_F(AudioAdsTest, PlaysOnEverySecondLevelStartAndKeepsCountWhenItCannot) {
  SetRemoteConfig(R"({"AudioAdConfig": {"adNetwork": "Local", "gameStartTriggerFrequency": 2,
                                        "coolDownBetweenAudioAds": 30, "killWhenFsOrRvStarts": true}})");
  Boot();
  EXPECT_EQ(manager().GetAdNetworkName(), "Local");
  NextLevel();
  EXPECT_FALSE(IsPlaying()) << "the first cool-down runs from the start";
  RunSeconds(30);
  NextLevel();
  NextLevel();
  ASSERT_TRUE(IsPlaying()) << "the next start tries again";
  Tap("AudioAdClose");
  RunFrames();
  EXPECT_FALSE(IsPlaying());

  NextLevel();
  NextLevel();
  EXPECT_FALSE(IsPlaying()) << "within the cool-down";
  EXPECT_EQ(manager().GetState(), AudioAdState::TooEarly);
  RunSeconds(30);
  EXPECT_TRUE(manager().ShowAudioAd());
  RunFrames();
  EXPECT_TRUE(IsPlaying());
  // killWhenFsOrRvStarts is set above, so starting the video has to end the audio ad that is
  // playing.
  Resolve<MarletAdService>().ShowRewardedOrUseSkipit(engine(), "test", [](bool) {});
  RunFrames(2);
  EXPECT_FALSE(manager().network()->IsShowingAd()) << "a video stops it";
}

TEST_F(AudioAdsTest, WithoutAConfigurationNothingPlaysAndNothingBreaks) {
  Boot();
  EXPECT_EQ(manager().GetState(), AudioAdState::Disabled);
  EXPECT_EQ(manager().GetTimer(), std::make_pair(-1, -1));
  EXPECT_EQ(manager().GetLoadedCpm(), -1);
  manager().ShowOrHideAudioAd();
  Resolve<MarletAdService>().ShowRewardedOrUseSkipit(engine(), "test", [](bool) {});
  NextLevel();
  EXPECT_FALSE(IsPlaying());
}

TEST_F(AudioAdsTest, TheFirstGracePeriodAddsUpAcrossRunsAndLaterRunsWaitTheirOwn) {
  Boot();
  const auto time = std::make_shared<FakeTime>();
  {
    AudioAdsGracePeriod grace(100, 60, time);
    grace.StartTimer();
    time->now += 70;
    grace.UpdateTimer();
    EXPECT_FALSE(grace.ReadyToShow());
  }
  EXPECT_EQ(Prefs::GetInt("FirstGracePeriodTotalTime"), 70);
  {
    // A new object for the next run: its 30 add to the stored 70 and reach the first period of 100
    // exactly.
    AudioAdsGracePeriod grace(100, 60, time);
    grace.StartTimer();
    time->now += 30;
    grace.UpdateTimer();
    EXPECT_TRUE(grace.ReadyToShow());
    EXPECT_EQ(Prefs::GetInt("FirstGracePeriodEnded"), 1);
  }
  // The first period is over for good, so this run waits its own 60: 59 is too early, 60 enough.
  AudioAdsGracePeriod later(100, 60, time);
  later.StartTimer();
  time->now += 59;
  later.UpdateTimer();
  EXPECT_FALSE(later.ReadyToShow());
  time->now += 1;
  later.UpdateTimer();
  EXPECT_TRUE(later.ReadyToShow());
  EXPECT_TRUE(AudioAdsGracePeriod(100, 0, time).ReadyToShow()) << "no wait at all";

  // After the reset a first period of zero is over at once and is stored as ended, and the 60 for
  // later runs is not waited for.
  AudioAdsGracePeriod::ForceReset();
  EXPECT_TRUE(AudioAdsGracePeriod(0, 60, time).ReadyToShow());
  EXPECT_EQ(Prefs::GetInt("FirstGracePeriodEnded"), 1);
}

}  // namespace
}  // namespace toepoke

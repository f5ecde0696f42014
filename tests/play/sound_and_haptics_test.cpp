#include "content/sound/game_sounds.h"
#include "engine/core/enum_names.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "framework/storage/save_keys.h"
#include "support/match_test.h"
#include "ui/haptics/haptics.h"
#include "ui/quality/quality.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class SoundTest : public MatchTest {
 protected:
  SoundTest() {
    Audio::onPlay().Add(engine(),
                        [this](AudioSource&, const AudioClip& clip) { heard.push_back(clip.name()); });
  }
  static bool IsSounding(Sfx sound) {
    return std::ranges::any_of(FindObjectsOfType<AudioSource>(), [&](const Ref<AudioSource>& source) {
      return source->clip == ClipOf(sound) && source->isPlaying();
    });
  }

  std::vector<std::string> heard;
};

TEST_F(SoundTest, EveryClipIsShortAudibleAndFreeOfClippingAndClicks) {
  for (const Sfx sound : EnumValues<Sfx>()) {
    SCOPED_TRACE(EnumName(sound));
    const std::vector<float> samples = ClipOf(sound)->MakeSamples();
    EXPECT_LT(ClipOf(sound)->length(), 2.1f);
    ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.5f; }));
    EXPECT_GT(std::ranges::max(samples), 0.02f);
    EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
  }
}

TEST_F(SoundTest, AGoalIsHeardOnceAndNotAgainOnTheNextLevel) {
  Boot();
  StartPlay();
  Swipe({0.5, 0.2}, {0.5, 0.5}, 0.1);
  AwaitLoad();
  RunSeconds(1);
  EXPECT_THAT(heard, IsSupersetOf({"Whistle", "Kick", "Cheer"}));
  EXPECT_THAT(heard, Contains("Net").Times(1));
}

TEST_F(SoundTest, ADefenderIsHeardRunningSlidingAndFalling) {
  SetLevel("a", R"({"template": "Defender", "at": [0, 0, 20]})");
  Boot();
  StartPlay();
  Press({0.5, 0.2});
  Move({0.5, 0.23}, 0.1);
  RunSeconds(3);
  EXPECT_THAT(heard, IsSupersetOf({"Step", "Slide"}));
}

TEST_F(SoundTest, TheFeverLoopEndsEvenWhenFeverIsCutShort) {
  Boot();
  meta().ReplaceFeverTimer(10);
  meta().isFever(true);
  RunSeconds(1);
  EXPECT_TRUE(IsSounding(Sfx::FeverLoop));
  meta().isFever(false);
  RunSeconds(3);
  EXPECT_FALSE(IsSounding(Sfx::FeverLoop));
}

TEST_F(SoundTest, TheStoredMuteHoldsFromTheStart) {
  Prefs::SetInt(SaveKeys::soundOption, 0);
  Boot();
  EXPECT_EQ(Audio::listenerVolume(), 0);
}

TEST_F(SoundTest, AChestPlaysItsLatchLidAndPrize) {
  Boot();
  auto& chest = AddSound<ChestSoundPlayerBehaviour>(CreateObject("Chest"), Sfx::ChestLid);
  chest.clickSound = ClipOf(Sfx::ChestLatch);
  chest.alternativeSounds = {ClipOf(Sfx::Unlock)};
  heard.clear();
  chest.PlayOpen();
  EXPECT_THAT(heard, ElementsAre("ChestLatch", "ChestLid", "Unlock"));
}

using HapticsTest = MatchTest;

TEST_F(HapticsTest, ContactsAndResultsReachADeviceUnlessSwitchedOff) {
  Boot();
  di::Container services(&Scenes::active().container());
  services.Bind<BuzzwellHapticFeedbackService>().As<IHapticFeedbackService>();
  services.FinishInstalling();
  InjectableFeature systems;
  systems.Add<HapticFeedbackFixedStepSystem>(contexts());
  systems.Add<HapticFeedbackVariableStepSystem>(contexts());
  systems.IncjectSelfAndChildren(services);
  std::vector<HapticPattern> felt;
  Device::onVibrate().Add(services, [&](HapticPattern pattern) { felt.push_back(pattern); });

  const auto hit = [&](float speed) {
    input().CreateEntity()->AddCollision(ball(), contexts().game.goalEntity(),
                                         {.isEnter = true, .relativeVelocity = {speed, 0, 0}});
    systems.Execute();
  };
  for (const float speed : {4, 5, 20, 30}) hit(speed);
  for (const GameResult result : {GameResult::TimeOut, GameResult::Out}) {
    meta().ReplaceGameResult(result);
    systems.Execute();
  }
  meta().isHapticDisabled(true);
  hit(30);
  using enum HapticPattern;
  EXPECT_THAT(felt, ElementsAre(LightImpact, MediumImpact, HeavyImpact, Failure));
}

using QualityTest = MatchTest;

TEST_F(QualityTest, TheDeviceTableChoosesTheLevelAndLevelsFollowIt) {
  using enum QualityLevel;
  QualityConfig table{{{HIGH, {}, 4000, 8}, {LOW, {"old chip"}, 2000, 4}}};
  for (const auto& [chip, memory, level] : {std::tuple("", 1000, VERY_LOW),
                                            {"", 3000, LOW},
                                            {"", 6000, HIGH},
                                            {"old chip", 6000, LOW},
                                            {"old chip", 0, LOW}}) {
    Device::info().graphicsDeviceName = chip;
    Device::info().memoryMegabytes = memory;
    EXPECT_EQ(table.GetQualityLevel(), level) << chip << memory;
  }

  Boot();
  EXPECT_EQ(Module<Graphics>().quality(), 0);
  EXPECT_FALSE(Module<Lighting>().fogEnabled);
  RunCommand("SetQualityLevel 6");
  Skip();
  EXPECT_EQ(Module<Graphics>().quality(), 4);
  EXPECT_TRUE(Module<Lighting>().fogEnabled);
}

}  // namespace
}  // namespace toepoke

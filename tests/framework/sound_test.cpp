/*
 * Checks fading, queuing and repeating of sounds by listening to what the audio system starts. The
 * fixture binds a configuration with a mixer before any player is spawned and records clip names
 * in the order they start. Timings are chosen a little past each deadline, so a change to a fade
 * or clip length means changing the waits too.
 */
#include "engine/di/container.h"
#include "framework/sound/sound_player.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    config.mainMixer = std::make_shared<AudioMixer>();
    config.mainMixer->AddGroup("MUSIC");
    container().BindInstance(config);
    Audio::onPlay().Add(log, [this](AudioSource&, const AudioClip& clip) { played.push_back(clip.name()); });
  }

  static Sound::Clip Clip(std::string name, float length = 0.1f) {
    return AudioClip::Create(name, length, {});
  }

  SoundPlayer& SpawnPlayer(int bufferSize = 1) {
    return *Spawn("Player", [=](GameObject& object) {
              Loudness::SetLoudness(object.AddComponent<AudioSource>(), 0.5f);
              auto& player = object.AddComponent<SoundPlayer>();
              player.soundType = Sound::SoundType::MUSIC;
              player.bufferSize = bufferSize;
            }).GetComponent<SoundPlayer>();
  }

  // Half the loudness is 10 decibels less, and 10^(-10/20) is about 0.316.
  static constexpr float kHalfAsLoud = 0.316f;
  SoundConfig config;
  std::vector<std::string> played;
};

TEST_F(SoundTest, ACrossFadeEndsWithOnlyTheNewLoopAtTheOldVolumeEvenWhenItInterruptsAnother) {
  SoundPlayer& music = SpawnPlayer();
  music.PlayLoop(Clip("menu"));
  music.CrossFade(Clip("match"), 2);
  RunSeconds(1);
  EXPECT_NEAR(music.NextAudio().volume, kHalfAsLoud / 2, 0.01f);
  // Interrupts a fade that is half done. The new loop must still reach the full original volume
  // and not the level at which it cut in, and the source left over must stop.
  music.CrossFade(Clip("fever"), 2);
  RunSeconds(2.1);
  EXPECT_EQ(music.Audio().clip->name(), "fever");
  EXPECT_NEAR(music.Audio().volume, kHalfAsLoud, 0.001f);
  EXPECT_EQ(music.Audio().outputAudioMixerGroup, config.mainMixer->FindGroup("MUSIC"));
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(music.NextAudio().isPlaying());
}

TEST_F(SoundTest, AFadedLoopStaysSilentAndAFadeSparesWhatIsPlayedAfterIt) {
  SoundPlayer& player = SpawnPlayer();
  player.PlayLoop(Clip("crowd"));
  player.FadeOut(0.5f);
  RunSeconds(0.6);
  // The short clip is over after 0.1 seconds, so silence afterwards shows that the faded loop did
  // not come back with it.
  player.PlayClip(Clip("kick"));
  RunSeconds(0.2);
  EXPECT_FALSE(player.IsPlaying());

  player.FadeOut(0.5f);
  RunSeconds(0.2);
  // The fade has 0.3 seconds left at this point. Starting a sound must cancel it, or it would
  // silence the new loop.
  player.PlayLoop(Clip("crowd"));
  RunSeconds(1);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_NEAR(player.Audio().volume, kHalfAsLoud, 0.001f);
}

TEST_F(SoundTest, EmptySetsPlayNothingAndTheEndSoundWaitsForSilence) {
  SoundPlayer& player = SpawnPlayer();
  RunFrames();
  // No sounds are assigned yet, so these four calls must do nothing; "whistle" is the first name
  // recorded.
  player.Play();
  player.PlayDelayedAlternative(0);
  player.End();
  player.Repeat(0.1);
  player.PlayClip(Clip("whistle", 1));
  player.endSounds = {Clip("end")};
  // The whistle lasts 1 second, so the end sound is still waiting after 0.9.
  player.End();
  RunSeconds(0.9);
  EXPECT_THAT(played, ElementsAre("whistle"));
  RunSeconds(1);
  EXPECT_THAT(played, ElementsAre("whistle", "end"));
}

TEST_F(SoundTest, RepeatedClipsKeepTheirDistanceAcrossARestart) {
  SoundPlayer& player = SpawnPlayer(2);
  player.sounds = {Clip("tick")};
  RunSeconds(1);
  player.Repeat(0.5);
  // Ticks fall at 0, 0.5 and 1.0 seconds. The restart at 1.1 keeps the distance to the last one,
  // so the fourth comes at 1.5 and not at once.
  RunSeconds(1.1);
  EXPECT_EQ(played.size(), 3u);
  player.StopRepeating();
  player.Repeat(0.5);
  RunSeconds(0.2);
  EXPECT_EQ(played.size(), 3u);
  RunSeconds(0.2);
  EXPECT_EQ(played.size(), 4u);
}

}  // namespace
}  // namespace toepoke

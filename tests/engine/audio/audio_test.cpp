/*
 * Plays sources against a clock that the tests move, partly without a device and partly with an
 * output that records what it is told. Audio owns that output, so a test keeps a reference and
 * reads the voices through it after running frames or changing a setting.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_output.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

// Keeps the latest settings of the voices now playing, ordered by id.
struct RecordingOutput : AudioOutput {
  std::map<VoiceId, VoiceSettings> voices;
  double lastDelay = 0;

  void Start(VoiceId voice, std::shared_ptr<AudioClip>, VoiceSettings settings, double delay) override {
    voices[voice] = settings;
    lastDelay = delay;
  }
  // Throws for a voice that was not started or has been stopped.
  void Change(VoiceId voice, VoiceSettings settings) override { voices.at(voice) = settings; }
  void Stop(VoiceId voice) override { voices.erase(voice); }
};

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    // The clip lasts 1 s, and making its samples counts as a failure: nothing here is really
    // heard.
    source.clip = AudioClip::Create("Second", 1, [](auto) { ADD_FAILURE() << "made unheard"; });
  }

  // Set up before the constructor's body runs, although it is declared below it.
  AudioSource& source = Spawn<AudioSource>();
};

// The wait of 0.5 s and 1 s of sound at double pitch end at 1.0 s, between the checks at 0.95 and
// 1.05. A time scale of 0 must not hold that up.
TEST_F(AudioTest, KeepsTimeWithoutADeviceAndWhateverTheTimeScale) {
  Time::timeScale(0);
  source.pitch = 2;
  source.PlayDelayed(0.5f);
  RunSeconds(0.95);
  EXPECT_TRUE(source.isPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, TheOutputFollowsTheSourceItsGroupAndTheListener) {
  auto owned = std::make_unique<RecordingOutput>();
  const RecordingOutput& output = *owned;
  Audio::SetOutput(std::move(owned));
  source.outputAudioMixerGroup = AudioMixer().AddGroup("SFX", 0.5f);
  source.loop = true;
  source.PlayOneShot(source.clip, 0.5f);
  source.Play();
  source.PlayDelayed(0.25f);  // replaces the clip, not the one-shot
  RunFrames();
  EXPECT_NEAR(output.lastDelay, 0.25, 1e-6);

  Audio::listenerVolume(0.5f);
  engine->Pause(true);
  // The one-shot and one voice for the clip, although the clip was started twice.
  ASSERT_EQ(output.voices.size(), 2u);
  // Group 0.5 times one-shot 0.5 times listener 0.5. The clip's voice has no one-shot factor,
  // hence 0.25, and the source's loop does not reach the one-shot.
  EXPECT_EQ(output.voices.begin()->second, (VoiceSettings{.gain = 0.125f, .loop = false, .paused = true}));
  EXPECT_EQ(output.voices.rbegin()->second, (VoiceSettings{.gain = 0.25f, .loop = true, .paused = true}));

  DestroyImmediate(source.gameObject());
  EXPECT_TRUE(output.voices.empty());
}

TEST_F(AudioTest, ASoundGoesOnWhereThePauseStoppedIt) {
  source.Play();
  RunSeconds(0.5);
  engine->Pause(true);
  // Far longer than the clip, so counting the paused time would end it. Only 0.5 + 0.4 s have
  // played at the next check.
  clock.Advance(600);
  engine->Pause(false);
  RunSeconds(0.4);
  EXPECT_TRUE(source.isPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ASpatialSourceFadesWithItsDistanceFromTheListener) {
  auto owned = std::make_unique<RecordingOutput>();
  const RecordingOutput& output = *owned;
  Audio::SetOutput(std::move(owned));
  Spawn<AudioListener>().transform().position({0, 0, 4});
  source.spatialBlend = 1;
  source.maxDistance = 7;
  source.Play();
  // Both gains follow from a near distance of 1 and the listener 4 away: 1 / 4 = 0.25, and (7 - 4)
  // / (7 - 1) = 0.5. The mode changes while the voice plays, so it must be read anew.
  for (const auto& [mode, gain] :
       {std::pair{AudioRolloffMode::Logarithmic, 0.25f}, {AudioRolloffMode::Linear, 0.5f}}) {
    source.rolloffMode = mode;
    RunFrames();
    EXPECT_FLOAT_EQ(output.voices.begin()->second.gain, gain);
  }
}

}  // namespace
}  // namespace toepoke

#include <AL/al.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/files.h"
#include "support/engine_process_memory.h"

namespace toepoke {
namespace {

struct Heard {
  int sources = 0;
  int loops = 0;
};

/// What the library plays now. The device's context is current on every thread.
Heard Playing() {
  constexpr ALuint kFirstIds = 64;  // the library numbers sources from 1
  Heard heard;
  for (ALuint id = 1; id <= kFirstIds; ++id) {
    if (!alIsSource(id)) continue;
    ALint state = AL_STOPPED, looping = AL_FALSE;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    alGetSourcei(id, AL_LOOPING, &looping);
    heard.sources += state == AL_PLAYING;
    heard.loops += state == AL_PLAYING && looping == AL_TRUE;
  }
  return heard;
}

template <class Condition>
bool Within(std::chrono::seconds limit, Condition condition) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

/// Plays into a device that plays into nothing, set up to have four sources: fewer than the game asks for.
/// Gives what went wrong, or nothing.
std::string PlayIntoFourSources() {
  const TemporaryFolder folder;
  const std::string settings = folder.path() + "/alsoft.conf";
  std::ofstream(settings) << "[general]\nsources = 4\n";
  setenv("ALSOFT_DRIVERS", "null", 1);
  setenv("ALSOFT_CONF", settings.c_str(), 1);

  const auto output = OpenSoundDevice();
  const auto music = AudioClip::Create("Music", 1, nullptr);
  output->Start(1, music, {.loop = true}, 0);
  if (!Within(std::chrono::seconds(5), [] { return Playing().loops == 1; })) return "no device";

  // An effect that would start late is dropped, as on a machine that cannot keep up, and a loaded machine can
  // hold the device's thread back that long: so effects are asked for until the device has no source left.
  const auto effect = AudioClip::Create("Effect", 30, nullptr);
  VoiceId voice = 2;
  const bool isFull = Within(std::chrono::seconds(10), [&] {
    const int playing = Playing().sources;
    if (playing < 4) output->Start(voice++, effect, {}, 0);
    return playing == 4;
  });
  if (!isFull || voice < 5)
    return fmt::format("{} sources play after {} effects", Playing().sources, voice - 2);

  output->Start(voice, music, {.loop = true}, 0);
  if (!Within(std::chrono::seconds(5), [] { return Playing().loops == 2; }))
    return "the second loop is silent";
  if (const int playing = Playing().sources; playing != 4) return fmt::format("{} sources play", playing);
  return "";
}

TEST(SoundDeviceTest, ALoopStillPlaysWhenTheDeviceHasNoSourceLeft) {
  // The library reads its settings once in a process, so the device with four sources is opened in a child,
  // and the other tests of this process keep the library's own. An emulated program cannot start itself
  // again, so there the child is a plain fork.
  GTEST_FLAG_SET(death_test_style, std::getenv("EMULATOR_SLOWDOWN") ? "fast" : "threadsafe");
  EXPECT_EXIT(
      {
        const std::string fault = PlayIntoFourSources();
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::_Exit(fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
      },
      testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// The sanitizer's allocator keeps freed blocks aside, and its own memory counts as the process's.
#if !defined(__SANITIZE_ADDRESS__)
/// The library makes room for hundreds of voices when the device opens; the game plays a few dozen.
TEST(SoundDeviceTest, TheVoicesThatNeverPlayKeepNoMemory) {
  if (std::getenv("EMULATOR_SLOWDOWN")) GTEST_SKIP() << "the emulator keeps the pages that are handed back";
  setenv("ALSOFT_DRIVERS", "null", 1);
  const double before = AnonymousMebibytes();
  const auto output = OpenSoundDevice();
  const auto music = AudioClip::Create("Music", 1, nullptr);
  const auto effect = AudioClip::Create("Effect", 30, nullptr);
  output->Start(1, music, {.loop = true}, 0);
  // An effect that would start late is dropped, and a loaded machine can hold the device's thread back that
  // long: so effects are asked for until eight play beside the music.
  VoiceId voice = 2;
  ASSERT_TRUE(Within(std::chrono::seconds(10), [&] {
    const int playing = Playing().sources;
    if (playing < 9) output->Start(voice++, effect, {}, 0);
    return playing >= 9;
  })) << "no device";
  // All of them made at once and kept would be more than 7 MiB.
  EXPECT_LT(AnonymousMebibytes() - before, 4);
}
#endif

}  // namespace
}  // namespace toepoke

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/code_pages.h"
#include "engine/platform/quiet_libraries.h"

namespace toepoke {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Effects that sound at once; a later one is dropped. Loops are never dropped: the game plays a few at most.
constexpr size_t kMostVoices = 48;
constexpr int kMostLoops = 8;
/// An effect that could not start within this time, because the device was still opening, is dropped.
constexpr auto kLatestStart = std::chrono::milliseconds(250);

/// Where `block` holds a pool that begins with a table of pointers to its entries, one stride apart, as many
/// as a library that keeps a pool of its own makes for it: the range from the block's start to the end of the
/// last entry. Nothing if the block begins otherwise.
std::optional<CodeMapping> PoolWithItsTable(const CodeMapping& block) {
  constexpr size_t kFewestEntries = 64;
  // The allocator's own words come first.
  constexpr size_t kFirstWordsLookedAt = 8;
  const auto* words = reinterpret_cast<const uintptr_t*>(block.start);
  const size_t count = (block.end - block.start) / sizeof(uintptr_t);
  for (size_t first = 0; first < kFirstWordsLookedAt && first + kFewestEntries < count; ++first) {
    const uintptr_t at = words[first];
    if (at <= block.start || at >= block.end || words[first + 1] <= at) continue;
    const uintptr_t stride = words[first + 1] - at;
    size_t entries = 2;
    while (first + entries < count && words[first + entries] == at + entries * stride) ++entries;
    if (entries >= kFewestEntries && at + entries * stride <= block.end) {
      return CodeMapping{block.start, at + entries * stride};
    }
  }
  return std::nullopt;
}

/// The library makes its voices when the context is made, as many as it might ever play (256 in some
/// versions) whatever it is asked for, in one block that it zeroes at once: 7 MiB, of which the game plays
/// at most a few dozen. The voices that it never plays are pages of zeros. With the device paused nothing
/// writes to them, so they can go back to the system, which maps a zero page again where a voice is used.
int64_t ReleaseUnplayedVoices(ALCdevice* device, const std::vector<CodeMapping>& before) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator keeps its own guard bytes among the blocks; reading them is an error.
  return 0;
#endif
  if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return 0;
  const auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
  const auto resume =
      reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
  if (!pause || !resume) return 0;
  int64_t released = 0;
  pause(device);
  for (const CodeMapping& mapping : AnonymousMappings()) {
    // Only a block that the context made, and only the voices in it: another thread may have mapped a block
    // meanwhile, which the system may have joined to this one, and be writing it.
    if (std::ranges::find(before, mapping) != before.end()) continue;
    if (const std::optional<CodeMapping> voices = PoolWithItsTable(mapping))
      released += ReleaseZeroPages(*voices);
  }
  resume(device);
  return released;
}

struct Order {
  enum class Kind { Start, Change, Stop };

  Kind kind;
  VoiceId voice;
  VoiceSettings settings;
  std::shared_ptr<AudioClip> clip;
  SteadyClock::time_point due;
};

/// The open device with its sources and buffers. It lives on the audio thread.
class Speaker {
 public:
  Speaker() : _device(alcOpenDevice(nullptr)) {
    // The game sends no voice through an effect, and each send keeps buffers for every voice that the device
    // can play at once. Every clip is mono. A library may raise the number of voices asked for.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 ALC_MONO_SOURCES,
                                 static_cast<ALCint>(kMostVoices) + kMostLoops,
                                 ALC_STEREO_SOURCES,
                                 0,
                                 0};
    if (!_device) return;
    const std::vector<CodeMapping> before = AnonymousMappings();
    _context = alcCreateContext(_device, attributes);
    if (!_context) return;
    alcMakeContextCurrent(_context);
    ReleaseUnplayedVoices(_device, before);
  }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  ~Speaker() {
    if (_context) {
      for (const auto& [voice, source] : _sources) alDeleteSources(1, &source);
      for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
  }

  void Obey(const Order& order) {
    if (!_context) return;
    if (order.kind == Order::Kind::Start) return Start(order);
    const auto playing = _sources.find(order.voice);
    if (playing == _sources.end()) return;
    if (order.kind == Order::Kind::Change) return Apply(playing->second, order.settings);
    alDeleteSources(1, &playing->second);
    _sources.erase(playing);
  }

 private:
  static ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  static void Apply(ALuint source, VoiceSettings settings) {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    const ALint state = StateOf(source);
    if (settings.paused && state == AL_PLAYING) alSourcePause(source);
    if (!settings.paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source);
  }

  void Start(const Order& order) {
    if (!order.settings.loop && SteadyClock::now() - order.due > kLatestStart) return;
    ReleaseUnused();
    if (!order.settings.loop && _sources.size() >= kMostVoices) return;

    const ALuint source = NewSource(order.settings.loop);
    if (source == 0) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(order.clip)));
    Apply(source, order.settings);
    _sources[order.voice] = source;
  }

  /// 0 if the device has no source left. A loop then takes the place of the effect that started first.
  ALuint NewSource(bool forLoop) {
    for (;;) {
      ALuint source = 0;
      alGetError();
      alGenSources(1, &source);
      if (alGetError() == AL_NO_ERROR) return source;
      const auto effect =
          std::ranges::find_if(_sources, [](const auto& entry) { return !IsLooping(entry.second); });
      if (!forLoop || effect == _sources.end()) return 0;
      alDeleteSources(1, &effect->second);
      _sources.erase(effect);
    }
  }

  static bool IsLooping(ALuint source) {
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    return looping == AL_TRUE;
  }

  void ReleaseUnused() {
    std::erase_if(_sources, [](const auto& entry) {
      if (StateOf(entry.second) != AL_STOPPED) return false;
      alDeleteSources(1, &entry.second);
      return true;
    });
    std::erase_if(_buffers, [](const auto& entry) {
      if (!entry.first.expired()) return false;
      alDeleteBuffers(1, &entry.second);  // refused while a source still plays it
      return !alIsBuffer(entry.second);
    });
  }

  ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
    ALuint& buffer = _buffers[clip];
    if (buffer != 0) return buffer;

    std::vector<std::int16_t> pcm;
    for (const float sample : clip->MakeSamples()) {
      pcm.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * 32'767));
    }
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])),
                 AudioClip::kSampleRate);
    return buffer;
  }

  ALCdevice* _device;
  ALCcontext* _context = nullptr;
  std::map<VoiceId, ALuint> _sources;
  std::map<std::weak_ptr<AudioClip>, ALuint, std::owner_less<>> _buffers;
};

class SoundDevice : public AudioOutput {
 public:
  ~SoundDevice() override {
    {
      const std::lock_guard lock(_mutex);
      _isClosing = true;
    }
    _hasNews.notify_one();
    _thread.join();
  }

  void Start(VoiceId voice, std::shared_ptr<AudioClip> clip, VoiceSettings settings, double delay) override {
    const auto wait = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(delay));
    Post({Order::Kind::Start, voice, settings, std::move(clip), SteadyClock::now() + wait});
  }
  void Change(VoiceId voice, VoiceSettings settings) override {
    Post({Order::Kind::Change, voice, settings, nullptr, SteadyClock::now()});
  }
  void Stop(VoiceId voice) override { Post({Order::Kind::Stop, voice, {}, nullptr, SteadyClock::now()}); }

 private:
  /// Keeps at most one order for a voice: news of one that has not started yet goes into its start.
  void Post(Order order) {
    const std::lock_guard lock(_mutex);
    const auto waiting = std::ranges::find(_orders, order.voice, &Order::voice);
    if (waiting == _orders.end()) {
      _orders.push_back(std::move(order));
    } else if (order.kind == Order::Kind::Stop) {
      *waiting = std::move(order);
    } else {
      waiting->settings = order.settings;
    }
    _hasNews.notify_one();
  }

  void Run() {
    Speaker speaker;
    std::unique_lock lock(_mutex);
    while (!_isClosing) {
      const auto next = std::ranges::min_element(_orders, {}, &Order::due);
      if (next == _orders.end()) {
        _hasNews.wait(lock);
      } else if (const auto due = next->due; due > SteadyClock::now()) {
        _hasNews.wait_until(lock, due);
      } else {
        const Order order = std::move(*next);
        _orders.erase(next);
        lock.unlock();
        speaker.Obey(order);
        lock.lock();
      }
    }
  }

  std::mutex _mutex;
  std::condition_variable _hasNews;
  std::vector<Order> _orders;
  bool _isClosing = false;
  std::thread _thread{[this] { Run(); }};
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  SilenceSoundLibraries();
  return std::make_unique<SoundDevice>();
}

}  // namespace toepoke

#pragma once

#include <cstdint>
#include <memory>

namespace toepoke {

class AudioClip;

/// Names one playing of a clip.
using VoiceId = std::uint64_t;

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// What makes the engine's voices heard. It only follows orders: the engine keeps the time.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void Start(VoiceId voice, std::shared_ptr<AudioClip> clip, VoiceSettings settings,
                     double delay) = 0;
  virtual void Change(VoiceId voice, VoiceSettings settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

/// The system's sound device, opened and driven on a thread of its own. Silent if there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace toepoke

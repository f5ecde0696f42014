#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace toepoke {

class AudioOutput;

/// A fader for the sources routed to it.
struct AudioMixerGroup {
  std::string name;
  float volume = 1;
};

class AudioMixer {
 public:
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, float volume = 1);
  /// The first group of that name, or null.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

enum class AudioRolloffMode { Logarithmic, Linear };

/// Plays one clip at a time, and any number of one-shots over it. Changes to its fields are heard in what is
/// already playing. It falls silent when it is disabled, and keeps time whether or not there is a device.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  /// Linear, 0..1.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  /// Plays `clip` whenever the source is enabled.
  bool playOnAwake = false;
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;

  /// How far, from 0 to 1, the distance to the `AudioListener` lowers the volume.
  float spatialBlend = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

  /// Starts `clip` from its beginning, in place of the clip that was playing.
  void Play();
  void PlayDelayed(float seconds);
  /// At a time of `Audio::dspTime`.
  void PlayScheduled(double time);
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  /// One-shots too.
  void Stop();
  /// Also while a one-shot sounds or a start is awaited.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
};

/// Marks where the player's ears are. Without one, distance plays no part.
class AudioListener : public Component {
 public:
  void OnEnable() override;
};

/// What all sources share.
class Audio {
 public:
  /// Linear, 0..1.
  static float listenerVolume();
  static void listenerVolume(float value);
  static bool listenerPaused();
  static void listenerPaused(bool value);

  /// Seconds on the audio clock, which ignores the time scale.
  static double dspTime();

  /// Raised for each play or one-shot when it is asked for.
  static Event<AudioSource&, const AudioClip&>& onPlay();

  /// Without an output everything is silent.
  static void SetOutput(std::unique_ptr<AudioOutput> output);
};

}  // namespace toepoke

#pragma once

#include "framework/sound/sound.h"

namespace toepoke {

/// Plays random clips at a random pitch. A one-shot sounds over whatever is playing; any other play restarts
/// the source. Playing from an empty set does nothing.
class SoundPlayer : public Sound {
 public:
  using Clips = std::vector<Clip>;

  Clips sounds;
  Clips alternativeSounds;
  Clips endSounds;
  /// Half the width of the range around `pitch`.
  float pitchVariation = 0;
  float pitch = 1;
  bool playOnStart = false;
  /// How many sources take turns.
  int bufferSize = 1;

  void Play(bool oneShot = true) { PlayRandomClip(sounds, oneShot); }
  void PlayAlternative(bool oneShot = true) { PlayRandomClip(alternativeSounds, oneShot); }
  void PlayRandomClip(const Clips& audioList, bool oneShot = true);
  void PlayClip(const Clip& clip, bool oneShot = true);
  /// `volume` is a loudness.
  void PlayClip(const Clip& clip, float volume, bool oneShot = true);
  void PlayClip(const Clip& clip, float volume, float clipPitch, bool oneShot = true);
  /// These two leave pitch and loudness as they are.
  void PlayDelayed(float delay) { PlayDelayedFrom(sounds, delay); }
  void PlayDelayedAlternative(float delay) { PlayDelayedFrom(alternativeSounds, delay); }

  /// Plays one of `endSounds` as soon as the current source is silent.
  void End() { _ending = !endSounds.empty(); }
  /// Plays one of `sounds` every `delay` seconds of the audio clock, and never two closer than that.
  void Repeat(double delay, double startDelay = 0);
  /// A clip that is already scheduled still plays.
  void StopRepeating() { _isRepeating = false; }
  void Stop() { Audio().Stop(); }
  bool IsPlaying() { return Audio().isPlaying(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float RandomPitch() const;
  void PlayDelayedFrom(const Clips& clips, float delay);
  void ScheduleNextClip();

  bool _ending = false;
  bool _isRepeating = false;
  double _nextClipTime = 0;
  double _lastClipTime = 0;
  double _repeatDelay = 0;
};

}  // namespace toepoke

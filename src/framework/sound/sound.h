#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/events/base.h"

namespace toepoke {

/// Volume as the ear hears it, 0..1: half the loudness is 10 dB less.
namespace Loudness {

float GetLoudness(const AudioSource& audioSource);
/// Returns the linear volume that it set.
float SetLoudness(AudioSource& audioSource, float value);
float Listener();
void Listener(float value);
/// The loudness of a linear volume.
float FloatToDecibels(float normalized);

}  // namespace Loudness

struct SoundConfig {
  /// Its groups are named after the values of `Sound::SoundType`.
  std::shared_ptr<AudioMixer> mainMixer;
  /// The listener's loudness while sound is on.
  float initialVolume = 1;
  /// Silences the game whatever the player has chosen.
  bool forceMute = false;
};

/// A ring of audio sources on one object, routed to the mixer group of its type. The first is the source that
/// the object already has, or else a new one.
class Sound : public Base {
 public:
  enum class SoundType { SFX, UI, MUSIC, VO, UI_MENU };
  using Clip = std::shared_ptr<AudioClip>;

  SoundType soundType = SoundType::SFX;

  /// A derived class with its own `Inject` passes the configuration on.
  void Inject(SoundConfig& config) { _config = &config; }
  /// Runs once, when the sound wakes or is first used.
  void Initialize();
  bool IsInitialized() const { return !_audioList.empty(); }

  /// The loudness of later plays. `ApplyVolume` gives it to what is already playing.
  float Volume() const { return _currentVolume; }
  void Volume(float loudness) { _currentVolume = loudness; }
  void ApplyVolume();

  AudioSource& Audio();
  int NextAudioIndex();
  AudioSource& NextAudio();
  void MoveToNextAudio() { _currentAudioIdx = NextAudioIndex(); }
  /// With the settings of the current source.
  void AddAudioSource();

  /// Fades the current source out and a loop of the clip in.
  void CrossFade(const Clip& clip, float time);
  /// Stops the current source at the end of the fade, unless something else has been played on it by then.
  void FadeOut(float time);
  void PlayLoop(const Clip& clip);
  void PlayLoop(const Clip& clip, float volume);

 protected:
  void Awake() override;
  int sourceCount() const { return static_cast<int>(_audioList.size()); }
  /// The current source, for a new play: a fade-out that is still running on it ends now.
  AudioSource& TakeAudio();
  /// Jumps to the end of a running cross-fade, which makes the new loop the current source.
  void FinishCrossFadeNow();

  float _initialVolume = 1;

 private:
  Routine RunCrossFade(float time);
  void FinishCrossFade();

  SoundConfig* _config = nullptr;
  std::vector<Ref<AudioSource>> _audioList;
  int _currentAudioIdx = 0;
  float _currentVolume = 1;
  Task<> _crossFade;
  float _crossFadeVolume = 1;
  Tween _fadeOut;
};

}  // namespace toepoke

/*
 * Plays sound through a ring of audio sources, where `_currentAudioIdx` marks the current one. The
 * accessors call `Initialize` on demand, so the ring has a source before it is indexed. A
 * cross-fade starts the clip on the next source, shifts the volume over frame by frame and then
 * advances the ring. Callers give loudness, which is converted to linear volume on its way to a
 * source, while the fades work on linear volume directly.
 */
#include "framework/sound/sound.h"

#include <cmath>

#include "engine/core/enum_names.h"

namespace toepoke {
namespace {

constexpr float kLoudnessToVolume = 1.660964f;  // log4(10)

// A loudness of 0.5 gives a volume of about 0.316, which is 10 dB below full.
float VolumeOf(float loudness) { return std::pow(Clamp01(loudness), kLoudnessToVolume); }

}  // namespace

float Loudness::GetLoudness(const AudioSource& audioSource) { return FloatToDecibels(audioSource.volume); }
float Loudness::SetLoudness(AudioSource& audioSource, float value) {
  return audioSource.volume = VolumeOf(value);
}
float Loudness::Listener() { return FloatToDecibels(Audio::listenerVolume()); }
void Loudness::Listener(float value) { Audio::listenerVolume(VolumeOf(value)); }
float Loudness::FloatToDecibels(float normalized) { return std::pow(normalized, 1 / kLoudnessToVolume); }

void Sound::Initialize() {
  if (IsInitialized()) return;
  AudioSource& source = gameObject().GetOrAddComponent<AudioSource>();
  _audioList.emplace_back(source);
  if (_config && _config->mainMixer) {
    if (auto group = _config->mainMixer->FindGroup(EnumName(soundType))) source.outputAudioMixerGroup = group;
  }
  // The volume set on the source beforehand becomes the starting loudness.
  _currentVolume = _initialVolume = Loudness::GetLoudness(source);
  ApplyVolume();
}

void Sound::ApplyVolume() {
  for (const Ref<AudioSource>& source : _audioList) Loudness::SetLoudness(*source, _currentVolume);
}

AudioSource& Sound::Audio() {
  Initialize();
  return *_audioList[_currentAudioIdx];
}

int Sound::NextAudioIndex() {
  Initialize();
  // With a single source the next one is the current one.
  return (_currentAudioIdx + 1) % sourceCount();
}

AudioSource& Sound::NextAudio() { return *_audioList[NextAudioIndex()]; }

void Sound::AddAudioSource() {
  const AudioSource& model = Audio();
  AudioSource& source = gameObject().AddComponent<AudioSource>();
  source.volume = model.volume;
  source.pitch = model.pitch;
  source.rolloffMode = model.rolloffMode;
  source.minDistance = model.minDistance;
  source.maxDistance = model.maxDistance;
  source.spatialBlend = model.spatialBlend;
  source.ignoreListenerPause = model.ignoreListenerPause;
  source.ignoreListenerVolume = model.ignoreListenerVolume;
  source.outputAudioMixerGroup = model.outputAudioMixerGroup;
  _audioList.emplace_back(source);
}

void Sound::CrossFade(const Clip& clip, float time) {
  Initialize();
  // The two clips need separate sources to overlap.
  if (sourceCount() == 1) AddAudioSource();
  // Must come before `NextAudio`, because finishing the earlier fade advances the ring.
  FinishCrossFadeNow();
  AudioSource& next = NextAudio();
  next.clip = clip;
  next.loop = true;
  next.volume = 0;
  next.mute = false;
  next.Play();
  _crossFade = StartRoutine(RunCrossFade(time));
}

void Sound::FadeOut(float time) {
  _fadeOut.Kill();
  AudioSource& source = Audio();
  // Holds the source that the fade began on, so that one is stopped even if the ring has moved
  // since.
  _fadeOut = TweenField(source, source.volume, 0, time).Ease(Ease::InOutCubic).OnComplete([&source] {
    source.Stop();
  });
}

void Sound::PlayLoop(const Clip& clip) {
  Initialize();
  PlayLoop(clip, _currentVolume);
}

void Sound::PlayLoop(const Clip& clip, float volume) {
  AudioSource& source = TakeAudio();
  source.clip = clip;
  source.loop = true;
  source.mute = false;
  Loudness::SetLoudness(source, volume);
  if (sourceCount() > 1) NextAudio().mute = true;
  source.Play();
}

void Sound::Awake() {
  Base::Awake();
  Initialize();
}

AudioSource& Sound::TakeAudio() {
  if (_fadeOut) {
    _fadeOut.Complete();
    // The completed fade has left the volume at 0, so the loudness is restored for the next play.
    ApplyVolume();
  }
  return Audio();
}

void Sound::FinishCrossFadeNow() {
  if (_crossFade.IsCompleted()) return;
  // Cancelled first, or the routine would later finish too and advance the ring a second time.
  _crossFade.Cancel();
  FinishCrossFade();
}

Routine Sound::RunCrossFade(float time) {
  _crossFadeVolume = Audio().volume;
  for (float timeElapsed = Time::deltaTime(); timeElapsed < time; timeElapsed += Time::deltaTime()) {
    // The two volumes add up to the starting one: from 0.8, after 0.5 of 2 seconds, the next
    // source has 0.2 and the current one 0.6.
    NextAudio().volume = timeElapsed / time * _crossFadeVolume;
    Audio().volume = _crossFadeVolume - NextAudio().volume;
    co_await NextFrame();
  }
  FinishCrossFade();
}

void Sound::FinishCrossFade() {
  Audio().mute = true;
  Audio().Stop();
  MoveToNextAudio();
  // `Audio` is now the new source. The loop ends before its last step reaches the full volume, so
  // it is set here.
  Audio().volume = _crossFadeVolume;
}

}  // namespace toepoke

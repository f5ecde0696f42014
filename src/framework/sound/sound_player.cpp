/*
 * Picks clips and plays them on the current source of the ring. The `PlayClip` overloads fill in
 * loudness and then pitch, and end in the one that touches the source. Repeating is driven by
 * `Update`, which schedules clips ahead on the audio clock and moves to the next source after
 * each.
 */
#include "framework/sound/sound_player.h"

#include "engine/core/random.h"

namespace toepoke {

void SoundPlayer::PlayRandomClip(const Clips& audioList, bool oneShot) {
  if (!audioList.empty()) PlayClip(Random::Pick(audioList), oneShot);
}

void SoundPlayer::PlayClip(const Clip& clip, bool oneShot) {
  // `Volume` is read from the source only during initialization, so this must come first.
  Initialize();
  PlayClip(clip, Volume(), oneShot);
}

void SoundPlayer::PlayClip(const Clip& clip, float volume, bool oneShot) {
  PlayClip(clip, volume, RandomPitch(), oneShot);
}

void SoundPlayer::PlayClip(const Clip& clip, float volume, float clipPitch, bool oneShot) {
  if (!clip) return;
  AudioSource& source = TakeAudio();
  source.pitch = clipPitch;
  Loudness::SetLoudness(source, volume);
  if (oneShot) {
    source.PlayOneShot(clip);
  } else {
    source.clip = clip;
    source.Play();
  }
}

void SoundPlayer::Repeat(double delay, double startDelay) {
  if (_isRepeating) return;
  _isRepeating = true;
  _repeatDelay = delay;
  _nextClipTime = toepoke::Audio::dspTime() + startDelay;
  // `ScheduleNextClip` sets no loudness, so the sources get it here.
  ApplyVolume();
  // With a delay of 2, a last clip at 10 and a start at 11, the gap is too short and the next clip
  // moves to 13.
  if (_repeatDelay > _nextClipTime - _lastClipTime) _nextClipTime += _repeatDelay;
}

void SoundPlayer::Awake() {
  Sound::Awake();
  while (sourceCount() < bufferSize) AddAudioSource();
}

void SoundPlayer::Start() {
  _ending = false;
  _isRepeating = false;
  if (playOnStart) Play();
}

void SoundPlayer::Update() {
  if (_ending && !IsPlaying()) {
    PlayRandomClip(endSounds);
    _ending = false;
  }
  // Schedules half a delay ahead: with a delay of 2, the clip for 13 is handed over once the clock
  // passes 12.
  if (_isRepeating && _nextClipTime < toepoke::Audio::dspTime() + _repeatDelay / 2) ScheduleNextClip();
}

float SoundPlayer::RandomPitch() const {
  return Random::Range(pitch - pitchVariation, pitch + pitchVariation);
}

void SoundPlayer::PlayDelayedFrom(const Clips& clips, float delay) {
  if (clips.empty()) return;
  AudioSource& source = TakeAudio();
  source.clip = Random::Pick(clips);
  source.PlayDelayed(delay);
}

void SoundPlayer::ScheduleNextClip() {
  if (sounds.empty()) return;
  AudioSource& source = TakeAudio();
  source.clip = Random::Pick(sounds);
  source.pitch = RandomPitch();
  source.PlayScheduled(_nextClipTime);
  _lastClipTime = _nextClipTime;
  _nextClipTime += _repeatDelay;
  MoveToNextAudio();
}

}  // namespace toepoke

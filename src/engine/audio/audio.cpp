/*
 * Keeps a list of voices, one for each play or one-shot, and moves them along on a clock of its
 * own. AudioSource and Audio pass their calls to the one shared Voices module, which holds all
 * playback state. Add and Stop edit the list; Advance then works out each voice's settings, tells
 * the output what is new or changed, and drops voices that have reached their end. Progress is
 * counted here rather than asked of the output, so a sound ends on time even without one.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"

namespace toepoke {
namespace {

/// A device cannot stand still or run backwards.
constexpr float kLowestPitch = 0.01f;

/// Everything that sounds now or is due to, with its progress.
class Voices : public Object {
 public:
  std::unique_ptr<AudioOutput> output;
  Ref<AudioListener> listener;
  float listenerVolume = 1;
  bool isListenerPaused = false;
  double time = 0;
  Event<AudioSource&, const AudioClip&> played;

  Voices() {
    OnPhase(Phase::Effects).Add(this, [this] { Advance(Time::unscaledDeltaTime()); });
    // A step of zero passes the pause on to the output at once, without moving the clock or any
    // voice.
    Engine::Current().paused.Add(this, [this](bool paused) {
      _isApplicationPaused = paused;
      Advance(0);
    });
  }

  /// The output hears of it at the end of the frame, with the settings that the source has by then.
  void Add(AudioSource& source, const std::shared_ptr<AudioClip>& clip, double startTime,
           std::optional<float> oneShotVolume) {
    // A refused sound raises no `played` event either.
    if (!clip || !source.isActiveAndEnabled()) return;
    // A start time in the past becomes the present, so a negative delay plays at once.
    _voices.push_back({++_lastId, source, clip, std::max(startTime, time), oneShotVolume});
    played.Invoke(source, *clip);
  }

  void Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(_voices, [&](const Voice& voice) {
      if (voice.source.get() != &source || (voice.oneShotVolume && !oneShotsToo)) return false;
      // A voice that was added but not yet passed on is unknown to the output, so dropping it from
      // the list is enough.
      if (output && voice.heard) output->Stop(voice.id);
      return true;
    });
  }

  bool IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source.get() == &source; });
  }

 private:
  struct Voice {
    VoiceId id;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    double startTime;
    std::optional<float> oneShotVolume;
    /// Seconds of the clip behind it.
    double position = 0;
    /// What the output was last told.
    std::optional<VoiceSettings> heard = {};
  };

  void Advance(double seconds) {
    // Offsets within the step are measured from its beginning. If the clock goes from 1.0 to 1.5
    // and a voice is due at 1.25, the output is told to wait 0.25 seconds, and the position gains
    // 0.25 times the pitch.
    const double before = std::exchange(time, time + seconds);
    std::erase_if(_voices, [&](Voice& voice) {
      if (!voice.source) return true;
      const VoiceSettings settings = SettingsOf(voice);
      if (output && !voice.heard) {
        output->Start(voice.id, voice.clip, settings, std::max(voice.startTime - before, 0.0));
      } else if (output && settings != voice.heard) {
        output->Change(voice.id, settings);
      }
      if (output) voice.heard = settings;

      if (!settings.paused)
        voice.position += std::clamp(time - voice.startTime, 0.0, seconds) * settings.pitch;
      // While it loops, a voice stays in the list however far its position has run.
      return !settings.loop && voice.position >= voice.clip->length();
    });
  }

  VoiceSettings SettingsOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    float gain = source.mute ? 0 : Clamp01(source.volume) * voice.oneShotVolume.value_or(1) * Falloff(source);
    if (source.outputAudioMixerGroup) gain *= source.outputAudioMixerGroup->volume;
    if (!source.ignoreListenerVolume) gain *= listenerVolume;
    // A one-shot plays once even on a source that loops.
    return {.gain = gain,
            .pitch = std::max(source.pitch, kLowestPitch),
            .loop = source.loop && !voice.oneShotVolume,
            .paused = _isApplicationPaused || (isListenerPaused && !source.ignoreListenerPause)};
  }

  float Falloff(const AudioSource& source) const {
    if (!listener || source.spatialBlend <= 0) return 1;
    const float distance = Distance(source.transform().position(), listener->transform().position());
    if (distance <= source.minDistance) return 1;
    // With `minDistance` 1 and a distance of 4, the logarithmic mode leaves 1/4, and falls no
    // further beyond `maxDistance`. The linear mode reaches 0 at `maxDistance`. A `spatialBlend`
    // of 0.5 then turns 1/4 into 0.625, half way back to full volume.
    const float remaining = source.rolloffMode == AudioRolloffMode::Linear
                                ? 1 - InverseLerp(source.minDistance, source.maxDistance, distance)
                                : source.minDistance / std::min(distance, source.maxDistance);
    return Lerp(1.f, remaining, source.spatialBlend);
  }

  std::vector<Voice> _voices;
  VoiceId _lastId = 0;
  bool _isApplicationPaused = false;
};

}  // namespace

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, float volume) {
  return _groups.emplace_back(std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::move(name), volume}));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find_if(_groups, [name](const auto& group) { return group->name == name; });
  return found == _groups.end() ? nullptr : *found;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) { PlayScheduled(Audio::dspTime() + seconds); }

void AudioSource::PlayScheduled(double time) {
  // Stop has to come before Add, or it would remove the new voice as well. One-shots play on.
  Module<Voices>().Stop(*this, /*oneShotsToo=*/false);
  Module<Voices>().Add(*this, clip, time, std::nullopt);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  Module<Voices>().Add(*this, oneShot, Audio::dspTime(), volumeScale);
}

void AudioSource::Stop() { Module<Voices>().Stop(*this, /*oneShotsToo=*/true); }

// Stays true until the Advance in which the last voice of this source runs out.
bool AudioSource::isPlaying() const { return Module<Voices>().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// This also cancels starts that are still awaited.
void AudioSource::OnDisable() { Stop(); }

// The listener enabled last is the one that counts.
void AudioListener::OnEnable() { Module<Voices>().listener = this; }

float Audio::listenerVolume() { return Module<Voices>().listenerVolume; }
void Audio::listenerVolume(float value) { Module<Voices>().listenerVolume = Clamp01(value); }
bool Audio::listenerPaused() { return Module<Voices>().isListenerPaused; }
void Audio::listenerPaused(bool value) { Module<Voices>().isListenerPaused = value; }
// The clock stands still between two steps, so sounds asked for in between share the same start
// time.
double Audio::dspTime() { return Module<Voices>().time; }
Event<AudioSource&, const AudioClip&>& Audio::onPlay() { return Module<Voices>().played; }
void Audio::SetOutput(std::unique_ptr<AudioOutput> output) { Module<Voices>().output = std::move(output); }

}  // namespace toepoke

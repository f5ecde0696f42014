/*
 * Turns a list of notes into a clip. Synthesise settles only the length and hands the clip a
 * closure; the mixing runs when the clip's samples are made. Each voice is then added to the
 * shared buffer, and the sum is scaled last.
 */
#include "engine/audio/synthesis.h"

#include "engine/core/random.h"

namespace toepoke {
namespace {

constexpr float kSampleSeconds = 1.f / AudioClip::kSampleRate;

/// White noise through a resonant band-pass filter.
class NoiseBand {
 public:
  explicit NoiseBand(uint64_t seed) : _random(seed) {}

  float Next(float hertz) {
    // The cap at 7000 Hz keeps the step below 1, where this feedback filter stays stable.
    const float step = 2 * std::sin(kPi * std::min(hertz, 7000.f) * kSampleSeconds);
    _low += step * _band;
    _band += step * (_random.Range(-1.f, 1.f) - _low - 0.6f * _band);
    // A narrow, low band lets less noise through; the division evens out the loudness.
    return _band / std::sqrt(step);
  }

 private:
  RandomSource _random;
  float _low = 0;
  float _band = 0;
};

float Tone(Timbre timbre, float phase, float left) {
  const float root = std::sin(phase);
  if (timbre == Timbre::Bell)
    return root + left * left * (0.4f * std::sin(2 * phase) + 0.2f * std::sin(4 * phase));
  if (timbre == Timbre::Sine) return root;
  return root + 0.55f * std::sin(2 * phase) + 0.3f * std::sin(3 * phase) + 0.12f * std::sin(4 * phase);
}

void Mix(const Voice& voice, uint64_t seed, std::span<float> samples) {
  NoiseBand noise(seed);
  const size_t first = static_cast<size_t>(voice.start / kSampleSeconds);
  const float glide = voice.endHertz > 0 ? voice.endHertz / voice.hertz : 1;
  float phase = 0;
  for (size_t i = 0; i * kSampleSeconds < voice.length; ++i) {
    const float time = i * kSampleSeconds;
    // Falls from 1 when the attack ends to 0 at the voice's end. With the default voice it is 0.5
    // at 0.1015 s, which a decay of 3 turns into 0.125.
    const float left = InverseLerp(voice.length, voice.attack, time);
    const float hertz = voice.hertz * std::pow(glide, time / voice.length) *
                        (1 + voice.vibrato * std::sin(2 * kPi * voice.vibratoHertz * time));
    // Adding up the phase keeps the wave unbroken while the pitch moves.
    phase = Repeat(phase + 2 * kPi * hertz * kSampleSeconds, 2 * kPi);
    const float wave = voice.timbre == Timbre::Noise ? noise.Next(hertz) : Tone(voice.timbre, phase, left);
    samples[(first + i) % samples.size()] +=
        wave * voice.gain * InverseLerp(0, voice.attack, time) * std::pow(left, voice.decay);
  }
}

}  // namespace

float NoteHertz(float semitones) { return 261.626f * std::exp2(semitones / 12); }

std::shared_ptr<AudioClip> Synthesise(std::string name, float peak, std::vector<Voice> voices,
                                      float loopLength) {
  float end = 0;
  for (const Voice& voice : voices) end = std::max(end, voice.start + voice.length);
  // The two spare samples take up rounding, so that the tail does not wrap onto the start.
  const float length = loopLength > 0 ? loopLength : end + 2 * kSampleSeconds;
  return AudioClip::Create(std::move(name), length,
                           [peak, voices = std::move(voices)](std::span<float> samples) {
                             for (size_t i = 0; i < voices.size(); ++i) Mix(voices[i], i, samples);
                             // Starting above zero keeps a silent mix from dividing by zero.
                             float loudest = 1e-6f;
                             for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
                             for (float& sample : samples) sample *= peak / loudest;
                           });
}

}  // namespace toepoke

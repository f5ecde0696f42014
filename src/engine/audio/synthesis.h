#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace toepoke {

enum class Timbre {
  Sine,
  Bell,   ///< Bright partials that die away before the note does.
  Brass,  ///< A full, round stack of harmonics.
  Noise,  ///< A band of noise around the frequency.
};

/// One note of a synthesised sound: it swells for `attack` seconds, then dies away to nothing at its end.
struct Voice {
  Timbre timbre = Timbre::Sine;
  float start = 0;
  float length = 0.2f;
  float hertz = 440;
  /// Where the pitch glides to; 0 holds it.
  float endHertz = 0;
  float gain = 1;
  float attack = 0.003f;
  /// 1 fades evenly; more drops quickly and rings on quietly.
  float decay = 3;
  /// A waver in pitch, as a share of it, and its rate.
  float vibrato = 0;
  float vibratoHertz = 6;
};

/// The frequency of a note so many semitones above middle C.
float NoteHertz(float semitones);

/// Mixes the voices and scales the mix so that its loudest sample is `peak`. With a `loopLength`, what sounds
/// past it wraps round to the start.
std::shared_ptr<AudioClip> Synthesise(std::string name, float peak, std::vector<Voice> voices,
                                      float loopLength = 0);

}  // namespace toepoke

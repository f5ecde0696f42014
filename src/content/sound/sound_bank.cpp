/*
 * Makes the sound effects out of lists of synthesised voices. `RecipeOf` gives the loudness,
 * voices and loop length of a sound, built with small helpers that each return a list, and
 * `operator+` layers those lists. `ClipOf` has a recipe rendered when its sound is first asked for
 * and keeps the clip in the `SoundBank` module, so later calls share it. Times are in seconds and
 * pitches in hertz, except that `Tune` takes semitones.
 */
#include "content/sound/sound_bank.h"

#include <map>

#include "engine/audio/synthesis.h"
#include "engine/core/engine.h"
#include "engine/core/enum_names.h"

namespace toepoke {
namespace {

using Voices = std::vector<Voice>;

struct Recipe {
  /// Well below 1, to leave room for the sounds that come together at a goal.
  float peak;
  Voices voices;
  // Zero in every recipe but `FeverLoop`, which gives the two seconds of its bar.
  float loopLength = 0;
};

// Takes the first list by value and returns it, so a chain of sums hands one growing list along. A
// bare braced list cannot stand beside `+`, hence the `Voices{{...}}` in some recipes.
Voices operator+(Voices first, const Voices& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// A drum: a sine that drops in pitch.
Voices Thump(float hertz, float length, float start = 0) {
  // The pitch ends at 35% of where it began: the kick's 210 Hz falls to 73.5.
  return {{.start = start, .length = length, .hertz = hertz, .endHertz = hertz * 0.35f}};
}

Voices Hiss(float from, float to, float length, float gain, float attack = 0.002f, float start = 0) {
  return {{Timbre::Noise, start, length, from, to, gain, attack}};
}

/// Notes in semitones above middle C, one every `beat` seconds.
Voices Tune(Timbre timbre, std::initializer_list<float> notes, float beat, float ring, float start = 0) {
  Voices voices;
  for (float note : notes) {
    // `ring` is separate from `beat`, so notes may overlap: the last of the seven in `Unlock`
    // starts at 0.36 and ends at 0.96.
    voices.push_back({timbre, start, ring, NoteHertz(note), 0, 0.6f, timbre == Timbre::Brass ? 0.02f : 0.003f,
                      timbre == Timbre::Brass ? 1.2f : 3});
    // A beat of zero leaves the notes on one start time and so makes a chord.
    start += beat;
  }
  return voices;
}

/// Many throats on one vowel, rising or falling by `glide`.
Voices Crowd(float length, float glide) {
  Voices voices;
  for (float formant : {620.f, 1100.f, 2400.f}) {
    // The higher a band, the quieter: the gains come to about 1.13, 0.64 and 0.29.
    voices.push_back({Timbre::Noise, 0, length, formant, formant * glide, 700 / formant, 0.22f, 1.4f});
  }
  for (int i = 0; i < 9; ++i) {
    const float hertz = 190 + 31.7f * i;
    // Nine voices from 190 to 443.6 Hz, each 0.03 later than the one before, so that they do not
    // move as one. The last ends at 0.24 + 0.7 * length, which stays within the noise for lengths
    // of 0.8 and up.
    voices.push_back({Timbre::Brass, 0.03f * i, length * 0.7f, hertz, hertz * glide, 0.035f, 0.2f, 1.5f,
                      0.02f, 4 + 0.43f * i});
  }
  return voices;
}

Voices TerraceBeat() {
  // Eight notes of 0.25 fill the two seconds that `FeverLoop` gives as its loop length; change
  // both together. The last note ends at 1.95, before the loop comes round.
  Voices bar = Tune(Timbre::Brass, {-12, -12, -5, -12, -7, -7, -5, -3}, 0.25f, 0.2f);
  for (float beat : {0.f, 0.5f, 1.f, 1.5f}) bar = bar + Thump(150, 0.2f, beat);
  for (float beat : {0.25f, 0.75f, 1.25f, 1.625f, 1.75f}) {
    bar = bar + Hiss(1800, 1400, 0.1f, 0.7f, 0.002f, beat);
  }
  return bar;
}

// The switch has no default, so a compiler that checks enum switches can point out a sound without
// a recipe.
Recipe RecipeOf(Sfx sound) {
  using enum Timbre;
  switch (sound) {
    case Sfx::Click: return {0.28f, {{Bell, 0, 0.07f, 620, 900}}};
    case Sfx::Pop: return {0.25f, {{Sine, 0, 0.13f, 330, 990}}};
    case Sfx::Whoosh: return {0.16f, Hiss(500, 2600, 0.32f, 1, 0.12f)};
    case Sfx::Kick:
      return {0.45f, Thump(210, 0.16f) + Hiss(1500, 600, 0.05f, 0.6f) + Hiss(700, 1900, 0.3f, 0.12f, 0.06f)};
    case Sfx::Bounce: return {0.3f, Thump(260, 0.11f) + Hiss(900, 500, 0.03f, 0.3f)};
    case Sfx::Net:
      return {0.25f, Hiss(4200, 1500, 0.35f, 1, 0.01f) + Tune(Bell, {19, 24, 28, 31}, 0.06f, 0.5f)};
    case Sfx::Whistle:
      return {0.13f, Voices{{Sine, 0, 0.3f, 2350, 2450, 1, 0.02f, 0.5f, 0.035f, 38}} +
                         Hiss(2400, 2400, 0.3f, 0.15f)};
    case Sfx::Cheer: return {0.35f, Crowd(2, 1.2f)};
    case Sfx::Groan: return {0.26f, Crowd(1.2f, 0.62f) + Tune(Bell, {7, 4, 0}, 0.16f, 0.45f)};
    case Sfx::Fanfare:
      // The chord starts at 0.33, three beats of 0.11, just where a fourth single note would have
      // come.
      return {0.3f, Tune(Brass, {7, 12, 16}, 0.11f, 0.14f) + Tune(Brass, {0, 12, 16, 19}, 0, 0.7f, 0.33f)};
    case Sfx::Step: return {0.05f, Thump(170, 0.05f) + Hiss(2200, 1200, 0.05f, 0.6f)};
    case Sfx::Slide: return {0.18f, Hiss(2600, 700, 0.45f, 1, 0.05f)};
    case Sfx::Block: return {0.4f, Thump(180, 0.2f) + Hiss(1100, 400, 0.08f, 0.8f)};
    case Sfx::Punch:
      return {0.42f, Thump(140, 0.26f) + Hiss(2400, 500, 0.12f, 1) + Tune(Bell, {19}, 0, 0.25f)};
    case Sfx::Fall:
      return {0.24f, Thump(130, 0.18f) + Thump(110, 0.14f, 0.13f) + Hiss(700, 300, 0.22f, 0.35f)};
    case Sfx::Streak: return {0.22f, Tune(Bell, {12, 19}, 0.05f, 0.28f)};
    case Sfx::Coin: return {0.14f, Tune(Bell, {23, 28}, 0.055f, 0.22f)};
    case Sfx::Gem: return {0.2f, Tune(Bell, {24, 31, 36}, 0.045f, 0.35f)};
    case Sfx::Key: return {0.26f, Tune(Bell, {19, 24, 28, 31, 36}, 0.06f, 0.45f)};
    case Sfx::Star: return {0.26f, Tune(Bell, {16, 24}, 0.04f, 0.5f) + Hiss(5000, 7000, 0.3f, 0.1f)};
    case Sfx::ChestLatch:
      return {0.25f, Hiss(2600, 2200, 0.03f, 1) + Hiss(1500, 1100, 0.05f, 1, 0.002f, 0.07f)};
    case Sfx::ChestLid:
      // The thump comes at 0.4, as the creak ends.
      return {0.2f, Voices{{Brass, 0, 0.4f, 130, 240, 0.5f, 0.1f, 1, 0.08f, 45}} + Thump(200, 0.12f, 0.4f)};
    case Sfx::Unlock: return {0.3f, Tune(Bell, {12, 16, 19, 24, 28, 31, 36}, 0.06f, 0.6f)};
    case Sfx::FeverStage: return {0.2f, Hiss(400, 1800, 0.35f, 1, 0.08f) + Thump(160, 0.15f)};
    case Sfx::FeverStart:
      return {0.34f, Hiss(300, 4000, 0.6f, 0.5f, 0.25f) + Tune(Brass, {0, 7, 12, 19}, 0.08f, 0.35f)};
    case Sfx::FeverLoop: return {0.24f, TerraceBeat(), 2};
    case Sfx::Boing: return {0.34f, {{Bell, 0, 0.5f, 150, 460, 1, 0.005f, 2, 0.12f, 19}}};
    case Sfx::Burst:
      return {0.36f,
              Hiss(2200, 900, 0.06f, 2) + Voices{{Brass, 0.05f, 0.5f, 620, 170, 0.25f, 0.02f, 1, 0.05f, 32}}};
    case Sfx::Crash:
      return {0.32f, Thump(240, 0.12f) + Hiss(1700, 600, 0.2f, 1) + Thump(420, 0.06f, 0.09f) +
                         Thump(330, 0.06f, 0.17f)};
    case Sfx::Moo:
      return {0.28f,
              {{Brass, 0, 0.25f, 140, 175, 0.6f, 0.1f, 0.4f},
               {Brass, 0.16f, 0.65f, 175, 120, 1, 0.1f, 0.9f, 0.012f}}};
  }
  // Reached only with a value that is none of the enumerators; the recipe then has no voices and a
  // peak of zero.
  return {};
}

struct SoundBank {
  std::map<Sfx, std::shared_ptr<AudioClip>> clips;
};

}  // namespace

std::shared_ptr<AudioClip> ClipOf(Sfx sound) {
  // A new key gets an empty pointer, and the reference lets the code below fill that same slot.
  std::shared_ptr<AudioClip>& clip = Module<SoundBank>().clips[sound];
  if (!clip) {
    Recipe recipe = RecipeOf(sound);
    clip = Synthesise(EnumName(sound), recipe.peak, std::move(recipe.voices), recipe.loopLength);
  }
  return clip;
}

}  // namespace toepoke

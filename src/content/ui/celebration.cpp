/*
 * Holds the settings of two particle bursts and the helpers that time a sound or a burst to a
 * window's opening. Both helpers put a `Cue` with the given delay on a widget and let its `onCue`
 * start the player or the particles, so nothing here plays at once.
 */
#include "content/ui/celebration.h"

#include "content/sound/game_sounds.h"
#include "engine/ui/scene_views.h"
#include "ui/effects/cue.h"

namespace toepoke {

using namespace theme;

ParticleSettings Confetti() {
  return {.duration = 2,
          .playOnAwake = true,
          .unscaledTime = true,
          .bursts = {{0.1f, 70}},
          .shape = EmitShape::Fan,
          .angle = 70,
          .box = {500, 40, 0},
          .lifetime = {1.3f, 1.8f},
          .speed = {500, 1300},
          .size = {22, 34},
          .spin = {-300, 300},
          .colors = {kGold.light, kRed.base, kBlue.light, kGreen.light, kPurple.light},
          .gravity = 1300,
          .drag = 2,
          .sizeOverLife = {{0, 1}, {0.8f, 1}, {1, 0}},
          .look = SpriteShape::Square,
          .aspect = 0.6f,
          .facing = ParticleFacing::Tumble};
}

ParticleSettings Sparkles() {
  return {.unscaledTime = true,
          .bursts = {{0.3f, 18}},
          .shape = EmitShape::Fan,
          .radius = 40,
          .angle = 180,
          .lifetime = {0.6f, 0.9f},
          .speed = {300, 600},
          .size = {40, 70},
          .drag = 3,
          .sizeOverLife = {{0, 1}, {1, 0}}};
}

void CueSound(Widget widget, Sfx sound, float delay, float pitch) {
  SoundPlayer& player = AddSound(widget, sound);
  player.pitch = pitch;
  widget.Add<Cue>(delay).onCue.Add(player, [&player] { player.Play(); });
}

// The delay adds to that of the burst itself: `Confetti`, which waits 0.1, goes off 0.25 seconds
// after the window opens when cued at 0.15.
Widget CueParticles(Widget parent, ParticleSettings settings, float delay, ui::Picture sprite) {
  // `Confetti` asks to play on awake, and would otherwise go off without waiting for the cue. The
  // settings are a copy, so the caller's stay as they were.
  settings.playOnAwake = false;
  ParticleSystem& particles = ui::AddParticles(parent, "Particles", settings, std::move(sprite));
  const Widget widget = particles.gameObject();
  widget.Add<Cue>(delay).onCue.Add(&particles, &ParticleSystem::Play);
  return widget.At(ui::kCenter);
}

}  // namespace toepoke

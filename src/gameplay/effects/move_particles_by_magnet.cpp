/*
 * Restarts a burst and steers its particles from a coroutine until the duration ends or the
 * destination is gone, then ends those that remain. A new call replaces the running coroutine, so
 * older particles turn to the new destination too.
 */
#include "gameplay/effects/move_particles_by_magnet.h"

#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace toepoke {

void MoveParticlesByMagnet::PlayAndMove(Vec3 start, Ref<Transform> destination, int count) {
  if (particleSystem->settings.bursts.empty()) return;
  _destination = destination;
  _progress = 0;
  particleSystem->transform().position(start);
  particleSystem->settings.bursts.front().count = count;
  particleSystem->Play();
  StopAllRoutines();
  StartRoutine(Move());
}

Routine MoveParticlesByMagnet::Move() {
  for (const float start = Time::time(); Time::time() < start + duration && _destination;) {
    _progress = (Time::time() - start) / duration;
    Pull();
    co_await NextFrame();
  }
  for (Particle& particle : particleSystem->particles()) particle.remainingLifetime = 0;
}

void MoveParticlesByMagnet::Pull() {
  const Vec3 goal = particleSystem->transform().InverseTransformPoint(_destination->position());
  const float canvasHeight = static_cast<float>(Screen::height()) / ui::Canvas::scaleFactor();
  // Scaled to a canvas 1080 high; one of 2160 pulls twice as hard.
  const float pull = magnetPull * Time::deltaTime() * canvasHeight / 1080;
  for (Particle& particle : particleSystem->particles()) {
    const bool isPulled = particle.startLifetime - particle.remainingLifetime > startDelay;
    // A zero way sends a young particle to the braking branch below.
    const Vec3 way = isPulled ? goal - particle.position : Vec3(0);
    const float climb = std::abs(goal.y - particle.position.y);
    // Tested first, which also keeps a zero climb out of the division below.
    if (climb <= killDistance) {
      particle.remainingLifetime = 0;
    } else if (Dot(way, way) > magnetBrakeDistance * magnetBrakeDistance) {
      // The vertical pull is equal at any distance: a way of (300, 100) gives (3, 1) times the
      // pull.
      particle.velocity += way / climb * pull;
    } else {
      particle.velocity /= magnetBrakeStrength;
    }
  }
}

}  // namespace toepoke

#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

class ParticleSystem;

/// Bursts a canvas's particles, lets them settle, and then pulls them to a widget above or below.
/// Lengths are in canvas units.
class MoveParticlesByMagnet : public Behaviour {
 public:
  /// Has a burst, whose count is replaced.
  Ref<ParticleSystem> particleSystem;
  /// Particles that have not arrived by then vanish.
  float duration = 2;
  /// The age at which a particle begins to be pulled.
  float startDelay = 0.3f;
  float magnetPull = 4000;
  /// A particle has arrived once its height is this close to the widget's.
  float killDistance = 50;
  /// Closer than this, and before the pull begins, a particle's speed is divided by the strength each frame.
  float magnetBrakeDistance = 40;
  float magnetBrakeStrength = 1.12f;

  float Progress() const { return _progress; }
  /// `start` is in the world. Particles of an earlier burst fly on with the new ones.
  void PlayAndMove(Vec3 start, Ref<Transform> destination, int count);

 private:
  Routine Move();
  void Pull();

  Ref<Transform> _destination;
  float _progress = 0;
};

}  // namespace toepoke

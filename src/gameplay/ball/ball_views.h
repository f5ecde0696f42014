#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "gameplay/landmark_entity.h"

namespace toepoke {

class ParticleSystem;

/// Makes the entity through which the systems find the ball.
class AddBallEntity : public LandmarkEntity {
 public:
  void Awake() override;
};

/// Plays its particles when the ball hits an opponent who is still on his feet.
class BallKickParticle : public Behaviour {
 public:
  Ref<ParticleSystem> particleSystem;

  void OnCollisionEnter(const Collision& collision) override;
};

/// Squashes the ball's look when it hits something, and lets it spring back.
class BallSquishBehaviour : public Behaviour {
 public:
  Ref<Transform> graphics;
  /// The share of the full squash, which leaves only the axis of the hit.
  float depth = 1;
  /// Softer touches, such as rolling onto the next piece of pitch, leave it alone.
  float minImpactSpeed = 0;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  Tween _tween;
};

/// Marks where the ball starts. Its mesh is for designers only.
class BallSpawnPointView : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void Awake() override;
  void Start() override { _contexts->game.ReplaceBallSpawnPoint(transform().position()); }

 private:
  Contexts* _contexts = nullptr;
};

}  // namespace toepoke

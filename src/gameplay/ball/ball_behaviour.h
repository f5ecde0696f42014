#pragma once

#include "engine/physics/physics_material.h"
#include "gameplay/restorable.h"
#include "model/contexts.h"

namespace toepoke {

class ParticleSystem;
class TrailRenderer;
struct BallConfig;

/// The ball's size, its trails, its sparks and its reinforced form. Any of the handles may be left empty.
class BallBehaviour : public Behaviour,
                      public IRestorable,
                      public IAnyCurrentBiomeListener,
                      public IAnyIsBallReinforcedListener,
                      public IAnyIsBallReinforcedRemovedListener,
                      public IGroundedListener,
                      public IGroundedRemovedListener {
 public:
  /// Its first child is the look of the worn skin.
  Ref<Transform> skin;
  Ref<GameObject> reinforcedBall;
  Ref<GameObject> reinforcedBallV2;
  PhysicsMaterial reinforcedBallPhysicsMat;
  PhysicsMaterial ballPhysicsMat;
  Ref<ParticleSystem> ballKickParticle;
  Ref<TrailRenderer> airTrailRenderer;
  /// Replaced, in the same place, by the trail of each biome.
  Ref<TrailRenderer> grassTrailRenderer;

  bool isReinforced = false;
  /// What it weighs when it is not reinforced.
  float firstMass = 1;

  void Init(Contexts& contexts, BallConfig& ballConfig);
  static constexpr auto kInjectionMethod = &BallBehaviour::Init;
  void Awake() override;

  bool IsGrounded() const { return _isGrounded; }
  /// Switches between the trail on the grass and the one in the air.
  void IsGrounded(bool grounded);

  /// In the world.
  Vec3 startPosition() const;
  void RestorePosition() override;
  /// Makes the ball so heavy that it ploughs through defenders.
  void ReinforceBall();
  /// A kick too weak to lift the ball still shows as one: a puff at its foot and a moment of the shot's
  /// trail.
  void ShowWeakKick();
  void ResetBall();

  void OnCollisionEnter(const Collision& collision) override;
  void OnAnyCurrentBiome(MetaEntity&, const std::shared_ptr<BiomeConfig>& biome) override;
  void OnAnyIsBallReinforced(MetaEntity&) override { ReinforceBall(); }
  void OnAnyIsBallReinforcedRemoved(MetaEntity&) override { ResetBall(); }
  void OnGrounded(GameEntity&) override { IsGrounded(true); }
  void OnGroundedRemoved(GameEntity&) override { IsGrounded(false); }

 private:
  void SetReinforced(bool reinforced);
  /// A skin's own trail, which outranks the biome's.
  Ref<TrailRenderer> FindForcedTrail() const;

  Contexts* _contexts = nullptr;
  const BallConfig* _ballConfig = nullptr;
  Ref<Rigidbody> _rigidbody;
  Ref<ParticleSystem> _airTrailParticleSystem;
  Vec3 _basePosition{0};
  bool _isGrounded = false;
};

}  // namespace toepoke

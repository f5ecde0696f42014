/*
 * Keeps the ball's trails, sparks, mass and material in step with the game. Init must come before
 * Awake, which uses the contexts stored there. Init subscribes to changes of biome and
 * reinforcement, and Awake applies what was already in force. IsGrounded swaps the grass trail
 * against the air trail, and the kick effect and RestorePosition both end by calling it.
 * Reinforcing and resetting meet in SetReinforced, which also arms the push in OnCollisionEnter.
 */
#include "gameplay/ball/ball_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbons.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/modes.h"
#include "gameplay/ball/ball_config.h"
#include "gameplay/levels/levels_database.h"
#include "model/layers.h"
#include "opponents/ragdoll/bone.h"

namespace toepoke {
namespace {

constexpr float kReinforcedMass = 5000;
/// A bounce throws sparks when it is faster than this, off something bouncier than that.
constexpr float kSparkSpeed = 10;
constexpr float kSparkBounciness = 0.1f;

// Holds the trail by reference, so the template has to be used while that trail exists.
Template CopyOf(const TrailRenderer& trail) {
  return Template("GrassTrail", [&trail](GameObject& object) {
    auto& copy = object.AddComponent<TrailRenderer>();
    copy.sharedMaterial = trail.sharedMaterial;
    copy.style = trail.style;
    copy.time = trail.time;
    copy.minVertexDistance = trail.minVertexDistance;
  });
}

}  // namespace

void BallBehaviour::Init(Contexts& contexts, BallConfig& ballConfig) {
  _contexts = &contexts;
  _ballConfig = &ballConfig;
  _basePosition = transform().localPosition();
  _rigidbody = GetComponent<Rigidbody>();
  // Recorded while the ball is still plain, since SetReinforced returns to it.
  firstMass = _rigidbody->mass();
  if (airTrailRenderer) _airTrailParticleSystem = airTrailRenderer->GetComponent<ParticleSystem>();
  transform().localScale(ballConfig.sizeNormalized);

  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(*this);
  listener->AddAnyCurrentBiomeListener(*this);
  listener->AddAnyIsBallReinforcedListener(*this);
  listener->AddAnyIsBallReinforcedRemovedListener(*this);
  BusSystem::OnBallKicked().Add(*this, [this](bool lifted) {
    if (!lifted) ShowWeakKick();
  });
}

void BallBehaviour::ShowWeakKick() {
  constexpr double kTrailSeconds = 0.4;
  if (ballKickParticle) {
    ballKickParticle->transform().position(transform().position());
    ballKickParticle->Play();
  }
  // The choice of emitter matches the one in IsGrounded, which has to switch the same one off
  // again.
  if (_ballConfig->airTrailOnParticle && _airTrailParticleSystem) {
    _airTrailParticleSystem->emitting = true;
  } else if (airTrailRenderer) {
    airTrailRenderer->emitting = true;
  }
  // Reads _isGrounded when the 0.4 seconds are over, not at the kick: a ball then on the ground
  // loses its air trail, and one in the air keeps it.
  After(this, Seconds(kTrailSeconds), [this] { IsGrounded(_isGrounded); });
}

void BallBehaviour::Awake() {
  MetaContext& meta = _contexts->meta;
  if (meta.hasCurrentBiome()) OnAnyCurrentBiome(*meta.currentBiomeEntity(), meta.currentBiome().value);
  if (meta.isIsBallReinforced()) ReinforceBall();
}

void BallBehaviour::IsGrounded(bool grounded) {
  _isGrounded = grounded;
  if (grassTrailRenderer) grassTrailRenderer->emitting = grounded;
  if (_ballConfig->airTrailOnParticle && _airTrailParticleSystem) {
    _airTrailParticleSystem->emitting = !grounded;
  } else if (airTrailRenderer) {
    airTrailRenderer->emitting = !grounded;
  }
}

void BallBehaviour::OnAnyCurrentBiome(MetaEntity&, const std::shared_ptr<BiomeConfig>& biome) {
  if (!grassTrailRenderer) return;
  const Ref<TrailRenderer> forced = FindForcedTrail();
  // A forced trail wins over the biome's, and with neither the template is empty and the present
  // trail stays.
  const Template recipe = forced ? CopyOf(*forced) : biome ? biome->trail : Template();
  if (!recipe) return;

  const Transform& old = grassTrailRenderer->transform();
  const Ref<GameObject> copy = Instantiate(recipe, old.position(), old.rotation(), old.parent());
  copy->transform().localScale(old.localScale());
  // Here old refers into the trail being destroyed, so its position, rotation, parent and scale
  // are all read beforehand.
  DestroyImmediate(old.gameObject());
  grassTrailRenderer = copy->GetComponent<TrailRenderer>();
  grassTrailRenderer->Clear();
  grassTrailRenderer->emitting = true;
}

Ref<TrailRenderer> BallBehaviour::FindForcedTrail() const {
  for (const Ref<TrailRenderer>& trail : GetComponentsInChildren<TrailRenderer>()) {
    if (trail == grassTrailRenderer) continue;
    trail->enabled(true);
    return trail->name().find("forced") != std::string::npos ? trail : nullptr;
  }
  return nullptr;
}

void BallBehaviour::OnCollisionEnter(const Collision& collision) {
  const Collider& other = collision.collider;
  if (other.gameObject().layer() == Layers::kGround) return;

  // Both limits are exclusive: an impact at 12 on bounciness 0.3 throws sparks, one at exactly 10
  // does not.
  if (ballKickParticle && Length(collision.relativeVelocity) > kSparkSpeed &&
      other.material().bounciness > kSparkBounciness) {
    ballKickParticle->transform().position(collision.point);
    ballKickParticle->Play();
  }
  if (!isReinforced || other.gameObject().layer() != Layers::kRagdolls) return;
  if (const Ref<Bone> bone = other.GetComponentInParent<Bone>()) {
    const auto& config = Remote<ReinforcedBallConfig>();
    // Not normalised, so the push grows with the distance between bone and ball: 0.5 apart with a
    // linear force of 100 gives 50, before the upward part.
    const Vec3 away = bone->transform().position() - transform().position();
    bone->rigidbodyCached()->AddForce(away * config.linearForceToEnemy + kUp * config.upForceToEnemy,
                                      ForceMode::Impulse);
  }
}

void BallBehaviour::ReinforceBall() { SetReinforced(true); }

void BallBehaviour::ResetBall() {
  if (skin && skin->childCount() > 0) skin->GetChild(0).gameObject().SetActive(true);
  SetReinforced(false);
}

void BallBehaviour::SetReinforced(bool reinforced) {
  const Ref<GameObject> look = Remote<ReinforcedBallConfig>().viewV2 ? reinforcedBallV2 : reinforcedBall;
  if (look) look->SetActive(reinforced);
  isReinforced = reinforced;
  _rigidbody->mass(reinforced ? kReinforcedMass : firstMass);
  GetComponent<Collider>()->material(reinforced ? reinforcedBallPhysicsMat : ballPhysicsMat);
}

Vec3 BallBehaviour::startPosition() const {
  const Ref<Transform> parent = transform().parent();
  // The base is local to the parent: with that unrotated and unscaled at (10, 0, 0), a base of (0,
  // 1, 0) gives (10, 1, 0).
  return parent ? parent->TransformPoint(_basePosition) : _basePosition;
}

void BallBehaviour::RestorePosition() {
  transform().localPosition(_basePosition);
  _rigidbody->useGravity(true).isKinematic(false).Stop();
  // Cleared after the move, so that no trail stretches from where the ball was to its start.
  for (const Ref<TrailRenderer>& trail : {airTrailRenderer, grassTrailRenderer}) {
    if (!trail) continue;
    trail->emitting = false;
    trail->Clear();
  }
  if (_airTrailParticleSystem) _airTrailParticleSystem->Clear();
  IsGrounded(true);
}

}  // namespace toepoke

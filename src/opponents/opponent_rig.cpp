/*
 * Connects an opponent's body to the animator, the behaviour trees, the collision layers and the
 * entity. The animation controller works from the distance the transform covered since the last
 * frame, whatever moved it. Bones and colliders are collected once, when the entity is created,
 * and KickOnce later goes through that collider list.
 */
#include "opponents/opponent_rig.h"

#include "engine/animation/animator.h"
#include "engine/behaviour_tree/behaviour_tree.h"
#include "engine/physics/physics.h"
#include "model/layers.h"
#include "opponents/animator_parameters.h"
#include "opponents/ragdoll/bone.h"

namespace toepoke {

using namespace OpponentAnimation;

void DefenderAnimationController::RagdollReady() {
  if (!enabled()) return;
  for (const Ref<bt::BehaviourTree>& tree : GetComponents<bt::BehaviourTree>()) {
    if (tree->enabled()) tree->SendEvent(kRagdollReady);
  }
}

void DefenderAnimationController::RestorePosition() {
  _animator->SetTrigger(kRestart);
  // Being put back is not a run.
  _previousPosition = transform().position();
  _smoothedVelocity = Vec3(0);
}

void DefenderAnimationController::Awake() {
  _animator = GetComponent<Animator>();
  _previousPosition = transform().position();
}

void DefenderAnimationController::OnEnable() {
  _animator->SetTrigger(kRestart);
  _animator->SetInteger(kDancingAnimation, 0);
}

void DefenderAnimationController::Update() {
  const float seconds = Time::deltaTime();
  const Vec3 position = transform().position();
  // A time step of zero must not be divided by. Otherwise 0.05 units in 0.02 seconds give a
  // velocity of 2.5; with a speedDamp of 10 the smoothed value goes a fifth of the way, from 0 to
  // 0.5, and with a maxSpeed of 5 the animator gets 0.1.
  const Vec3 velocity = seconds > 0 ? (position - _previousPosition) / seconds : Vec3(0);
  _smoothedVelocity = Lerp(_smoothedVelocity, velocity, speedDamp * seconds);
  _previousPosition = position;
  // Leaves only after the position is stored, so that the next velocity still spans a single
  // frame.
  if (maxSpeed <= 0) return;

  const Vec3 share = transform().InverseTransformDirection(_smoothedVelocity) / maxSpeed;
  _animator->SetFloat(kVelocityForward, share.z);
  _animator->SetFloat(kVelocityRight, share.x);
  _animator->SetFloat(kVelocityUp, share.y);
}

void DefenderAnimationController::OnMessage(std::string_view message) {
  if (message == kRagdollReady) RagdollReady();
}

void AICollisionController::RestorePosition() { gameObject().SetLayerRecursive(Layers::kRagdolls); }

void KickOnce::OnCollisionEnter(const Collision& collision) {
  constexpr float kPassSeconds = 0.4f;
  const Ref<Collider> ball = collision.collider;
  const Ref<GameEntity> opponent = GetComponentInParent<GameObjectEntity>()->entity();
  if (!ball || !ball->gameObject().CompareTag(Tags::kBall)) return;
  if (!opponent || opponent->isDead() || opponent->isStunned()) return;

  // Runs twice, at the touch and 0.4 seconds later. Ball and opponent are tested each time, as
  // either may be gone by then, and an opponent felled by fever in between goes on letting the
  // ball through.
  const auto letPass = [ball, opponent](bool passes) {
    // One whom fever has felled is meant to stay out of the way.
    if (!ball || !opponent || opponent->isDefeatedByFever()) return;
    for (const Ref<Collider>& part : opponent->childColliders().values) {
      if (part) Physics::IgnoreCollision(*ball, *part, passes);
    }
  };
  letPass(true);
  Invoke(kPassSeconds, [letPass] { letPass(false); });
}

void AddBonesComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddBones(GetComponentsInChildren<Bone>());
}

void AddChildCollidersComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddChildColliders(GetComponentsInChildren<Collider>());
}

}  // namespace toepoke

/*
 * Links the ball's scene object to the game entity and answers its collisions with particles and a
 * squash. AddBallEntity claims the entity and registers the ball's BallBehaviour for grounded
 * changes, which is how the trail follows them. The collision handlers work on their own and leave
 * the entity alone.
 */
#include "gameplay/ball/ball_views.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "framework/actors/game_object_entity.h"
#include "gameplay/ball/ball_behaviour.h"
#include "model/layers.h"

namespace toepoke {

void AddBallEntity::Awake() {
  const Ref<BallBehaviour> ball = GetComponent<BallBehaviour>();
  GameEntity& entity = Claim(_game->ballEntity());
  entity.isBall(true);
  entity.ReplaceInterpolatedPosition(transform().position());
  entity.ReplaceBallBehaviour(ball);
  entity.AddRigidBody(GetComponent<Rigidbody>());
  entity.AddCollider(GetComponent<Collider>());
  entity.AddGroundedListener(ball);
  entity.AddGroundedRemovedListener(ball);
}

void BallKickParticle::OnCollisionEnter(const Collision& collision) {
  if (!particleSystem || collision.collider.gameObject().layer() != Layers::kRagdolls) return;
  const auto link = collision.collider.GetComponentInParent<GameObjectEntity>();
  const Ref<GameEntity> opponent = link ? link->entity() : nullptr;
  if (opponent && !opponent->isDead() && !opponent->isStunned()) particleSystem->Play();
}

void BallSquishBehaviour::OnCollisionEnter(const Collision& collision) {
  // Only the speed along the normal counts, so a fast roll across a surface is still a soft touch.
  if (std::abs(Dot(collision.relativeVelocity, collision.normal)) < minImpactSpeed) return;
  // A tween cut short leaves a half-squashed scale, which would otherwise be read below as the new
  // rest.
  if (_tween) {
    _tween.Kill();
    graphics->localScale(1);
  }
  const Vec3 rest = graphics->localScale();
  // With rest at 1, depth 0.5 and a hit straight along y, this gives (0.5, 0.85, 0.5).
  const Vec3 squashed = Lerp(rest, 0.7f * Normalized(collision.relativeVelocity), depth);
  _tween = ScaleTo(*graphics, rest, 0.3f).From(squashed).Ease(Ease::OutBack);
}

void BallSpawnPointView::Awake() {
  if (const auto marker = GetComponentInChildren<MeshRenderer>()) marker->enabled(false);
}

}  // namespace toepoke

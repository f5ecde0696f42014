/*
 * Answers hard collisions, those at a relative speed of 3 or more, with a squash or a sound.
 */
#include "content/world/reactions.h"

#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "model/layers.h"

namespace toepoke {
namespace {

bool IsHard(const Collision& collision) { return Length(collision.relativeVelocity) >= 3; }

}  // namespace

void Flinch::OnCollisionEnter(const Collision& collision) {
  if (!IsHard(collision)) return;
  // A hit during a squash would otherwise start from a distorted scale. Resetting to 1 first means
  // the child must be authored at scale 1.
  _tween.Kill();
  Transform& look = transform().GetChild(0).localScale(1);
  _tween = PunchScale(look, Vec3(0.22f, -0.12f, 0.22f), 0.35f);
}

void SoundOnImpact::OnCollisionEnter(const Collision& collision) {
  if (IsHard(collision) && collision.collider.gameObject().CompareTag(Tags::kBall) && !IsPlaying())
    Play(false);
}

}  // namespace toepoke

/*
 * Launches the ball when it enters the trigger, in two ballistic steps. A simulated flight from
 * the trampoline's own position first finds the landing point, then a closed formula gives the
 * velocity that takes the ball there from wherever it is now. If either step fails, the ball is
 * left as it was and only a log line is written.
 */
#include "gameplay/obstacles/trampoline.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/input/interactive_elements_config.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

/// Frees the ball from the ground's friction.
constexpr float kLiftOff = 0.01f;

}  // namespace

void TrampolineTriggerBehaviour::OnTriggerEnter(Collider& other) {
  const Ref<GameEntity> ball = _contexts->game.ballEntity();
  const Ref<Rigidbody> body = ball ? ball->rigidBody().value : nullptr;
  if (!body || !other.gameObject().CompareTag(body->gameObject().tag())) return;

  const std::optional<Vec3> target = FindTargetByParabolicCast();
  if (!target) {
    Log::Warning("Parabolic cast did not find a target. No action taken. ({})", Describe());
    return;
  }
  const Vec3 velocity = CalculateRequiredVelocity(body->position(), *target, angleOfJump);
  if (SqrLength(velocity) < 1e-10f) {
    Log::Error("Failed to calculate trajectory to target. The target might be unreachable. ({})", Describe());
    return;
  }

  ball->isGrounded(false);
  // The old motion is cleared first, since the computed velocity has to be the ball's whole
  // velocity and not an addition to it.
  body->Stop();
  body->position(body->position() + kUp * kLiftOff).AddForce(velocity, ForceMode::VelocityChange);
  _contexts->input.ReplaceTrampolineMode(0);
  for (const Ref<TweenAnimation>& animation : animationOnJump) animation->tween().Restart();
}

std::optional<Vec3> TrampolineTriggerBehaviour::FindTargetByParabolicCast() const {
  // A step of zero or less would keep the loop below from ever reaching its time limit.
  if (!elementsConfig || simulationTimeStep <= 0) return std::nullopt;
  const Vec3 direction = Normalized(AngleAxis(-angleOfJump, transform().right()) * transform().forward());
  // Taking the absolute height makes the launch point upwards whichever way the rotation turned.
  const Vec3 launch = WithY(direction, std::abs(direction.y)) * elementsConfig->trampoline.strength;

  const Vec3 start = transform().position();
  Vec3 previous = start;
  for (float time = simulationTimeStep; time < maxSimulationTime; time += simulationTimeStep) {
    const Vec3 next = GetPositionAtTime(start, launch, time);
    // Each sweep starts where the last one ended, so a thin surface between two samples is still
    // hit.
    const auto hit = Physics::SphereCast(previous, ballRadius, Normalized(next - previous),
                                         Distance(previous, next), landingSurfaceMask);
    if (hit) return hit->point;
    previous = next;
  }
  return std::nullopt;
}

Vec3 TrampolineTriggerBehaviour::CalculateRequiredVelocity(Vec3 start, Vec3 target, float angleInDegrees) {
  const float angle = angleInDegrees * kDegToRad, cosine = std::cos(angle);
  const Vec3 way = target - start, level = WithY(way, 0);
  // This is the projectile equation solved for speed. With gravity -9.81, a target 10 away on the
  // same level and 45 degrees, it is -981 / (2 * 0.5 * -10) = 98.1, a speed of about 9.9. A target
  // above the launch line makes it negative, and one exactly on the line makes it infinite.
  const float squaredSpeed = SqrLength(level) * Physics::gravity().y /
                             (2 * cosine * cosine * (way.y - Length(level) * std::tan(angle)));
  if (squaredSpeed < 0 || !std::isfinite(squaredSpeed)) return Vec3(0);
  return (Normalized(level) * cosine + kUp * std::sin(angle)) * std::sqrt(squaredSpeed);
}

Vec3 TrampolineTriggerBehaviour::GetPositionAtTime(Vec3 start, Vec3 velocity, float time) {
  return start + velocity * time + Physics::gravity() * (time * time / 2);
}

}  // namespace toepoke

/*
 * Reacts to collisions between the ball and a breakable prop: the filter admits the contact, and
 * Execute tests its speed, breaks the prop, gives the ball back part of its pace and blocks input
 * for a while. Execute dereferences both entities unchecked and relies on Filter for that.
 */
#include "gameplay/obstacles/breakable_systems.h"

#include "engine/physics/rigidbody.h"
#include "gameplay/input/input_config.h"
#include "gameplay/obstacles/breakable.h"

namespace toepoke {

void BreakObjectSystem::Inject(BreakableConfig& breakableConfig, InputConfig& inputConfig) {
  _breakableConfig = &breakableConfig;
  _inputConfig = &inputConfig;
}

bool BreakObjectSystem::Filter(const InputEntity& entity) {
  if (!entity.hasCollision()) return false;
  const auto& [prop, ball, data] = entity.collision();
  return data.isEnter && ball && ball->isBall() && prop && prop->hasBreakableElement();
}

void BreakObjectSystem::Execute(const Entities& entities) {
  const auto& [prop, ball, data] = entities.front()->collision();
  if (Length(data.relativeVelocity) < _breakableConfig->velocityTreshold) return;
  const Vec3 velocity = ball->velocity().value;
  prop->breakableElement().value->Break(Normalized(velocity), data.contactPoint);

  // With a velocity of 10 before the hit, 6 after it and a modifier of 0.5, the ball gains 2 and
  // goes on at 8, whatever its mass.
  const Vec3 earlier = ball->hasVelocitySnapshot() ? ball->velocitySnapshot().value.back() : Vec3(0);
  ball->rigidBody().value->AddForce((earlier - velocity) * _breakableConfig->velocityModifier,
                                    ForceMode::VelocityChange);
  _contexts.input.ReplaceBlockInput(Time::time(), Time::time() + _inputConfig->blockTimeAfterForce);
}

bool BurnObjectSystem::Filter(const InputEntity& entity) {
  // The base filter goes first, as it proves that there is a collision with a prop to ask.
  return BreakObjectSystem::Filter(entity) && entity.collision().reportingEntity->hasBurnBehaviour();
}

}  // namespace toepoke

/*
 * Registers a force field as a game entity at wake-up, then reacts when a body enters its trigger
 * by throwing that body and blocking input for a configured time.
 */
#include "gameplay/rules/force_field.h"

#include "engine/physics/rigidbody.h"
#include "gameplay/input/input_config.h"
#include "model/actor.h"

namespace toepoke {

void ForcefieldEntity::Awake() {
  // Read once here, so turning the object later does not turn the push.
  forcefieldData.direction = transform().forward();
  const auto entity = _contexts->game.CreateEntity(this);
  entity->AddActor(GetComponent<IActor>());
  entity->AddForcefield(forcefieldData);
  entity->AddPosition(transform().position());
}

// `Execute` follows these pointers without testing them again, so each one has to be proved here.
bool ApplyForceFieldSystem::Filter(const InputEntity& entity) {
  if (!entity.hasTrigger()) return false;
  const auto& [isEnter, field, other, type] = entity.trigger();
  return isEnter && type == TriggerType::Forcefield && field && field->hasForcefield() && other &&
         other->hasRigidBody() && other->rigidBody().value;
}

void ApplyForceFieldSystem::Execute(const Entities& entities) {
  const TriggerComponent& trigger = entities.front()->trigger();
  const ForcefieldData& field = trigger.reportingEntity->forcefield().data;
  // `VelocityChange` ignores mass: a force of 5 adds the same 5 units per second to a light body
  // and a heavy one.
  trigger.otherEntity->rigidBody().value->AddForce(field.direction * field.force, ForceMode::VelocityChange);
  _contexts.input.ReplaceBlockInput(Time::time(), Time::time() + _inputConfig->blockTimeAfterForce);
}

}  // namespace toepoke

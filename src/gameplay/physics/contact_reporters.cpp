/*
 * Turns physics callbacks into input entities that pair the reporting entity with the one it
 * touched, so that rules can handle contacts as data instead of inside the callback. Both
 * detectors share the injected contexts and the component cache, which must be set before the
 * first contact arrives.
 */
#include "gameplay/physics/contact_reporters.h"

#include "engine/physics/physics.h"
#include "framework/common/component_cache.h"
#include "gameplay/modes/interlude_managers.h"

namespace toepoke {

void ContactReporter::Inject(Contexts& contexts, ComponentCache& componentCache) {
  _contexts = &contexts;
  _componentCache = &componentCache;
}

void CollisionDetectorBehaviour::Report(bool isEnter, const Collision& collision) {
  const Ref<IActor> other = _componentCache->GetComponentInParent<IActor>(collision.collider.gameObject());
  // Each callback gets its own entity, so several contacts in one step stay apart. Readers have to
  // check both entity references, as either can be empty.
  _contexts->input.CreateEntity()->AddCollision(reportingEntity(), _contexts->game.GetEntityWithActor(other),
                                                {.isEnter = isEnter,
                                                 .normal = collision.normal,
                                                 .relativeVelocity = collision.relativeVelocity,
                                                 .contactPoint = collision.point});
}

void TriggerDetectorBehaviour::OnTriggerEnter(Collider& other) {
  Report(true, other);
  // The trigger is reported before any coins are added.
  if (ActiveInterlude()) AddCoins(true, other);
}

void TriggerDetectorBehaviour::Report(bool isEnter, Collider& other) {
  const Ref<IActor> actor = _componentCache->GetComponent<IActor>(other.gameObject());
  _contexts->input.CreateEntity()->AddTrigger(isEnter, reportingEntity(),
                                              _contexts->game.GetEntityWithActor(actor), triggerType);
}

}  // namespace toepoke

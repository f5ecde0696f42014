#pragma once

#include "engine/scene/behaviour.h"
#include "model/actor.h"
#include "model/contexts.h"

namespace toepoke {

class ComponentCache;

/// Turns the contacts of its object into input entities, which the rules read later in the same fixed step.
class ContactReporter : public Behaviour {
 public:
  void Inject(Contexts& contexts, ComponentCache& componentCache);
  void Awake() override { _actor = GetComponentInParent<IActor>(); }

 protected:
  /// Empty when the object has no actor.
  Ref<GameEntity> reportingEntity() const { return _contexts->game.GetEntityWithActor(_actor); }

  Contexts* _contexts = nullptr;
  ComponentCache* _componentCache = nullptr;

 private:
  Ref<IActor> _actor;
};

/// The other entity is that of the nearest actor at or above the other collider.
class CollisionDetectorBehaviour : public ContactReporter {
 public:
  void OnCollisionEnter(const Collision& collision) override { Report(true, collision); }
  void OnCollisionExit(const Collision& collision) override { Report(false, collision); }

 private:
  void Report(bool isEnter, const Collision& collision);
};

/// The other entity is that of the actor on the other collider's own object.
class TriggerDetectorBehaviour : public ContactReporter {
 public:
  explicit TriggerDetectorBehaviour(TriggerType type = TriggerType::None) : triggerType(type) {}

  TriggerType triggerType;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { Report(false, other); }

 protected:
  /// Called on entering during a penalty or a free kick, for the volumes that pay for one.
  virtual void AddCoins(bool /*isEnter*/, Collider& /*other*/) {}
  void Report(bool isEnter, Collider& other);
};

}  // namespace toepoke

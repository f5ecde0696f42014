#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace toepoke {

class Collider;
struct Collision;

/// The base of the game's own components: adds routines, delayed calls and contacts.
class Behaviour : public Component {
 public:
  /// Runs it at once up to its first wait. It stops when the object is deactivated, and does not start on an
  /// inactive one. The task can be awaited, or cancelled to stop just this routine.
  Task<> StartRoutine(Routine routine);
  void StopAllRoutines() { _routines.reset(); }

  /// Calls back after scaled seconds, also when the object is inactive by then.
  Task<> Invoke(float seconds, std::function<void()> callback);
  void CancelInvokes() { _invokes.reset(); }

  /// Called by the physics step on the objects of the collider and of its body.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class World;
  void OnDeactivated() final { StopAllRoutines(); }
  Owner Scope(std::unique_ptr<Object>& scope);

  std::unique_ptr<Object> _routines;
  std::unique_ptr<Object> _invokes;
};

}  // namespace toepoke

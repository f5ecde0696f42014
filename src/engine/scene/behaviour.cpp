#include "engine/scene/behaviour.h"

namespace toepoke {
namespace {

/// Owns work on a behaviour's behalf, so that the work can be dropped while the behaviour lives on.
class WorkScope : public Object {
 public:
  explicit WorkScope(const Behaviour& behaviour) : _behaviour(behaviour) {}
  std::string Describe() const override { return _behaviour.Describe(); }

 private:
  const Behaviour& _behaviour;
};

}  // namespace

Task<> Behaviour::StartRoutine(Routine routine) {
  return std::move(routine).Start(gameObject().activeInHierarchy() ? Scope(_routines) : Owner());
}

Task<> Behaviour::Invoke(float seconds, std::function<void()> callback) {
  return After(Scope(_invokes), Seconds(seconds), std::move(callback));
}

Owner Behaviour::Scope(std::unique_ptr<Object>& scope) {
  if (!scope && alive()) scope = std::make_unique<WorkScope>(*this);
  return scope.get();
}

}  // namespace toepoke

#pragma once

#include "engine/scene/behaviour.h"
#include "model/context_systems.h"

namespace toepoke {

struct InputConfig;

/// A volume that throws bodies along its forward axis. Its object also needs an actor and a trigger detector.
class ForcefieldEntity : public Behaviour {
 public:
  /// Only `force` is the designer's.
  ForcefieldData forcefieldData;

  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void Awake() override;

 private:
  Contexts* _contexts = nullptr;
};

/// Pushes the first body to enter a force field in each step, and weakens the steering for a moment.
class ApplyForceFieldSystem : public InputReactiveSystem {
 public:
  explicit ApplyForceFieldSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Trigger) {}
  void Inject(InputConfig& inputConfig) { _inputConfig = &inputConfig; }

 private:
  bool Filter(const InputEntity& entity) override;
  void Execute(const Entities& entities) override;

  InputConfig* _inputConfig = nullptr;
};

}  // namespace toepoke

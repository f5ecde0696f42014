/*
 * Declares the behaviour that ties the engine's frame to the step lists, with `Update` running the
 * variable list and `FixedUpdate` the fixed one.
 */
#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

class FixedStepSystems;
class VariableStepSystems;

/// Drives the two step lists from the engine's frame.
class GameController : public Behaviour {
 public:
  void Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
            di::Container& container);
  static constexpr auto kInjectionMethod = &GameController::Init;

  void ActivateReactiveSystems();
  void DeactivateReactiveSystems();

 private:
  void Update() override { VariableStepUpdate(); }
  void FixedUpdate() override { FixedStepUpdate(); }
  void OnDestroy() override;
  void VariableStepUpdate();
  void FixedStepUpdate();

  // Both are set in `Init`, and no update or teardown may come before that.
  Ref<VariableStepSystems> _variableStepSystems;
  Ref<FixedStepSystems> _fixedStepSystems;
};

}  // namespace toepoke

/*
 * Passes the engine's callbacks on to the two step lists. `Init` has to come first: it injects and
 * initializes each list and keeps the references that the other methods use without a check.
 */
#include "app/game_controller.h"

#include "app/step_lists.h"

namespace toepoke {

void GameController::Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                          di::Container& container) {
  variableStepSystems.IncjectSelfAndChildren(container);
  variableStepSystems.Initialize();
  _variableStepSystems = variableStepSystems;
  fixedStepSystems.IncjectSelfAndChildren(container);
  fixedStepSystems.Initialize();
  _fixedStepSystems = fixedStepSystems;
  Time::targetFrameRate(60);
}

void GameController::ActivateReactiveSystems() {
  _variableStepSystems->ActivateReactiveSystems();
  _fixedStepSystems->ActivateReactiveSystems();
}

void GameController::DeactivateReactiveSystems() {
  _variableStepSystems->DeactivateReactiveSystems();
  _fixedStepSystems->DeactivateReactiveSystems();
}

void GameController::OnDestroy() {
  // The lists are torn down in the reverse of the order in which `Init` set them up.
  _fixedStepSystems->TearDown();
  _variableStepSystems->TearDown();
}

void GameController::VariableStepUpdate() {
  _variableStepSystems->Execute();
  // Cleanup follows in the same update, once the whole list has executed.
  _variableStepSystems->Cleanup();
}

void GameController::FixedStepUpdate() {
  _fixedStepSystems->Execute();
  _fixedStepSystems->Cleanup();
}

}  // namespace toepoke

#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/boot/boot_operation.h"

namespace toepoke {

/// Waits for the remote configuration, loads the scenes, runs the boot operations and removes itself. An
/// error is logged and ends the sequence where it is.
class BootStrapper : public Behaviour {
 public:
  std::string coreScene;
  std::vector<std::string> additionalScenesToLoad;

  static Event<>& BootDone();
  void Inject(std::vector<IBootOperation*> operations) { _bootOperations = std::move(operations); }

 private:
  void Start() override { StartRoutine(Boot()); }
  Routine Boot();

  std::vector<IBootOperation*> _bootOperations;
};

}  // namespace toepoke

/*
 * Holds the tunable numbers of a level's interactive elements and declares them through FIELDS,
 * each trampoline value with its description.
 */
#pragma once

#include "engine/core/fields.h"

namespace toepoke {

struct TrampolineConfig {
  float strength = 0;
  float timeToLockInput = 0;
  FIELDS(strength, "Launch speed in metres a second", timeToLockInput, "Seconds of a jump without steering");
};

struct InteractiveElementsConfig {
  TrampolineConfig trampoline;
  FIELDS(trampoline);
};

}  // namespace toepoke

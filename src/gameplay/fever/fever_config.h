/*
 * Holds the tuning values of fever with their defaults and descriptions.
 */
#pragma once

#include "engine/core/fields.h"

namespace toepoke {

struct FeverConfig {
  float feverDuration = 4;
  int numberOfStages = 3;
  float knockbackForce = 40;
  float goalieKnockbackForce = 45;
  // Each description follows the field that it belongs to, so a pair must be moved together.
  FIELDS(feverDuration, "Seconds allowed between two knock-downs, and the length of fever", numberOfStages,
         "Knock-downs that start fever; 0 switches it off", knockbackForce,
         "Speed given to a defender's hips; no limb goes faster than 45", goalieKnockbackForce,
         "The same for a keeper hit in the air");
};

}  // namespace toepoke

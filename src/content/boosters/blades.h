#pragma once

#include "progression/upgrades/ball_meta_upgrades_config.h"

namespace toepoke {

/// Each variant names the template of the blades that circle the ball.
BallMetaUpgradesConfigVariants MakeBallUpgradeVariants();
/// Stands on its object's origin.
void BuildWeaponPickup(GameObject& object);

}  // namespace toepoke

#pragma once

#include "engine/scene/game_object.h"

namespace toepoke {

class LevelTemplates;

/// Adds what a level can scatter for the ball to collect. "at" is the place on the grass; all but the chest
/// hover above it. The wallet gets twice a pickup's "worth", and a collected one never comes back.
///
/// | Template  | Pays     | Shown                                                    |
/// |-----------|----------|----------------------------------------------------------|
/// | Coin      | 2 coins  | unless coins on levels are switched off                  |
/// | ExtraCoin | 2 coins  | only with the switch `AdditionalCoinsOnLevels`           |
/// | Gem       | 2 gems   | always                                                   |
/// | Key       | 2 keys   | in every third level, to a player with fewer than 3 keys |
/// | Chest     | 50 coins | always                                                   |
///
/// A bonus level pays in the resource of its first pickup.
void AddPickupTemplates(LevelTemplates& templates);

/// A brick that pays 2 diorama currency, which play puts in place of some coins while the diorama is on.
Template DioramaPickup();

}  // namespace toepoke

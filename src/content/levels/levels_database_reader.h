#pragma once

#include <memory>

#include "engine/core/json.h"
#include "gameplay/levels/levels_database.h"

namespace toepoke {

/// Reads one database, whose scenes are files in assets/levels. An error names the file and the field.
///
///     {"name": "Main", "bonusLevelsEnabled": true,
///      "levelSets": [{"biome": "meadow", "scenes": ["first_touch", "slalom"], "repeatable": false},
///                    {"biome": "canyon", "scenes": ["ravine"], "shuffleStagesIfRepeated": false,
///                     "bonusLevel": "gold_rush", "bonusLevelOverrideBiome": "gold"}]}
std::shared_ptr<LevelsDatabase> ReadLevelsDatabase(const Json& json);

/// The "variants" of assets/config/levels.json. The first stands in for a name that matches none.
LevelsDatabaseVariantsConfig LoadLevelsDatabaseVariants();

}  // namespace toepoke

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace toepoke {

/// The look of a zone.
struct BiomeConfig {
  std::string name;
  /// What the ball leaves on the ground.
  Template trail;
};

namespace Ostrid {

/// Names the scene of a level; an empty name stands for none.
struct Scene {
  std::string name;
};

}  // namespace Ostrid

/// The levels of one zone.
struct LevelSet {
  /// When empty, the zone keeps the biome of the one before.
  std::shared_ptr<BiomeConfig> biome;
  /// Comes round again once the designed zones are used up.
  bool repeatable = true;
  bool shuffleStagesIfRepeated = true;
  Ostrid::Scene bonusLevel;
  std::shared_ptr<BiomeConfig> bonusLevelOverrideBiome;
  std::vector<Ostrid::Scene> scenes;

  /// Without the bonus level.
  int LevelCount() const { return static_cast<int>(scenes.size()); }
  /// The index after the last level gives the bonus level, named or not. Any other outside the set throws.
  const Ostrid::Scene& GetLevel(int levelNum) const;
};

/// The designed zones, in order.
struct LevelsDatabase {
  std::string name;
  bool bonusLevelsEnabled = false;
  std::vector<std::shared_ptr<LevelSet>> levelSets;

  int RepeatableLetsCount() const;
};

/// The databases among which remote configuration chooses.
struct LevelsDatabaseVariantsConfig {
  std::vector<std::shared_ptr<LevelsDatabase>> variants;

  /// Empty when none has exactly that name.
  std::shared_ptr<LevelsDatabase> GetVariant(std::string_view name) const;
};

}  // namespace toepoke

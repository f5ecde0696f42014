/*
 * Looks up levels by checked index and database variants by exact name, and counts the zones that
 * can come round again.
 */
#include "gameplay/levels/levels_database.h"

#include <algorithm>
#include <stdexcept>

namespace toepoke {

const Ostrid::Scene& LevelSet::GetLevel(int levelNum) const {
  // With 5 scenes, 0 to 4 give scenes and 5 the bonus level; -1 and 6 throw.
  if (levelNum < 0 || levelNum > LevelCount()) {
    throw std::out_of_range("Level Num out of bounds: " + std::to_string(levelNum));
  }
  return levelNum == LevelCount() ? bonusLevel : scenes[levelNum];
}

int LevelsDatabase::RepeatableLetsCount() const {
  return static_cast<int>(
      std::count_if(levelSets.begin(), levelSets.end(), [](const auto& set) { return set->repeatable; }));
}

std::shared_ptr<LevelsDatabase> LevelsDatabaseVariantsConfig::GetVariant(std::string_view name) const {
  for (const auto& variant : variants) {
    if (variant->name == name) return variant;
  }
  return nullptr;
}

}  // namespace toepoke

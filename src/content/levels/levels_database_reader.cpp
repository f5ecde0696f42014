/*
 * Converts the JSON of the level configuration into databases, level sets and scene names.
 * LoadLevelsDatabaseVariants calls ReadLevelsDatabase per variant, which calls ReadLevelSet per
 * set, and each of the three rejects unknown fields before it reads.
 */
#include "content/levels/levels_database_reader.h"

#include "content/world/biomes.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

// Null means that no biome was chosen and gives nullptr, while a name that FindBiome does not know
// is an error.
std::shared_ptr<BiomeConfig> ReadBiome(const Json& name) {
  if (name.IsNull()) return nullptr;
  auto biome = FindBiome(name.As<std::string>());
  if (!biome) name.Fail("there is no such biome");
  return biome;
}

// Guards variants, level sets and scenes alike, so that whoever uses these lists can count on a
// first element.
std::vector<Json> AtLeastOne(const Json& list) {
  std::vector<Json> items = list.Items();
  if (items.empty()) list.Fail("expected a list that is not empty");
  return items;
}

std::shared_ptr<LevelSet> ReadLevelSet(const Json& json) {
  json.AllowOnly(
      {"biome", "repeatable", "shuffleStagesIfRepeated", "bonusLevel", "bonusLevelOverrideBiome", "scenes"});
  auto set = std::make_shared<LevelSet>();
  set->biome = ReadBiome(json["biome"]);
  set->bonusLevelOverrideBiome = ReadBiome(json["bonusLevelOverrideBiome"]);
  json.Read("repeatable", set->repeatable);
  json.Read("shuffleStagesIfRepeated", set->shuffleStagesIfRepeated);
  json.Read("bonusLevel", set->bonusLevel.name);
  // The names are kept as text; no scene file is opened here.
  for (const Json& scene : AtLeastOne(json["scenes"])) set->scenes.push_back({scene.As<std::string>()});
  return set;
}

}  // namespace

std::shared_ptr<LevelsDatabase> ReadLevelsDatabase(const Json& json) {
  json.AllowOnly({"name", "bonusLevelsEnabled", "levelSets"});
  auto database = std::make_shared<LevelsDatabase>();
  json.Read("name", database->name);
  json.Read("bonusLevelsEnabled", database->bonusLevelsEnabled);
  for (const Json& set : AtLeastOne(json["levelSets"])) database->levelSets.push_back(ReadLevelSet(set));
  return database;
}

LevelsDatabaseVariantsConfig LoadLevelsDatabaseVariants() {
  const Json file = ReadJsonAsset("config/levels.json");
  file.AllowOnly({"variants"});
  LevelsDatabaseVariantsConfig config;
  for (const Json& variant : AtLeastOne(file["variants"]))
    config.variants.push_back(ReadLevelsDatabase(variant));
  return config;
}

}  // namespace toepoke

/*
 * Pins the numbers and orders that decide which levels a player meets: the hash functions, the
 * repetition and shuffling of level sets, the counts of passed levels and the reading of lists and
 * databases. The fixture writes a database in shorthand, publishes it through the contexts and
 * asks LevelService about it by zone and level index, both counted from 0. The last test walks the
 * shipped databases and looks for the file of each named level.
 */
#include <array>

#include "content/levels/levels_database_reader.h"
#include "engine/platform/assets.h"
#include "gameplay/levels/level_service.h"
#include "model/contexts.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Players' generated zones depend on these numbers staying as they are.
TEST(HashTest, GivesTheSameNumbersOnEveryMachine) {
  const PcgHash pcg;
  EXPECT_EQ(pcg.GetHash(0), 4283197386u);
  EXPECT_EQ(pcg.GetHash(-3), 4228456995u);
  EXPECT_EQ(pcg.GetHash(5, 7, 9), 3413740694u);
  // The first two arguments are the bounds and the rest is hashed. Equal bounds, as in the next
  // line, leave one possible result.
  EXPECT_EQ(pcg.Range(10, 20, 5, 7), 14);
  EXPECT_EQ(pcg.Range(3, 3, 5), 3);
  EXPECT_NEAR(pcg.Value(std::array{5, 7}), 0.794823f, 1e-6f);
  EXPECT_EQ(WangHash(4).GetHash(9), 2930069815u);
  EXPECT_EQ(WangDoubleHash(4).GetHash(1, 2), 1488575251u);
  // Traced from 1: x ^= x << 13 gives 8193, x ^= x >> 17 changes nothing, and x ^= x << 5 gives
  // 8193 ^ 262176 = 270369.
  EXPECT_EQ(XorShift(1).Next(), 270369u);
  // UINT32_MAX rounds up to 2^32 as a float, so a plain division would give exactly 1, the bound
  // that must stay out of reach.
  EXPECT_LT(SpreadOver(0.f, 1.f, UINT32_MAX), 1.f);
}

class LevelSequenceTest : public EngineTest {
 protected:
  /// One set for each word, and one level for each of its letters. A leading '!' marks a set that never
  /// repeats.
  void UseZones(std::initializer_list<std::string_view> zones) {
    database->levelSets.clear();
    for (std::string_view zone : zones) {
      const auto set = database->levelSets.emplace_back(std::make_shared<LevelSet>());
      set->repeatable = !zone.starts_with('!');
      // The bool serves as an offset of 0 or 1: "!fg" is read from index 1 and gives the levels f
      // and g.
      for (char level : zone.substr(!set->repeatable)) set->scenes.push_back({{level}});
    }
    // The contexts share this pointer, so a test can change the database afterwards and the
    // service sees it without another replace.
    contexts.meta.ReplaceLevelsDatabase(database);
  }
  std::string LevelsOf(int stage) {
    const auto set = service.GetLevelSet(stage);
    std::string names;
    for (const auto& scene : set->scenes) names += scene.name;
    return names;
  }
  // Asks the service for the zone's set, so UseZones has to come first.
  void StandAt(int stage, int level) {
    contexts.meta.ReplaceCurrentStage(stage, service.GetLevelSet(stage));
    contexts.meta.ReplaceCurrentLevel(level, "");
  }

  Contexts contexts;
  LevelService service{contexts};
  std::shared_ptr<LevelsDatabase> database = std::make_shared<LevelsDatabase>();
};

TEST_F(LevelSequenceTest, LaterZonesAreShuffledCopiesOfTheRepeatableSets) {
  UseZones({"abcde", "!fg", "hij"});
  // Zones 0 to 2 are the sets as listed. After them the two repeatable sets take turns, so zones 3
  // and 5 both come from "abcde", each with its own order.
  EXPECT_EQ(LevelsOf(3), "ebcda");
  EXPECT_EQ(LevelsOf(4), "hij");
  EXPECT_EQ(LevelsOf(5), "ceabd");
  // The first zone keeps its order after the shuffles, so these work on copies.
  EXPECT_EQ(LevelsOf(0), "abcde");
  database->levelSets[0]->shuffleStagesIfRepeated = false;
  EXPECT_EQ(LevelsOf(5), "abcde");

  UseZones({"!a", "!b"});
  EXPECT_EQ(LevelsOf(2) + LevelsOf(3) + LevelsOf(4), "aba") << "with none repeatable, all repeat";
}

TEST_F(LevelSequenceTest, EveryLevelPassedCountsOnce) {
  UseZones({"abcde", "!fg", "hij"});
  database->bonusLevelsEnabled = true;
  int passed = 0;
  for (int stage = 0; stage < 12; ++stage) {
    for (int level = 0; level < service.GetLevelSet(stage)->LevelCount(); ++level, ++passed) {
      StandAt(stage, level);
      ASSERT_EQ(service.GetTotalCompletedLevels(false), passed) << "zone " << stage;
      // With bonus levels counted, each zone already finished adds one, hence the zone's index on
      // top.
      ASSERT_EQ(service.GetTotalCompletedLevels(true), passed + stage);
      // Three zones come first, then rounds of the two repeatable sets: zones 3 and 4 give 1,
      // zones 5 and 6 give 2.
      ASSERT_EQ(service.GetSetsRepeatCount(), stage < 3 ? 0 : (stage - 1) / 2);
    }
  }
}

TEST_F(LevelSequenceTest, ABonusLevelNeedsTheSwitchAndAName) {
  UseZones({"ab"});
  StandAt(0, 1);
  database->bonusLevelsEnabled = true;
  EXPECT_TRUE(service.IsLastLevel());
  database->levelSets[0]->bonusLevel.name = "gold";
  EXPECT_FALSE(service.IsLastLevel());
  database->bonusLevelsEnabled = false;
  EXPECT_TRUE(service.IsLastLevel());

  // The index just past the two ordinary levels stands for the bonus level, and its name is given
  // even while the switch is off. One further is out of bounds.
  EXPECT_EQ(service.GetSceneNameForLevel(0, 2), "gold");
  EXPECT_THAT([&] { service.GetSceneNameForLevel(0, 3); },
              ThrowsMessage<std::out_of_range>(HasSubstr("Level Num out of bounds: 3")));
}

TEST_F(LevelSequenceTest, ReadsListsOfLevelsAndTheStreetLevel) {
  EXPECT_THAT(service.GetLevelsListToActivate("3,16,-9"), ElementsAre(3, 16, -9));
  // An empty item, a trailing comma or leftover characters fail the whole list instead of being
  // skipped.
  for (const char* bad : {"", "3,,4", "3,", "3x"})
    EXPECT_ANY_THROW(service.GetLevelsListToActivate(bad)) << bad;
  EXPECT_EQ(service.GetStreetLevelIndex(), 0);
  service.SaveStreetLevelIndex(4);
  EXPECT_EQ(service.GetStreetLevelIndex(), 4);
}

TEST_F(LevelSequenceTest, AFaultInTheDatabaseNamesItsField) {
  // Each text has one fault, and the message must lead to it. The last shows that an unknown key
  // is an error too, so a misspelt field cannot pass unnoticed.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"levelSets": []})", "levels.json: levelSets"},
      {R"({"levelSets": [{"scenes": []}]})", "levelSets[0].scenes"},
      {R"({"levelSets": [{"scenes": ["a"], "biome": "moon"}]})", "levelSets[0].biome"},
      {R"({"levelSets": [{"scenes": ["a"], "repeats": true}]})", "repeats"},
  };
  for (const auto& [text, field] : cases) {
    const Json json = Json::Parse(text, "levels.json");
    EXPECT_THAT([&] { ReadLevelsDatabase(json); }, ThrowsMessage<JsonError>(HasSubstr(field)));
  }
}

TEST_F(LevelSequenceTest, EveryLevelOfTheShippedDatabasesHasAFile) {
  for (const auto& variant : LoadLevelsDatabaseVariants().variants) {
    for (const auto& set : variant->levelSets) {
      // The bound is inclusive because the index LevelCount() is the bonus level, whose name is
      // empty where a set has none.
      for (int level = 0; level <= set->LevelCount(); ++level) {
        const std::string& name = set->GetLevel(level).name;
        EXPECT_TRUE(name.empty() || AssetExists("levels/" + name + ".json")) << name;
      }
    }
  }
}

}  // namespace
}  // namespace toepoke

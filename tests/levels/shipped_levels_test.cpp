/*
 * Checks the shipped levels in two ways: by reading the level files, and by playing them with
 * scripted strokes or a bot. The reading tests gather scene and template names into sets and
 * compare them with the zones and the template module. The stroke tests start each attempt with
 * KickOff, then wait until the result leaves InProgress or time runs out. The pass tests boot once
 * and let the bot play on until the scenes expected of that pass are won.
 */
#include <set>

#include "content/levels/level_templates.h"
#include "content/levels/levels_database_reader.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/assets.h"
#include "framework/storage/save_keys.h"
#include "gameplay/levels/levels_database.h"
#include "playtest/autoplay.h"
#include "support/play_test.h"

namespace toepoke {
namespace {

constexpr int kMostDraws = 100;
constexpr int kMostTriangles = 40'000;

// Goes down through the children as well, so a template nested in another entry counts as used.
void CollectTemplates(const Json& entries, std::set<std::string>& names) {
  for (const Json& entry : entries.Items()) {
    names.insert(entry.Get<std::string>("template"));
    CollectTemplates(entry["children"], names);
  }
}

std::set<std::string> TemplatesIn(const std::string& scene) {
  std::set<std::string> names;
  CollectTemplates(ReadJsonAsset("levels/" + scene + ".json")["objects"], names);
  return names;
}

/// The bonus level too.
std::vector<std::string> ScenesOf(const LevelSet& zone) {
  std::vector<std::string> names;
  for (const auto& scene : zone.scenes) names.push_back(scene.name);
  // An empty name stands for a zone without a bonus level.
  if (!zone.bonusLevel.name.empty()) names.push_back(zone.bonusLevel.name);
  return names;
}

class ShippedLevelsTest : public PlayTest {
 protected:
  /// Launches the game anew and stands at a level's kick-off, with the camera at rest. Both count from 0.
  void KickOff(int zone, int level) {
    Restart();
    // The command counts from 1: KickOff(0, 0) sends "LoadLevel 1 1".
    RunCommand(fmt::format("LoadLevel {} {}", zone + 1, level + 1));
    RunSeconds(1);
    Swipe({0.5, 0.3}, {0.5, 0.312}, 0.05);
    RunSeconds(1);
    ASSERT_EQ(State().scene, zones[zone]->scenes[level].name);
    ASSERT_EQ(State().state, GameState::Dribble);
  }

  /// A full flick, so many degrees to the right of the goal.
  GameResult Flick(float degrees) {
    // At 90 degrees the stroke is (0.2, 0, 0) and ends at x = 0.5 + 0.2 * 16 / 9 = 0.856, still on
    // the screen. The product is a float before the division, so 16 / 9 is not cut down to 1.
    const Vec3 stroke = Euler(0, degrees, 0) * kForward * 0.2f;
    Swipe({0.5, 0.3}, Vec2(0.5f + stroke.x * 16 / 9, 0.3f + stroke.z), 0.08);
    RunFrames();
    // Without this a swipe that never shot the ball would pass as a flick that did not win.
    EXPECT_GT(Length(contexts().game.ballEntity()->rigidBody().value->velocity()), 30) << State().scene;
    // A shot still undecided after 5 s is returned as InProgress, which is not Out and so does not
    // fail the first level's test.
    RunUntil([&] { return result() != GameResult::InProgress; }, 5);
    return result();
  }

  /// The finger drags straight up the screen, so far, and stays there without a turn or a flick for 14 s.
  GameResult HoldStraightDrag(float length) {
    Press({0.5, 0.3});
    Move({0.5, 0.3f + length}, 0.2);
    RunUntil([&] { return result() != GameResult::InProgress; }, 14);
    Release();
    return result();
  }

  GameResult result() const { return contexts().meta.gameResult().value; }

  const std::shared_ptr<LevelsDatabase> database = LoadLevelsDatabaseVariants().variants.front();
  // Refers into database and must stay declared after it, as members are initialised in the order
  // of their declaration.
  const std::vector<std::shared_ptr<LevelSet>>& zones = database->levelSets;
};

TEST_F(ShippedLevelsTest, EveryTemplateAndEveryLevelFileIsUsed) {
  std::set<std::string> scenes, used;
  for (const auto& zone : zones) {
    // insert() gives false for a name it already holds, so a scene listed twice fails, within one
    // zone or across two.
    for (const std::string& scene : ScenesOf(*zone))
      EXPECT_TRUE(scenes.insert(scene).second) << scene << " comes twice";
  }
  for (const std::string& file : ListAssets("levels")) {
    // Cuts the 7 characters of "levels/" from the front and the 5 of ".json" from the end:
    // "levels/Tournament/A.json" has 24 characters, and the 12 from position 7 are "Tournament/A".
    const std::string scene = file.substr(7, file.size() - 12);
    EXPECT_TRUE(scenes.contains(scene) || scene.starts_with("interludes/") ||
                scene.starts_with("Tournament/"))
        << scene << " is in no zone";
    used.merge(TemplatesIn(scene));
  }
  for (const auto& [name, entry] : Module<LevelTemplates>().entries())
    EXPECT_TRUE(used.contains(name)) << name << " is in no level";
}

TEST_F(ShippedLevelsTest, RepeatedLevelsVaryAndLaterZonesHaveDefendersToCarryCosmetics) {
  for (size_t index = 0; index < zones.size(); ++index) {
    int withDefenders = 0;
    for (const auto& scene : zones[index]->scenes) {
      const std::set<std::string> names = TemplatesIn(scene.name);
      EXPECT_TRUE(names.contains("OneOf") || !zones[index]->repeatable) << scene.name;
      // Adds one for a level with defenders, however many it has.
      withDefenders += names.contains("Defender");
    }
    // Zones 1 to 3 are exempt; from zone 4, index 3, two such levels are needed.
    EXPECT_TRUE(index < 3 || withDefenders >= 2) << "zone " << index + 1;
  }
}

TEST_F(ShippedLevelsTest, NoFlickLosesTheFirstLevel) {
  for (float degrees : {0, 8, -15, 25, -40, 60, -90, 180}) {
    KickOff(0, 0);
    EXPECT_NE(Flick(degrees), GameResult::Out) << degrees;
  }
}

TEST_F(ShippedLevelsTest, PastTheFirstZoneNoBlindFlickWins) {
  for (size_t zone = 1; zone < zones.size(); ++zone) {
    for (int level = 0; level < zones[zone]->LevelCount(); ++level) {
      KickOff(zone, level);
      contexts().game.isPlayerLevelStats(true);  // shots are counted only while it exists
      EXPECT_FALSE(IsWin(Flick(0))) << "zone " << zone + 1 << " level " << level + 1 << ": " << State().scene;
    }
  }
}

TEST_F(ShippedLevelsTest, PastTheFirstZoneNoHeldStraightDragWins) {
  // A short drag and a long one: they dribble at different speeds, and so meet the opponents differently.
  for (size_t zone = 1; zone < zones.size(); ++zone) {
    for (int level = 0; level < zones[zone]->LevelCount(); ++level) {
      for (const float length : {0.03f, 0.25f}) {
        KickOff(zone, level);
        EXPECT_FALSE(IsWin(HoldStraightDrag(length))) << "zone " << zone + 1 << " level " << level + 1 << ": "
                                                      << State().scene << ", a drag of " << length;
      }
    }
  }
}

/// The parameter is the pass through the zones, which picks the variants.
class ShippedPassTest : public ShippedLevelsTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedPassTest, TheBotClearsEveryLevelInGoodTimeAndWithinTheFrameBudget) {
  const int pass = GetParam(), designed = zones.size(), repeated = database->RepeatableLetsCount();
  std::set<std::string> left;
  for (const auto& zone : zones) {
    for (const std::string& scene : ScenesOf(*zone)) {
      // Pass 0 has to win all scenes, a later pass only those of the repeatable zones.
      if (pass == 0 || zone->repeatable) left.insert(scene);
    }
  }
  // With 10 zones and a repeat count of 4, pass 1 starts at stage 10 and pass 2 at stage 14.
  if (pass > 0) Prefs::SetInt(SaveKeys::stage, designed + (pass - 1) * repeated);
  Boot();
  RunCommand(fmt::format("SetRandomSeed {}", pass));
  RunSeconds(1);

  Autoplay bot(*this);
  const auto isInPlay = [&] {
    return contexts().meta.gameState().current == GameState::Dribble && result() == GameResult::InProgress;
  };
  // The tries are shared: 30 scenes allow 60 attempts in all, and a loss uses one up just as a win
  // does.
  for (int tries = 2 * left.size(); !left.empty(); --tries) {
    ASSERT_GT(tries, 0) << *left.begin() << " was never won";
    while (!isInPlay()) bot.Step();
    // The whole level is in view from the kick-off.
    const Snapshot start = State();
    EXPECT_LE(start.draws, kMostDraws) << start.scene;
    EXPECT_LE(start.triangles, kMostTriangles) << start.scene;
    if (!bot.PlayLevel()) continue;
    // The bot is quicker than any person.
    EXPECT_THAT(State().time - start.time, testing::AllOf(testing::Gt(4.5), testing::Lt(20))) << start.scene;
    // Erasing a scene that was won before changes nothing, so meeting it again costs only the try.
    left.erase(start.scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Passes, ShippedPassTest, testing::Values(0, 1, 2));

}  // namespace
}  // namespace toepoke

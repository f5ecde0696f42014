/*
 * Drives whole matches through a simulated thumb, console commands and request flags, and checks
 * which level follows, in which state, and what is saved. Levels, zones, remote config and Prefs
 * are written before Boot or Restart, so that the start already finds them. A request flag starts
 * a load that runs over several frames, so the tests wait in AwaitLoad before they look at
 * State(). Unless a test sets its own zones, zone 0 holds scenes a, b and c, and zone 1 holds d
 * and e. State() and Prefs count zones and levels from zero, the LoadLevel command from one.
 */
#include "engine/physics/rigidbody.h"
#include "engine/platform/console.h"
#include "engine/render/renderer.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/levels.h"
#include "framework/windows/window.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/levels/loading_window.h"
#include "gameplay/modes/interlude_managers.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelFlowTest : public MatchTest {
 protected:
  // Being at a level includes an undecided result, so this fails on a level that has just been won
  // or lost, even with the right zone and level.
  void ExpectAt(int zone, int level, GameState state) {
    // One snapshot serves the three checks, so they describe the same moment.
    const Snapshot now = State();
    EXPECT_EQ(std::pair(now.zone, now.level), std::pair(zone, level));
    EXPECT_EQ(now.state, state);
    EXPECT_EQ(now.result, GameResult::InProgress);
  }
  void Flick() { Swipe({0.5f, 0.3f}, {0.5f, 0.6f}, 0.08); }
  // Gives the ball 8 seconds to reach a verdict. It returns true for a loss as well as for a win,
  // so a caller that needs a win checks the result itself.
  bool RunUntilDecided() {
    return RunUntil([this] { return meta().gameResult().value != GameResult::InProgress; }, 8);
  }
  // Builds a database of one zone with one level, so the level is found at zone 0, level 0. The
  // name need not belong to a level that loads: a test passes "missing" to get a failing one.
  static std::shared_ptr<LevelsDatabase> DatabaseOf(const std::string& level) {
    const auto set = std::make_shared<LevelSet>();
    set->scenes = {{level}};
    return std::make_shared<LevelsDatabase>(LevelsDatabase{.levelSets = {set}});
  }
};

TEST_F(LevelFlowTest, AFlickScoresAndTheNextLevelFollows) {
  Boot();
  RunSeconds(2);
  ExpectAt(0, 0, GameState::MainMenu);
  Press({0.5f, 0.3f});
  Move({0.5f, 0.4f}, 0.2);
  // The thumb stays down while the ball rolls from its start near z = 5 to beyond 18. Only then
  // does the flick come, close enough for the shot to reach the goal.
  ASSERT_TRUE(RunUntil([this] { return State().ball.z > 18; }, 5));
  Release();
  Flick();
  ASSERT_TRUE(RunUntilDecided());
  ASSERT_TRUE(IsWin(State().result));

  const double scoredAt = State().time;
  ASSERT_TRUE(RunUntil([] { return !Scenes::Find("a"); }, 5));
  // The won level stays for about 2.25 seconds before its scene goes. Other tests in this file
  // rely on that delay when they wait longer than it to show that no load was left pending.
  EXPECT_NEAR(State().time - scoredAt, 2.25, 0.07);
  AwaitLoad();
  // Within a zone the next level opens in Dribble, without a stop at the main menu.
  ExpectAt(0, 1, GameState::Dribble);
  EXPECT_NEAR(State().ball.z, 5, 0.1);
  EXPECT_FALSE(meta().isLevelOver());
}

TEST_F(LevelFlowTest, AZoneEndsWithItsBonusLevelAndTheNextOneSurvivesARestart) {
  // Zone 0 has one ordinary level and then its bonus level, so the loop below meets a first and b
  // second, and the biome names tell the two apart.
  SetZones(R"([{"scenes": ["a"], "biome": "meadow", "bonusLevel": "b", "bonusLevelOverrideBiome": "gold"},
               {"scenes": ["c", "d"], "biome": "canyon"}])",
           true);
  Boot();
  int zonesCompleted = 0;
  BusSystem::OnZoneCompleted().Add(engine(), [&] { ++zonesCompleted; });
  std::vector<std::string> biomes;
  for (bool isBonus : {false, true}) {
    StartPlay();
    biomes.push_back(meta().currentBiome().value->name);
    EXPECT_EQ(meta().hasBonusLevel(), isBonus);
    EXPECT_EQ(GameManager::Instance().isBonusLevel, isBonus);
    RunCommand("SetLevelFinished");
    RunSeconds(3);
    EXPECT_EQ(State().state, GameState::GameOver);
    // The zone counts as completed at the end of its ordinary level. After the bonus level the
    // flag is down, and the counter below confirms that completion was announced once, not twice.
    EXPECT_EQ(meta().currentStageEntity()->isCompleted(), !isBonus);
    // After a win the start request means "go on": first from a to the bonus level b, then from b
    // to zone 1.
    input().isStartGameRequest(true);
    AwaitLoad();
  }
  biomes.push_back(meta().currentBiome().value->name);
  EXPECT_THAT(biomes, ElementsAre("meadow", "gold", "canyon"));
  EXPECT_EQ(zonesCompleted, 1);
  ExpectAt(1, 0, GameState::MainMenu);

  // The skip moves on to level 1 of the zone, yet the restart comes back at level 0: the zone
  // outlives a restart, the place within it does not.
  Skip();
  Restart();
  ExpectAt(1, 0, GameState::MainMenu);
  // The two finished levels make the run of 2; the skip adds nothing to it, and the restart keeps
  // it.
  EXPECT_EQ(meta().winsInARow().value, 2);
}

TEST_F(LevelFlowTest, DribblingOffThePitchIsOutAndAReviveGoesOnFromSafeGround) {
  Boot();
  StartPlay();
  // Winning the first level sets the run of wins to 1, which gives the later checks something to
  // lose and to get back.
  Touch(TriggerType::Goal);
  AwaitLoad();
  RunSeconds(2);
  Press({0.5f, 0.3f});
  // Sliding the thumb sideways, from 0.5 to 0.8 at the same height, leads the ball over the side
  // line instead of towards the goal.
  Move({0.8f, 0.3f}, 0.3);
  ASSERT_TRUE(RunUntilDecided());
  Release();
  RunSeconds(1);
  EXPECT_EQ(State().result, GameResult::Out);
  EXPECT_EQ(State().state, GameState::GameOver);
  EXPECT_EQ(meta().winsInARow().value, 0);

  input().isStartGameRequest(true);
  RunSeconds(1);
  EXPECT_EQ(State().state, GameState::GameOver) << "a lost level cannot be continued";

  input().isReviveRequest(true);
  RunSeconds(1);
  ExpectAt(0, 1, GameState::Dribble);
  // The ball returns to the side where it left, not to the middle at x = 0, which shows that the
  // revive uses the last safe place on the ground.
  EXPECT_THAT(State().ball.x, testing::AllOf(testing::Gt(3), testing::Lt(10)));
  EXPECT_TRUE(ball().isGrounded());
  EXPECT_TRUE(meta().isIsBallReinforced());
  // The loss had set the run to 0. The revive takes the loss back, so the earlier win counts
  // again.
  EXPECT_EQ(meta().winsInARow().value, 1);
}

TEST_F(LevelFlowTest, ARestartRestoresTheFirstLevelInPlaceAndReloadsItFromALaterOne) {
  Boot();
  StartPlay();
  // Held across the restart to tell a reset from a reload: the reference is still good only if the
  // same scene object is there afterwards.
  const Ref<Scene> first = Scenes::Find("a");
  // Moves the ball away from its start at z = 5, so that the position check below can't pass by
  // chance.
  ball().rigidBody().value->position(Vec3(0, 1, 20));
  Touch(TriggerType::Goal);
  input().isRestartZoneRequest(true);
  AwaitLoad();
  // Longer than the 2.25 seconds after which a goal brings the next level, so a load still pending
  // from that goal would show up as level 1.
  RunSeconds(3);
  EXPECT_TRUE(first);
  ExpectAt(0, 0, GameState::MainMenu);
  EXPECT_NEAR(State().ball.z, 5, 0.1);
  EXPECT_FALSE(meta().isLevelOver());
  EXPECT_EQ(State().score, 0);

  // From a, two skips lead to c. The restart must now load another scene, unlike the one above.
  Skip(2);
  Touch(TriggerType::Out);
  input().isRestartZoneRequest(true);
  // Asks for play to start straight after the load. The flag serves for one load and is down again
  // afterwards, or later loads would pass over the menu too.
  meta().isSkipMainMenuAfterLevelLoaded(true);
  AwaitLoad();
  ExpectAt(0, 0, GameState::Dribble);
  EXPECT_FALSE(meta().isSkipMainMenuAfterLevelLoaded());
}

TEST_F(LevelFlowTest, ARestartFromTheBonusLevelBringsTheZonesOwnLookBack) {
  SetZones(R"([{"scenes": ["a"], "biome": "canyon", "bonusLevel": "b", "bonusLevelOverrideBiome": "gold"}])",
           true);
  Boot();
  Skip();
  // Makes sure that the bonus level's biome was in force, without which the check after the
  // restart would prove nothing.
  ASSERT_EQ(meta().currentBiome().value->name, "gold");
  input().isRestartZoneRequest(true);
  AwaitLoad();
  EXPECT_EQ(meta().currentBiome().value->name, "canyon");
}

TEST_F(LevelFlowTest, RequestsDuringALoadAreDropped) {
  Boot();
  input().isSkipRequest(true);
  // The requests are raised anew in each frame of the load, so the test covers its whole length,
  // not just its start.
  for (RunFrames(); meta().hasLevelLoading(); RunFrames()) {
    input().isSkipRequest(true);
    input().isRestartZoneRequest(true);
    RunCommand("LoadLevel 2 2");
  }
  RunSeconds(2);
  ExpectAt(0, 1, GameState::Dribble);
  // Each of these scenes stands for one request that got through: a for the restart, c for a
  // second skip, and e for "LoadLevel 2 2", which is zone 1, level 1.
  EXPECT_FALSE(Scenes::Find("a") || Scenes::Find("c") || Scenes::Find("e"));
}

TEST_F(LevelFlowTest, ASavedZoneThatIsNoZoneIsWarnedAboutAndPlayStartsAtTheFirst) {
  // The zone is otherwise stored as an integer; here the key holds a string, and even a string of
  // digits is not accepted as a zone.
  Prefs::SetString("vq.stage", "3");
  Boot();
  EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("\"vq.stage\" is damaged")));
  ExpectAt(0, 0, GameState::MainMenu);
}

TEST_F(LevelFlowTest, AnUnknownRemoteLevelsDatabaseIsWarnedAboutAndTheDefaultServes) {
  SetRemoteConfig(R"({"OverrideLevelsDatabaseConfig": {"levelsDatabaseConfigName": "nope"}})");
  Boot();
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("no variant \"nope\"")));
  // A default-constructed config carries the name of the default variant, so the test needs no
  // copy of that name.
  EXPECT_EQ(meta().levelsDatabase().value->name, OverrideLevelsDatabaseConfig().levelsDatabaseConfigName);
  ExpectAt(0, 0, GameState::MainMenu);
}

TEST_F(LevelFlowTest, ABrokenLevelIsReportedOnceAndPassedOver) {
  // The only variant is not the one the default config names, hence the first error expected
  // below. Of its levels, "missing" has no file, b is not JSON and c uses an unknown template,
  // which leaves a and d to load.
  SetAsset("config/levels.json", R"({"variants": [{"name": "only", "levelSets":
      [{"scenes": ["missing", "a", "b"]}, {"scenes": ["c", "d"]}]}]})");
  SetAsset("levels/b.json", "{ not JSON");
  SetLevel("c", R"({"template": "Unicorn"})");
  Prefs::SetInt("vq.stage", -4);
  Boot();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("Couldn't get levels database variant"), HasSubstr("missing.json")));
  // The saved zone of -4 is taken as zone 0. There level 0 fails to load, so play begins at level
  // 1, which is a.
  ExpectAt(0, 1, GameState::MainMenu);

  const auto window = Instantiate(Template("Loading",
                                           [](GameObject& object) {
                                             object.AddComponent<GUI::Window>();
                                             object.AddComponent<LoadingWindow>();
                                           }),
                                  Scenes::Find("Core")->roots().front())
                          ->GetComponent<GUI::Window>();
  int openings = 0;
  window->Opened().Add(window, [&] { ++openings; });
  // One skip tries b, then c in the next zone, and stops at d. The loading window must open once
  // for the whole search, not once for each attempt.
  EXPECT_EQ(Skip(), "d");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("b.json"), HasSubstr("c.json")));
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(window->IsActive());

  // Zone 1, level 1 in the command is "missing", at index 0 and 0. The search then moves on to a.
  RunCommand("LoadLevel 1 1");
  AwaitLoad();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing.json")));
  EXPECT_FALSE(Console::Run("LoadLevel 1 9"));
  // The message gives the index counted from zero, so the 9 in the command appears as 8. The
  // command is refused and the level in play goes on.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Level Num out of bounds: 8")));
  RunSeconds(1);
  ExpectAt(0, 1, GameState::Dribble);
  EXPECT_TRUE(ball().isGrounded());
}

TEST_F(LevelFlowTest, TheSearchForALevelThatLoadsEnds) {
  SetAsset("config/levels.json",
           R"({"variants": [{"name": "only", "levelSets": [{"scenes": ["x", "y"]}]}]})");
  // Names the variant that exists, so that no error about the variant joins the three expected
  // below.
  SetRemoteConfig(R"({"OverrideLevelsDatabaseConfig": {"levelsDatabaseConfigName": "only"}})");
  EXPECT_THROW(Boot(), PlaytestError);
  // Each level is tried once before the search gives up. With nothing to play, Boot throws.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("x.json"), HasSubstr("y.json"), HasSubstr("None of the levels")));
}

TEST_F(LevelFlowTest, InterludesComeBetweenLevelsAndAreNotSaved) {
  SetLevel("P");
  SetLevel("F");
  const char* const configs[] = {R"({"PenaltyConfig": {"isEnabled": true, "activateAfterLevels": [0, 2]}})",
                                 R"({"FreekickConfig": {"isEnabled": true, "activateAfterLevels": [0, 2]}})"};
  std::vector<std::string> sequences;
  for (const char* config : configs) {
    // The first pass ends in zone 1, so the second has to be sent back to zone 0 to start from a
    // again.
    Prefs::SetInt("vq.stage", 0);
    SetRemoteConfig(config);
    Restart();
    // Both managers get a database in both passes. The letter in the sequence, P or F, then shows
    // which interlude the config switched on.
    GameManager::Instance().penaltyManager->penaltyLevel = DatabaseOf("P");
    GameManager::Instance().freekickManager->freekickLevel = DatabaseOf("F");
    sequences.push_back(Skip(4));
    // The fourth skip ends on the interlude after c. The saved level is still 2, the index of c,
    // so the interlude has left no trace.
    EXPECT_EQ(Prefs::GetInt("vq.level"), 2);
    sequences.back() += Skip();
  }
  // With interludes after levels 0 and 2, the way from a is interlude, b, c, interlude, d.
  EXPECT_THAT(sequences, ElementsAre("PbcPd", "FbcFd"));
}

TEST_F(LevelFlowTest, ABrokenInterludeLeadsBackToTheZone) {
  SetRemoteConfig(R"({"PenaltyConfig": {"isEnabled": true, "activateAfterLevels": [0]}})");
  Boot();
  GameManager::Instance().penaltyManager->penaltyLevel = DatabaseOf("missing");
  // The interlude after a fails to load, and the same skip carries on to b, where play would have
  // gone without it.
  EXPECT_EQ(Skip(), "b");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing.json")));
  EXPECT_EQ(Skip(), "c");
}

TEST_F(LevelFlowTest, ATournamentLevelLeavesTheSavedPlaceAlone) {
  SetLevel("T");
  Prefs::SetInt("vq.stage", 1);
  Boot();
  // Moves the saved place to zone 1, level 1. The tournament level sits at 0 and 0 in its own
  // database, so saving it by mistake would be visible.
  Skip();
  auto& levels = Resolve<LevelService>();
  meta().ReplaceGameMode(GameMode::Tournament);
  meta().ReplaceLevelLoading(levels.LoadCustomLevelDatabase(DatabaseOf("T"), 0, 0));
  AwaitLoad();
  EXPECT_EQ(State().scene, "T");
  EXPECT_EQ(std::pair(Prefs::GetInt("vq.stage"), Prefs::GetInt("vq.level")), std::pair(1, 1));

  StartPlay();
  Touch(TriggerType::Perfect);
  EXPECT_EQ(State().result, GameResult::ScoredPerfectly);
  EXPECT_EQ(State().state, GameState::Dribble) << "the tournament's own screens take over";

  meta().ReplaceGameMode(GameMode::Normal);
  // Swaps the custom database for the normal one and returns to the given zone and level, which is
  // scene e.
  levels.ResetDatabase(1, 1);
  AwaitLoad();
  EXPECT_EQ(State().scene, "e");
  EXPECT_FALSE(Scenes::Find("T"));
}

TEST_F(LevelFlowTest, AChestBoardFadesOnAPlainGoalAndTheNextLevelsStandsWholeThroughAPerfectOne) {
  for (const char* level : {"a", "b"}) SetLevel(level, R"({"template": "ChestBoard", "at": [0, 0, 44.5]})");
  Boot();
  StartPlay();
  // Looks the board up on each call, because the load in between replaces it with another object.
  const auto alpha = [] { return FindObject("ChestBoard")->GetComponent<Renderer>()->material()->color.a; };
  EXPECT_EQ(alpha(), 1);
  Touch(TriggerType::Goal);
  RunSeconds(0.4);
  EXPECT_EQ(alpha(), 0);

  AwaitLoad();
  ASSERT_EQ(State().scene, "b");
  // The next board must start opaque: the fade of the first one may not carry over to it.
  EXPECT_EQ(alpha(), 1);
  Touch(TriggerType::Perfect);
  RunSeconds(0.4);
  EXPECT_EQ(alpha(), 1);
}

TEST_F(LevelFlowTest, ANewPlayerSkipsTheFirstMenuOnce) {
  SetRemoteConfig(R"({"SkipFirstMainMenuConfig": {"isEnabled": true}})");
  Boot();
  ExpectAt(0, 0, GameState::Dribble);
  Restart();
  ExpectAt(0, 0, GameState::MainMenu);
}

TEST_F(LevelFlowTest, EachPassThroughTheZonesShowsTheNextVariant) {
  // Two levels that repeat without shuffling, so that b comes round again after two skips.
  SetZones(R"([{"scenes": ["a", "b"], "shuffleStagesIfRepeated": false}])");
  SetLevel("b", R"({"template": "OneOf", "name": "Variants", "children": [
      {"template": "Group", "name": "0"}, {"template": "Group", "name": "1"}, {"template": "Group", "name": "2"}]})");
  Boot();
  std::string shown;
  // Appends the name of each active child. Two variants shown at once would make the string too
  // long, and none would make it too short.
  const auto note = [&] {
    for (const Transform* child : FindObject("Variants")->transform().children()) {
      if (child->gameObject().activeSelf()) shown += child->gameObject().name();
    }
  };
  Skip();
  // The four passes show 0, 1, 2 and 0. The last Skip(2) runs after the fourth note, so the loop
  // ends on a fifth visit to b.
  for (int pass = 0; pass < 4; ++pass, Skip(2)) note();
  // The fifth visit would show 1 by turn. Seed 5 picks among the three again, and gives 2, the
  // remainder of 5 by 3.
  RunCommand("SetRandomSeed 5");
  RunSeconds(1);
  note();
  EXPECT_EQ(shown, "01202");
}

TEST_F(LevelFlowTest, TheConsoleSetsTheQualityAndForgetsProgress) {
  Prefs::SetInt("vq.stage", 1);
  Boot();
  // 9 lies beyond the top of the scale and ends at its highest level.
  RunCommand("SetQualityLevel 9");
  EXPECT_EQ(meta().qualityLevel().value, QualityLevel::ULTRA);
  RunCommand("SetQualityLevel 0");
  EXPECT_EQ(meta().qualityLevel().value, QualityLevel::VERY_LOW);
  EXPECT_EQ(meta().qualityLevelEntity()->qualitySource().value, QualitySource::DEV_SET);
  RunCommand("ResetProgress");
  EXPECT_TRUE(hasQuit());
  // The command quits the game, so its effect is looked for after a fresh start: zone 0, not the
  // saved zone 1.
  Restart();
  ExpectAt(0, 0, GameState::MainMenu);
}

}  // namespace
}  // namespace toepoke

/*
 * Plays the whole game on small levels that the test writes itself. The levels and the database
 * that lists them are set as assets, so they have to be in place before the game reads them. The
 * other helpers push the game on through its state, its input entities and its buttons, then run
 * frames until the effect shows.
 */
#include "support/match_test.h"

#include "framework/managers/end_game_window_manager.h"
#include "framework/remote_config/levels.h"
#include "gameplay/flow/game_state_service.h"
#include "progression/missions/missions.h"
#include "progression/trophies/trophies.h"

namespace toepoke {

MatchTest::MatchTest(PlaytestOptions options) : PlayTest(std::move(options)) {
  SetZones(R"([{"scenes": ["a", "b", "c"]}, {"scenes": ["d", "e"]}])");
}

void MatchTest::SetZones(const std::string& levelSets, bool bonusLevelsEnabled) {
  const Json sets = Json::Parse(levelSets);
  const Json database = Json::Object()
                            .Set("name", OverrideLevelsDatabaseConfig().levelsDatabaseConfigName)
                            .Set("bonusLevelsEnabled", bonusLevelsEnabled)
                            .Set("levelSets", sets);
  // The only variant bears the name that a default OverrideLevelsDatabaseConfig holds.
  SetAsset("config/levels.json", Json::Object().Set("variants", Json::Array().Add(database)).Dump());
  for (const Json& set : sets.Items()) {
    for (const Json& scene : set["scenes"].Items()) SetLevel(scene.As<std::string>());
    if (set.Has("bonusLevel")) SetLevel(set.Get<std::string>("bonusLevel"));
  }
}

void MatchTest::SetLevel(const std::string& name, const std::string& objects) {
  const std::string plain = R"({"template": "Pitch", "at": [0, 0, 20], "size": [20, 50]},
                               {"template": "Ball", "at": [0, 0, 5]},
                               {"template": "Goal", "at": [0, 0, 40]})";
  // The extra objects join the same JSON array, so the comma is added only when there are some;
  // they bring none of their own at either end.
  SetAsset("levels/" + name + ".json",
           R"({"objects": [)" + plain + (objects.empty() ? "" : ",") + objects + "]}");
}

void MatchTest::StartPlay() {
  Resolve<GameStateService>().ChangeGameState(GameState::Dribble);
  RunFrames(2);
}

void MatchTest::Touch(TriggerType type, bool isEnter) {
  input().CreateEntity()->AddTrigger(isEnter, nullptr, contexts().game.ballEntity(), type);
  RunFrames();
}

void MatchTest::AwaitLoad() {
  // The start is awaited first, because a load that has not begun looks just like one that has
  // ended. A failed assertion leaves only this method, so the caller carries on.
  ASSERT_TRUE(RunUntil([this] { return meta().hasLevelLoading(); }, 5)) << "no load began";
  ASSERT_TRUE(RunUntil([this] { return !meta().hasLevelLoading(); }, 10)) << "the load never ended";
  RunFrames(2);
}

void MatchTest::PassEndOfZoneWindows() {
  RunFrames(2);
  // The windows come one after another, each when the one before has gone, until the success screen shows.
  const Ref<EndGameWindowManager> chain = FindObjectOfType<EndGameWindowManager>(Inactive::Include);
  // Without a chain or its success screen there is nothing to wait for, and that is no failure.
  if (!chain || !chain->gameOverSuccesUI) return;
  if (!RunUntil([this] { return State().state == GameState::GameOver; }, 3)) return;
  // The condition does the work too: each time it is asked, it taps whichever of the buttons can
  // be tapped. It holds once the success screen is up or the state has moved on, and running out
  // of time is not reported.
  RunUntil(
      [&] {
        // The worldwide board offers its skip a second after it shows, the dynamic one later.
        for (const char* button :
             {"TrophyContinue", "MissionContinue", "LeaderboardContinue", "DynamicNoThanks"}) {
          if (CanTap(button)) Tap(button);
        }
        return chain->gameOverSuccesUI->activeInHierarchy() || State().state != GameState::GameOver;
      },
      6);
}

// The names are joined without a separator, so "b" followed by "c" gives "bc".
std::string MatchTest::Skip(int levels) {
  std::string scenes;
  for (int i = 0; i < levels; ++i) {
    input().isSkipRequest(true);
    AwaitLoad();
    scenes += meta().currentLevel().sceneName;
  }
  return scenes;
}

}  // namespace toepoke

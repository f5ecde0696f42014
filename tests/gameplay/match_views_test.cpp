/*
 * Tests the views that follow a match: labels of the fail screen, state-dependent objects and
 * buttons, the chest board and some scene helpers. The flow is the same in the first three: a
 * result and a state go into GameStateService, the event systems pass the changes on, and the test
 * reads what the views show. The last test works without game states and lets physics and frames
 * run instead. The contexts are a shared instance, bound into the container for whatever resolves
 * them there.
 */
#include "engine/di/container.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/menus.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/goal/goal_views.h"
#include "gameplay/views/result_labels.h"
#include "gameplay/views/scene_helpers.h"
#include "gameplay/views/state_views.h"
#include "model/systems.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class MatchViewsTest : public EngineTest {
 protected:
  MatchViewsTest() {
    container().BindInstance(contexts);
    container().Install<GameStateInstaller>();
  }

  GameStateService& states() { return container().Resolve<GameStateService>(); }
  // Sets the result before the state, so that a view reacting to the state finds the result that
  // belongs to it. Execute then delivers the changes; without it the views would still show the
  // previous state.
  void Announce(GameState state, GameResult result) {
    states().SetGameResult(result);
    states().ChangeGameState(state);
    events.Execute();
  }

  Contexts& contexts = Contexts::sharedInstance();
  MetaEventSystems events{contexts};
};

TEST_F(MatchViewsTest, TheFailScreensLabelsSayWhatAReviveBrings) {
  Remote<GameOverConfig>().freeReviveInZone1 = true;
  const GameObject& screen = Spawn("Screen", [](GameObject& window) {
    // The window starts closed, and the announced GameOver state is what brings its labels up to
    // date.
    window.AddComponent<GUI::Window>().SetActive(false);
    window.AddComponent<GameStateWindow>(GameState::GameOver);
    for (const char* name : {"Revive", "Streak", "Lost"}) window.AddChild(name).AddComponent<ui::Text>();
    window.FindChild("Revive")->AddComponent<ReviveButtonTextSetter>();
    window.FindChild("Streak")->AddComponent<GoalStreakLabel>();
    window.FindChild("Lost")->AddComponent<LoseGoalStreakInfoLabel>();
    auto& price = window.AddComponent<FreeRVInZone1LabelController>();
    price.adIcon = window.AddChild("Video");
    price.freeLabel = window.AddChild("Free");
  });
  const auto label = [&](const char* name) { return screen.FindChild(name)->GetComponent<ui::Text>(); };

  // Stage 0 is the first zone, where the option set above makes the revive free; hence the hidden
  // video icon. Stage 1 below is the second zone, where the free label is hidden instead.
  contexts.meta.ReplaceCurrentStage(0, nullptr);
  contexts.meta.ReplaceWinsInARow(3);
  contexts.meta.ReplaceLostWinsInARow(7);
  Announce(GameState::GameOver, GameResult::TimeOut);
  // The label depends on how the match was lost: running out of time offers 30 more seconds, going
  // out offers a plain revive.
  EXPECT_EQ(label("Revive")->text(), "+30s");
  EXPECT_EQ(label("Streak")->text(), "Goal streak: 3");
  EXPECT_EQ(label("Lost")->text(), "Revive to keep 7 goal streak?");
  EXPECT_FALSE(screen.FindChild("Video")->activeSelf());

  // Leaves the fail screen, so that the next GameOver is a real change of state for the views.
  Announce(GameState::Dribble, GameResult::InProgress);
  contexts.meta.ReplaceCurrentStage(1, nullptr);
  contexts.meta.ReplaceLostWinsInARow(0);
  Announce(GameState::GameOver, GameResult::Out);
  EXPECT_EQ(label("Revive")->text(), "REVIVE");
  // The test has not touched WinsInARow since setting it to 3, so it is not an empty streak that
  // switches this label off.
  EXPECT_FALSE(label("Streak")->enabled());
  EXPECT_EQ(label("Lost")->text(), "");
  EXPECT_FALSE(screen.FindChild("Free")->activeSelf());
}

TEST_F(MatchViewsTest, AStateButtonStartsPlayAndWakesWhatBelongsToIt) {
  const GameObject& hud = Spawn<GameStateObject>().gameObject();
  const GameObject& play = Spawn("Play", [](GameObject& button) {
    button.AddComponent<ui::Button>();
    button.AddComponent<GameStateButton>(GameState::Dribble);
  });
  int starts = 0;
  BusSystem::OnNewLevelStart().Add(play, [&] { ++starts; });
  Announce(GameState::MainMenu, GameResult::InProgress);
  EXPECT_FALSE(hud.activeSelf());

  play.GetComponent<ui::Button>()->onClick.Invoke();
  // The click changes the state, but the object hears of it only when the events are executed.
  events.Execute();
  // The object was switched off when the change arrived, so its listening must not depend on being
  // active.
  EXPECT_TRUE(hud.activeSelf());
  EXPECT_EQ(starts, 1);
}

TEST_F(MatchViewsTest, TheChestBoardFadesOnAPlainGoalOnly) {
  const GameObject& board = Spawn("Board", [](GameObject& object) {
    object.AddComponent<MeshRenderer>(nullptr, MakeMaterial({.color = WithAlpha(kWhite, 0.8f)}));
    object.AddComponent<ChestBoardBehaviour>();
  });
  const auto alphaAfter = [&](GameState state, GameResult result) {
    Announce(state, result);
    // Has to outlast the fade, because the alpha is then compared with its exact end value.
    RunSeconds(0.4);
    return board.GetComponent<Renderer>()->material()->color.a;
  };
  EXPECT_EQ(alphaAfter(GameState::GameOver, GameResult::ScoredPerfectly), 0.8f);
  // The state is GameOver as before and only the result differs; the board still has to react to
  // it.
  EXPECT_EQ(alphaAfter(GameState::GameOver, GameResult::Scored), 0);
  // Back in play the board returns to its material's own alpha of 0.8, not to full opacity.
  EXPECT_EQ(alphaAfter(GameState::Dribble, GameResult::InProgress), 0.8f);
}

TEST_F(MatchViewsTest, SceneHelpersFollowRelayAndResize) {
  // Switched on before the label is spawned, so the component finds the option in place when it
  // starts.
  Remote<GoalStreakConfig>().isEnabled = true;
  Rigidbody& leader = Spawn<SphereCollider>().gameObject().AddComponent<Rigidbody>().useGravity(false);
  GameObject& follower = Spawn("Follower", [&](GameObject& object) {
    object.transform().position({0, 5, 0});
    object.AddComponent<AttachToTransform>().attachTo = leader.transform();
    object.AddComponent<SkinnedMeshRenderer>().localBounds = {Vec3(1), Vec3(3)};
    object.AddComponent<ResizeBoundingBox>().scale = 10;
  });
  GameObject& label = Spawn(
      "Label", [](GameObject& object) { object.AddComponent<ChangeYPosOnGoalStreakABTest>().yPos = -80; });
  GameObject& gate = Spawn<BoxCollider>().center({0, 0, 3}).isTrigger(true).gameObject();
  std::string heard;
  auto& relay = gate.AddComponent<TriggerEvents>();
  relay.onTriggerEnter.Add(gate, [&] { heard += "in "; });
  relay.onTriggerExit.Add(gate, [&] { heard += "out"; });

  leader.velocity({0, 0, 6});
  // The test steps physics itself, once in each fixed update; this is what moves the leader.
  OnPhase(Phase::FixedUpdate).Add(gate, [] { Physics::Simulate(Time::kFixedStep); });
  RunSeconds(1);
  EXPECT_EQ(heard, "in out");
  // At 6 units a second the leader reaches z = 6 after one second, passing the gate at z = 3 on
  // the way. The follower keeps its starting offset of 5 upwards.
  EXPECT_LT(Distance(follower.transform().position(), Vec3(0, 5, 6)), 0.01f);
  // The bounds grow about their centre: from 1 to 3 the centre is 2 and the half size 1, which
  // times 10 puts the maximum at 2 + 10 = 12.
  EXPECT_EQ(follower.GetComponent<SkinnedMeshRenderer>()->localBounds.max, Vec3(12));
  EXPECT_EQ(ui::RectOf(label).anchoredPosition().y, -80);
}

}  // namespace
}  // namespace toepoke

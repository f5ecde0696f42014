/*
 * Follows windows through a level's life: the shared registry, the popup queue, the chain shown
 * after a won level, the top bar and the menu stack. Tests announce events on BusSystem, or change
 * the context and execute its event systems, and then look at which objects are active. Windows
 * from Popup start hidden, so one that is visible must have been opened by the code under test.
 */
#include "engine/di/container.h"
#include "engine/platform/device.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/end_game_window_manager.h"
#include "framework/managers/extension_methods.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/screen_behaviours.h"
#include "framework/managers/window_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/progression.h"
#include "model/contexts.h"
#include "model/systems.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class ManagersTest : public EngineTest {
 protected:
  // FeatureManager::Config throws while no manager exists, so one is spawned before any test body
  // runs.
  ManagersTest() { Spawn<FeatureManager>(); }

  static GameManager& registry() { return GameManager::Instance(); }
  static bool IsShown(const Component& window) { return window.gameObject().activeSelf(); }

  Kestwin::Window& Popup(int priority = 0, GameState state = GameState::MainMenu) {
    auto& window = Spawn<Kestwin::Window>();
    window.Priority = priority;
    window.state = state;
    window.gameObject().SetActive(false);
    return window;
  }
};

TEST_F(ManagersTest, ARegistryIsMadeOnDemandAndDoesWithoutItsManagers) {
  EXPECT_EQ(&registry(), &registry());
  EXPECT_EQ(FindObjectsOfType<GameManager>().size(), 1u);
  // The zone reward is switched on but no reward window is assigned, so the zone event has to cope
  // with the gap. The popup below is closed without ever having been opened.
  Remote<ZoneRewardConfig>().isEnabled = true;
  BusSystem::CallZoneCompleted();
  BusSystem::CallNewLevelLoad();
  Popup().CloseWindow();
  EXPECT_FALSE(registry().CheckFeatureConditions());
  Contexts::sharedInstance().meta.ReplaceGameMode(GameMode::Tournament);
  EXPECT_TRUE(registry().CheckFeatureConditions());

  // A new registry takes over after the first is destroyed. The goal raises the stored level to
  // exactly 1, so it is counted once even though two registries have existed.
  DestroyImmediate(registry().gameObject());
  registry();
  BusSystem::CallLevelEndedWithGoal(GameResult::Scored);
  EXPECT_EQ(ExtensionMethods::GetIntValue("currentLevel"), 1);
}

TEST_F(ManagersTest, ARetryOffersTheReinforcedBallAtTheNextLoadThatIsNoBonusLevel) {
  Kestwin::Window& offer = Popup();
  registry().reinforcedBallUI = offer;
  Spawn<RetryButton>().OnLevelRetry();

  // A bonus level postpones the offer without using it up: the next ordinary load shows it and
  // blocks swipes, and the load after that withdraws both.
  registry().isBonusLevel = true;
  BusSystem::CallNewLevelLoad();
  EXPECT_FALSE(IsShown(offer));
  registry().isBonusLevel = false;
  BusSystem::CallNewLevelLoad();
  EXPECT_TRUE(IsShown(offer) && registry().IsSwipeBlocked());
  BusSystem::CallNewLevelLoad();
  EXPECT_FALSE(IsShown(offer) || registry().IsSwipeBlocked());
}

TEST_F(ManagersTest, QueuedPopupsFollowOneAnotherByPriorityWithSwipesBlockedThroughout) {
  auto& queue = Spawn<WindowManager>();
  Kestwin::Window &second = Popup(2), &first = Popup(1), &gone = Popup(0),
                  &later = Popup(0, GameState::GameOver);
  // Lower numbers come first, whatever the order of adding. The destroyed popup has priority 0 and
  // would lead, so the queue must skip entries that died while waiting.
  for (Kestwin::Window* window : {&second, &first, &gone, &later}) queue.AddWindow(window);
  DestroyImmediate(gone.gameObject());

  BusSystem::CallGameStateChange(GameState::MainMenu);
  EXPECT_TRUE(IsShown(first) && !IsShown(second));
  first.CloseWindow();
  EXPECT_TRUE(IsShown(second) && registry().IsSwipeBlocked());
  second.CloseWindow();
  // The remaining popup belongs to another state, so the queue counts as finished and swipes are
  // released until GameOver arrives.
  EXPECT_FALSE(IsShown(later) || registry().IsSwipeBlocked());
  BusSystem::CallGameStateChange(GameState::GameOver);
  EXPECT_TRUE(IsShown(later));
}

// Stands for a window that finds it has nothing to offer. Its first OnEnable comes before Start
// and is ignored; on later ones it reports itself closed from inside the activation, so the chain
// is asked to move on while it is still opening this window.
class NothingToShow : public Behaviour {
  void Start() override { _isReady = true; }
  void OnEnable() override {
    if (!_isReady) return;
    BusSystem::CallWindowClose();
    gameObject().SetActive(false);
  }

  bool _isReady = false;
};

TEST_F(ManagersTest, TheChainOfAWonLevelPassesOverEmptyAndMissingWindowsToTheSuccessScreen) {
  Contexts& contexts = Contexts::sharedInstance();
  container().BindInstance(contexts);
  MetaEventSystems events(contexts);
  GameObject& nothing = Spawn<NothingToShow>().gameObject();
  // Lets Start run, so that the next activation of the empty window counts.
  RunFrames();
  // The prize begins active, so finding it hidden after a lost level shows that the chain put it
  // away.
  GameObject &prize = CreateObject("Prize"), &success = CreateObject("Success").SetActive(false);
  auto& chain = Spawn<EndGameWindowManager>();
  chain.windows = {nothing, nullptr, prize, nullptr};
  chain.gameOverSuccesUI = success;
  RunFrames();
  const auto endLevel = [&](GameResult result) {
    success.SetActive(false);
    BusSystem::CallNewLevelStart();
    // The result is set before the state, and both reach their listeners only through Execute, so
    // the result is in place when the game over is handled.
    contexts.meta.ReplaceGameResult(result);
    contexts.meta.ReplaceGameState(GameState::GameOver, GameState::Dribble);
    events.Execute();
  };

  endLevel(GameResult::Out);
  EXPECT_FALSE(prize.activeSelf());
  for (const bool skipsSuccess : {false, true}) {
    Remote<GameOverConfig>().skipSecondGameOverScreen = skipsSuccess;
    endLevel(GameResult::Scored);
    EXPECT_TRUE(prize.activeSelf() && !success.activeSelf());
    // Plays the player closing the prize: the window is hidden first and the close announced
    // afterwards. The chain then passes the trailing null entry and reaches the success screen
    // unless that is skipped.
    prize.SetActive(false);
    BusSystem::CallWindowClose();
    EXPECT_EQ(success.activeSelf(), !skipsSuccess);
  }
}

TEST_F(ManagersTest, TheTopBarRidesOnTheZoneRewardAndVanishesInAnInterludeThatIsSwitchedOn) {
  Remote<ZoneRewardConfig>().isEnabled = Remote<PenaltyConfig>().isEnabled = true;
  Kestwin::Window& reward = Popup();
  registry().zoneRewardWindow = reward;
  GameObject& hud = CreateObject("Hud");
  Transform& bar = hud.AddChild("Bar").AddComponent<TopBar>().transform();
  hud.AddChild("Above");
  RunFrames();

  BusSystem::CallZoneCompleted();
  EXPECT_TRUE(IsShown(reward) && bar.IsChildOf(reward.transform()));
  BusSystem::CallOnZoneRewardCollected(50);
  // The bar returns to index 0, beneath its sibling; simply adding it back to the parent would put
  // it at index 1.
  EXPECT_EQ(&hud.transform().GetChild(0), &bar);

  // Only the penalty interlude was switched on above, so the free kick leaves the bar alone. The
  // bar vanishes by scale and not by deactivation.
  BusSystem::CallOnFreekickArrange(true);
  EXPECT_EQ(bar.localScale(), Vec3(1));
  BusSystem::CallOnPenaltyArrange(true);
  EXPECT_EQ(bar.localScale(), Vec3(0));
}

TEST_F(ManagersTest, OnlyVisibleMenuButtonsTakeAPlaceInTheStack) {
  struct RoomButton : Behaviour, IRoomButton {};
  auto& positioner = Spawn<MainMenuButtonPositioner>();
  positioner.startHeight = 300;
  positioner.gapBetweenButtons = 100;
  GameObject& stack = positioner.gameObject();
  stack.AddChild("Shown");
  stack.AddChild("Hidden").SetActive(false);
  // This button is active itself, but its content is hidden, which for a room button counts as not
  // visible. It takes no place, so the last one lands at 300 - 100 = 200.
  stack.AddChild("Locked").AddComponent<RoomButton>().gameObject().AddChild("Content").SetActive(false);
  stack.AddChild("Last");
  RunFrames(3);
  std::vector<float> heights;
  for (Transform* button : stack.transform().children()) heights.push_back(button->localPosition().y);
  EXPECT_THAT(heights, testing::ElementsAre(300, 0, 0, 200));
}

}  // namespace
}  // namespace toepoke

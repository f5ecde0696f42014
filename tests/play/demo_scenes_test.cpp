/*
 * Opens the demo scenes for the legacy chest room, the reward chest and the reward animator inside
 * a booted game, and works them through their buttons and components. The checks follow what is
 * paid and how often callbacks come: keys against coins, one call for each opening, one for each
 * flight of icons. Open has to come first in a test, as it both boots the game and brings in the
 * scene.
 */
#include <gmock/gmock.h>

#include "content/demos/demo_scenes.h"
#include "engine/ui/controls.h"
#include "gameplay/flow/game_state_service.h"
#include "progression/chests/legacy_chest_room.h"
#include "progression/resources/resource_service.h"
#include "support/match_test.h"
#include "ui/rewards/generic_reward_animator.h"
#include "ui/rewards/reward_chest_tweens.h"

namespace toepoke {
namespace {

class DemoScenesTest : public MatchTest {
 protected:
  void Open(const char* demo) {
    Boot();
    RunSeconds(1);
    // The load is asynchronous, so some frames must pass before a test looks for the scene's
    // objects.
    Scenes::LoadAsync(demo);
    RunFrames(3);
  }
  int Wallet(ResourceType type) const { return Resolve<ResourceService>().GetAmount(type); }
  // Counts inactive icons as well, so idle ones waiting for reuse are included.
  static size_t Icons() { return FindObjectsOfType<ItemToAnimate>(Inactive::Include).size(); }
};

TEST_F(DemoScenesTest, ALegacyChestCostsAKeyAndPaysCoinsAndOnlyAWatchedVideoRefillsTheKeys) {
  // Stored before Open boots the game, so that the wallet starts with three keys.
  Prefs::SetInt("vq.currency.Key", 3);
  Open(kLegacyChestRoomDemo);
  Resolve<GameStateService>().ChangeGameState(GameState::ChestSelection);
  RunSeconds(1);
  auto& room = *FindObjectOfType<PXChestRoomUI>();
  // Compares the wallet before and after with the prize of that very chest, so the test holds
  // whichever prize is drawn.
  const auto tap = [&](int chest) {
    const int coins = Wallet(ResourceType::Coin);
    room.chests()[chest]->gameObject().FindChild("Chest")->GetComponent<ui::Button>()->Submit();
    RunSeconds(1);
    EXPECT_EQ(Wallet(ResourceType::Coin), coins + room.chests()[chest]->_reward->_Value)
        << "every prize of the table pays its value in coins";
  };
  tap(0);
  EXPECT_EQ(Wallet(ResourceType::Key), 2);
  // Chest 0 again and then chest 1 take the keys from 2 to 1 to 0.
  tap(0);
  tap(1);
  EXPECT_EQ(Wallet(ResourceType::Key), 0) << "an opened chest can be tapped again";
  TapWhenShown("LegacyMoreKeys");
  TapWhenShown("RewardedClose");
  RunSeconds(1);
  EXPECT_TRUE(room._keysPanel->LastKey()) << "a video closed early refills nothing";
  EXPECT_EQ(Wallet(ResourceType::Key), 0);

  // This time nobody presses the close button, so the video runs to its end and the refill is due.
  ASSERT_TRUE(RunUntil([this] { return CanTap("LegacyMoreKeys"); }, 10));
  Tap("LegacyMoreKeys");
  ASSERT_TRUE(RunUntil([&] { return !room._keysPanel->LastKey(); }, 10));
  EXPECT_EQ(Wallet(ResourceType::Key), 3) << "the refilled keys are in the wallet that the chests cost";
}

TEST_F(DemoScenesTest, TheRewardChestOpensAndCallsBackOnceEachTime) {
  Open(kRewardChestDemo);
  auto& opening = *FindObjectOfType<SagaMapChestOpenningTween>(Inactive::Include);
  int calls = 0;
  opening.onOpenAnimCompleted = [&calls] { ++calls; };
  opening.enabled(true);
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
  RunSeconds(3);
  EXPECT_EQ(calls, 1);
  // An upright vector reaches y -0.5 after a turn of 120 degrees, so the lid must have turned
  // further than that.
  EXPECT_LT((opening.hinge->localRotation() * kUp).y, -0.5f) << "the lid swung open past upright";
  opening.enabled(false);
  // Switching the component off and on plays it again. Even with the animation skipped, the
  // callback is still owed exactly once.
  opening.skipAnimation = true;
  opening.enabled(true);
  RunSeconds(4);
  EXPECT_EQ(calls, 2);
}

TEST_F(DemoScenesTest, ASecondRewardFlightReusesTheIconsAndClearStopsEverything) {
  Open(kRewardAnimatorDemo);
  auto& animator = *FindObjectOfType<GenericRewardAnimator>();
  int grouped = 0;
  // Counts flights and not icons: five icons that arrive together add one.
  GenericRewardAnimator::OnGroupedCompleted().Add(animator, [&grouped](ItemToAnimate&) { ++grouped; });
  TapWhenShown("AddCoins");
  EXPECT_EQ(Icons(), 5u);
  RunSeconds(3);
  EXPECT_EQ(grouped, 1);
  EXPECT_EQ(animator.readyItems.size(), 5u);
  Tap("AddCoins");
  EXPECT_EQ(Icons(), 5u) << "idle icons of the same reward are reused";
  RunSeconds(3);
  EXPECT_EQ(grouped, 2);

  Tap("AddBoth");
  // Clearing comes in mid-flight. The count must then stay at 2, as a cleared flight may not
  // report that it is complete.
  RunSeconds(0.3);
  Tap("ClearRewards");
  RunSeconds(2);
  EXPECT_EQ(Icons(), 0u);
  EXPECT_TRUE(animator.genericRewards.empty());
  EXPECT_EQ(grouped, 2);
}

}  // namespace
}  // namespace toepoke

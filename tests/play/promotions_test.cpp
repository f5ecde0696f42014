#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "progression/resources/resource_service.h"
#include "services/ads/cross_promo.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

class CrossPromoTest : public MatchTest {
 protected:
  CrossPromoTest() {
    SetRemoteConfig(R"({"DunmoreCrossPromoConfig": {"isEnabled": true, "gameCountDelay": 2}})");
  }

  void Enter(GameState state) {
    Resolve<GameStateService>().ChangeGameState(state);
    RunFrames(2);
  }
  /// Plays a game and comes back to the menu.
  void PlayAGame() {
    Enter(GameState::Dribble);
    Enter(GameState::MainMenu);
  }
  bool IsPopupOpen() const { return FindObject("CrossPromoWindow")->GetComponent<GUI::Window>()->IsActive(); }
};

TEST_F(CrossPromoTest, OpensInTheMenuAfterTwoGamesOnceARunAndAgainAnHourLater) {
  Boot();
  Enter(GameState::MainMenu);
  EXPECT_FALSE(IsPopupOpen());
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen());
  PlayAGame();
  ASSERT_TRUE(IsPopupOpen());
  EXPECT_FALSE(CanTap("CrossPromoPlay")) << "the content comes half a second later";
  RunSeconds(0.6);
  ExpectToFitEveryScreen(*this, "CrossPromoContent");
  Tap("CrossPromoPlay");
  RunSeconds(1);
  EXPECT_FALSE(IsPopupOpen());
  PlayAGame();
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen()) << "once a run";

  Restart();
  PlayAGame();
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen()) << "within the hour";
  Restart();
  clock.Advance(3600);
  PlayAGame();
  PlayAGame();
  EXPECT_TRUE(IsPopupOpen());
}

TEST_F(CrossPromoTest, AStoredTimeThatIsNoNumberCountsAsNeverShownAndTheSwitchOffShowsNothing) {
  Prefs::SetString("vq.ShowDunmoreCrossPromoEvent.LastTriggerTime", "yesterday");
  Boot();
  PlayAGame();
  PlayAGame();
  EXPECT_TRUE(IsPopupOpen());

  SetRemoteConfig("{}");
  Restart();
  clock.Advance(7200);
  PlayAGame();
  PlayAGame();
  EXPECT_FALSE(IsPopupOpen());
}

TEST_F(CrossPromoTest, HiddenContentLetsTouchesThrough) {
  Boot();
  const auto& view = *FindObjectOfType<DunmoreCrossPromoView>(Inactive::Include);
  EXPECT_FALSE(view.IsVisible());
  EXPECT_FALSE(view.canvasGroup->blocksRaycasts);
}

class BrowserPromotionTest : public MatchTest {
 protected:
  int coins() { return Resolve<ResourceService>().GetAmount(ResourceType::Coin); }
};

TEST_F(BrowserPromotionTest, TheGrantPaysOnceARunAndOnlyAPositiveAmount) {
  SetRemoteConfig(R"({"GoogleChromePromotionConfig": {"currencyRewardAmount": 150}})");
  Boot();
  const int before = coins();
  GoogleChromePromotionManager::OnChromePromoRewardGranted().Invoke();
  GoogleChromePromotionManager::OnChromePromoRewardGranted().Invoke();
  RunFrames();
  EXPECT_EQ(coins(), before + 150);

  SetRemoteConfig("{}");
  Restart();
  GoogleChromePromotionManager::OnChromePromoRewardGranted().Invoke();
  RunFrames();
  EXPECT_EQ(coins(), before + 150) << "the kit's -1 means no amount";
}

}  // namespace
}  // namespace toepoke

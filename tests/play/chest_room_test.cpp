/*
 * Takes a player with keys into the chest room, either by ending a zone or through the ball shop,
 * and checks what the chests hold, what they pay and where the way out leads. The fixture writes
 * the stage and the keys to the preferences before Boot and enters the room by scoring in a zone
 * of one level. Opening a chest adds its prize to a running sum, or equips the ball it held, so
 * that tests can compare the wallet and the worn skin with what was shown. At most three chests
 * can be opened before more keys have to be earned by a video.
 */
#include <gmock/gmock.h>

#include "content/ui/theme.h"
#include "gameplay/flow/game_state_service.h"
#include "progression/chests/chest_prizes.h"
#include "progression/chests/chest_room.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "support/match_test.h"
#include "support/screen_checks.h"
#include "ui/menu/navigation_bar.h"

namespace toepoke {
namespace {

class ChestRoomTest : public MatchTest {
 protected:
  /// In the second zone, which has offers and one level, with three keys.
  void BootHoldingKeys(int keys = kKeysForChestRoom) {
    SetZones(R"([{"scenes": ["a"]}, {"scenes": ["b"]}, {"scenes": ["c"]}])");
    // Stages count from 0, so 1 is the zone with level b. As it has no other level, a single goal
    // ends it.
    Prefs::SetInt("vq.stage", 1);
    Prefs::SetInt("vq.currency.Key", keys);
    Boot();
  }
  void EnterRoom() {
    StartPlay();
    Touch(TriggerType::Goal);
    PassEndOfZoneWindows();
    TapWhenShown("OpenChests");
    RunSeconds(2);
    // A failure here leaves the helper but not the test that called it.
    ASSERT_EQ(State().state, GameState::ChestSelection);
  }

  static ChestView& Chest(int number) {
    return *FindObject("Chest" + std::to_string(number))->GetComponent<ChestView>();
  }
  // Inactive objects are included, so the controller is found whether or not its screen is up.
  static ChestroomController& Room() { return *FindObjectOfType<ChestroomController>(Inactive::Include); }
  int Wallet(ResourceType type) const { return Resolve<ResourceService>().GetAmount(type); }

  /// Taps the chest, equips what it holds if that is a ball, and adds up what it showed.
  void Open(int number) {
    Tap("Chest" + std::to_string(number));
    RunSeconds(1.2);
    ChestView& chest = Chest(number);
    // A ball brings up its own window with an equip button, which has to be dealt with before the
    // next chest can be tapped. Other prizes are summed by type for the comparison with the
    // wallet.
    if (chest.skinPrize()) {
      won = chest.skinPrize();
      TapWhenShown("Equip");
      RunSeconds(1);
    } else {
      shown[chest.resourcePrize().resourceType] += chest.resourcePrize().amount;
    }
  }

  ResourceAmounts shown;
  Skin won;
};

TEST_F(ChestRoomTest, ANewPlayerSpendsThreeKeysRefillsThemAndWearsTheBallInTheNextLevel) {
  BootHoldingKeys();
  EnterRoom();
  ExpectToFitEveryScreen(*this, "ChestSelectionScreen", theme::kTopBarHeight);
  EXPECT_EQ(meta().mainMenuV2State().value, MainMenuV2State::ChestRoom);
  std::vector<int> order;
  for (int number = 1; number <= 9; ++number) {
    // Puts the chest with the ball first and keeps the others in order: with the ball in chest 5
    // this gives 5, 1, 2, 3, 4, 6 and so on. The first key then surely wins the ball, wherever it
    // was dealt.
    order.insert(Chest(number).skinPrize() ? order.begin() : order.end(), number);
  }
  for (int i = 0; i < 3; ++i) Open(order[i]);
  ASSERT_TRUE(won);
  EXPECT_EQ(meta().currentSkin().value, won) << "a won ball is worn at once";
  EXPECT_EQ(Wallet(ResourceType::Key), 0);
  // The way on is not offered at once while a video can still refill the keys.
  EXPECT_FALSE(CanTap("ChestContinue"));

  TapWhenShown("ChestMoreKeys");
  // Sits out the video that pays for the refill.
  RunSeconds(4);
  EXPECT_EQ(Wallet(ResourceType::Key), 3) << "a refill pays the keys that the next chests cost";
  EXPECT_FALSE(CanTap("ChestExit"));
  // Goes on in the same order, so these three chests are still closed.
  for (int i = 3; i < 6; ++i) Open(order[i]);

  TapWhenShown("ChestExit");
  AwaitLoad();
  RunSeconds(1);
  EXPECT_EQ(State().state, GameState::MainMenu);
  // Counted from 0 like the stage, so the player has moved from the second zone to the third.
  EXPECT_EQ(State().zone, 2);
  EXPECT_EQ(meta().mainMenuV2State().value, MainMenuV2State::Stadium);
  // The zone's end unlocked an achievement, whose popup greets the menu.
  if (CanTap("AchievementPopupClose")) Tap("AchievementPopupClose");
  TapWhenShown("Play");
  RunSeconds(1);
  EXPECT_EQ(State().state, GameState::Dribble) << "play starts only from the stadium panel";
  EXPECT_EQ(meta().currentSkin().value, won);
  EXPECT_EQ(Wallet(ResourceType::Key), 0);
  // The wallet must hold exactly what the chests showed. A prize paid twice, or not at all, would
  // break the equality.
  EXPECT_EQ(Wallet(ResourceType::Coin), shown[ResourceType::Coin]);
  EXPECT_EQ(Wallet(ResourceType::Gem), shown[ResourceType::Gem]);
}

TEST_F(ChestRoomTest, TheBallShopsChestPageLeadsIntoTheRoomAndBackToTheMenu) {
  BootHoldingKeys();
  RunSeconds(1);
  Tap("BallShopTab");
  RunSeconds(1);
  Tap("BallShopChestRoom");
  RunSeconds(2);
  ASSERT_EQ(State().state, GameState::ChestSelection);
  for (int number = 1; number <= 3; ++number) Open(number);
  EXPECT_EQ(Wallet(ResourceType::Key), 0);

  TapWhenShown("ChestExit");
  RunSeconds(1);
  EXPECT_EQ(State().state, GameState::MainMenu) << "no level was decided, so the way out is the menu";
  // The room was entered without finishing the level, so leaving it must not move the player on.
  EXPECT_EQ(State().zone, 1);
  EXPECT_EQ(meta().mainMenuV2State().value, MainMenuV2State::Stadium);
  // Three chests opened are an achievement, whose popup greets the menu.
  TapWhenShown("AchievementPopupClose");
  RunSeconds(1);
  EXPECT_TRUE(CanTap("Play"));
  // The bar marks the stadium that shows, so that the tab of the shop that led here opens it again.
  const auto activeTab = [] { return FindObjectOfType<NavigationBar>()->activeTab()->gameObject().name(); };
  EXPECT_EQ(activeTab(), "StadiumTab");
  Tap("BallShopTab");
  RunSeconds(1);
  EXPECT_EQ(meta().mainMenuV2State().value, MainMenuV2State::Skins);
  EXPECT_EQ(activeTab(), "BallShopTab");
}

TEST_F(ChestRoomTest, WithEveryChestBallOwnedAndNoVideoTheRoomPaysCoinsAndOffersTheWayOn) {
  SetAsset("config/MarletSettings.json", R"({"Ads": {"enableFakeRewardedVideoAds": false}})");
  BootHoldingKeys(5);
  SkinService& skins = Resolve<SkinService>();
  // With every ball for chests already owned, none is left to be dealt and the best prize has to
  // be a resource.
  for (const Skin& skin : skins.GetSkinsWithType(SkinTarget::Ball, SkinType::Chest)) {
    skins.UnlockSkin(SkinTarget::Ball, skin, false);
  }
  EnterRoom();
  EXPECT_FALSE(Room().pickedSkin());
  EXPECT_TRUE(FindObjectOfType<BestRewardView>()->coinReward->activeSelf());
  // The last entry of the table counts as the best prize.
  const Resource best = Resolve<ChestConfig>().resourcePrizes.back();
  int holdingBest = 0;
  for (int number = 1; number <= 9; ++number) {
    EXPECT_FALSE(Chest(number).skinPrize());
    holdingBest += Chest(number).resourcePrize() == best ? 1 : 0;
  }
  // At least one, as an ordinary chest may be dealt the same entry of the table.
  EXPECT_GE(holdingBest, 1);
  for (const int chest : {3, 2, 1}) Open(chest);
  // Two of the five keys are left, but a visit opens three chests between refills, so the fourth
  // must stay closed and cost nothing.
  Tap("Chest4");
  RunSeconds(1);
  EXPECT_FALSE(Chest(4).opened()) << "the panel is empty";
  EXPECT_EQ(Wallet(ResourceType::Key), 2);
  EXPECT_EQ(Room().chestsOpened(), 3);
  TapWhenShown("ChestContinue");
  EXPECT_FALSE(CanTap("ChestMoreKeys"));
  AwaitLoad();
  EXPECT_EQ(meta().mainMenuV2State().value, MainMenuV2State::Stadium);
}

TEST_F(ChestRoomTest, EachVisitDealsTheChestsAnewAndAShortTableGoesRound) {
  BootHoldingKeys();
  EnterRoom();
  std::vector<Resource> first;
  for (int number = 1; number <= 9; ++number) first.push_back(Chest(number).resourcePrize());
  // Leaves one chest open, so that the next visit has something to reset.
  Open(1);

  // Leaves the room for another state and comes back. The frames in between let the leaving take
  // effect, so that the return counts as a new visit.
  const auto reenter = [this] {
    Resolve<GameStateService>().ChangeGameState(GameState::GameOver);
    RunFrames();
    Resolve<GameStateService>().ChangeGameState(GameState::ChestSelection);
    RunSeconds(1);
  };
  // Changed while the match runs, since the table is read when the chests are dealt. Two entries
  // are fewer than the chests to fill, so they have to be used repeatedly.
  Resolve<ChestConfig>().resourcePrizes = {{ResourceType::Coin, 7}, {ResourceType::Gem, 1}};
  reenter();
  EXPECT_FALSE(Chest(1).opened());
  std::vector<Resource> second;
  for (int number = 1; number <= 9; ++number) second.push_back(Chest(number).resourcePrize());
  EXPECT_NE(first, second);
  const int sevens = static_cast<int>(std::ranges::count(second, Resource{ResourceType::Coin, 7}));
  const int gems = static_cast<int>(std::ranges::count(second, Resource{ResourceType::Gem, 1}));
  EXPECT_EQ(sevens + gems, 8) << "every chest but the best one holds a prize of the table";
  // Eight chests go round the table of two four times, which makes four gems and four sevens. The
  // ninth holds the best prize, which matches neither entry.
  EXPECT_EQ(gems, 4);
}

}  // namespace
}  // namespace toepoke

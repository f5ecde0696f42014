/*
 * Plays the shipped levels from the first launch into the fourth zone, using only simulated
 * touches. A bot does most of the playing, with a deliberate loss and a skip in between, and a
 * restart at the end must find the same zone and coins.
 */
#include <gmock/gmock.h>

#include "playtest/autoplay.h"
#include "progression/resources/resource_service.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace toepoke {
namespace {

/// On the levels that ship, by finger alone.
class FirstRunTest : public PlayTest {
 protected:
  int Coins() const { return Resolve<ResourceService>().GetAmount(ResourceType::Coin); }

  /// The bot takes every reward that it is offered, and the top bar must keep up with the wallet.
  void PlayUntil(const std::function<bool()>& isThere) {
    Autoplay bot(*this);
    while (!isThere()) {
      bot.Step();
      // The label may lag behind the wallet by one call to RunFrames; after that the two must
      // agree exactly.
      if (TextOf("Coins") != std::to_string(Coins())) RunFrames();
      ASSERT_EQ(TextOf("Coins"), std::to_string(Coins())) << "in " << State().scene;
    }
  }

  void KickOverTheFence() {
    // One swipe may not decide the level, so up to five are tried, each with 5 s to take effect.
    for (int kicks = 0; kicks < 5 && State().result == GameResult::InProgress; ++kicks) {
      Swipe({0.6, 0.2}, {0.1, 0.55}, 0.1);
      RunUntil([this] { return State().result != GameResult::InProgress; }, 5);
    }
    ASSERT_EQ(State().result, GameResult::Out) << "in " << State().scene;
  }
};

TEST_F(FirstRunTest, ThreeZonesWithALossASkipAndABonusLevelLeaveAWalletThatSurvivesARestart) {
  Boot();
  const MetaContext& meta = contexts().meta;
  const auto isPlaying = [&meta](int zone, int level) {
    // The state alone is not enough, since a load may still be under way. Zones count from 0, so
    // zone 2 is the third.
    return meta.currentStage().value == zone && meta.currentLevel().value == level &&
           meta.gameState().current == GameState::Dribble && !meta.hasLevelLoading();
  };
  PlayUntil([&] { return meta.hasBonusLevel(); });
  const int beforeTheBonus = Coins();
  PlayUntil([&] { return isPlaying(2, 0); });
  EXPECT_GT(Coins(), beforeTheBonus);

  RunSeconds(1);
  KickOverTheFence();
  TapWhenShown("Skip");
  ASSERT_TRUE(RunUntil([&] { return isPlaying(2, 1); }, 10));
  PlayUntil([&] { return meta.currentStage().value == 3; });
  RunSeconds(1);
  const int coins = Coins();

  Restart();
  EXPECT_EQ(State().zone, 3);
  EXPECT_EQ(TextOf("Coins"), std::to_string(coins));
}

}  // namespace
}  // namespace toepoke

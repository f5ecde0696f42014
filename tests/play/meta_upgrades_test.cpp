/*
 * Checks the paid upgrades of the ball and of income: what they cost, what a purchase changes, and
 * how levels are saved and read back. The fixture puts the switch and the coins in place before it
 * boots, so the game starts from them. A test then either taps the buy button, which takes coins,
 * or replaces a level or posts a request entity, which bypasses the payment. It runs some frames
 * before it looks at the weapon entity, the labels or the storage.
 */
#include <limits>

#include "engine/platform/prefs.h"
#include "framework/storage/storage.h"
#include "play/wallet_fixture.h"
#include "progression/upgrades/meta_upgrades.h"

namespace toepoke {
namespace {

using UpgradePriceTest = EngineTest;

// The price is 100 times the multiplier to the power of level - 1, cut to an int only at the end.
// At 1.25, level 5 gives 244.14 and so 244, while cutting at each step would go from 195 to 243.
TEST_F(UpgradePriceTest, PricesFollowTheirMultipliersAndStopAtTheLargestInt) {
  const int ball[] = {100, 125, 156, 195, 244, 305, 381, 476};
  const int income[] = {100, 150, 225, 337, 506, 759, 1139, 1708};
  for (int level = 1; level <= 8; ++level) {
    EXPECT_EQ(GetNextUpgradePrice(level, 1.25f), ball[level - 1]) << level;
    EXPECT_EQ(GetNextUpgradePrice(level, 1.5f), income[level - 1]) << level;
  }
  constexpr int kMost = std::numeric_limits<int>::max();
  // Level 77 means 100 * 1.25^76, about 2.32 billion and the first price above the largest int;
  // level 76 still fits with about 1.85 billion.
  for (const auto& [multiplier, overflowsAt] : {std::pair{1.25f, 77}, {1.5f, 43}}) {
    EXPECT_GT(GetNextUpgradePrice(overflowsAt - 1, multiplier), 0);
    EXPECT_EQ(GetNextUpgradePrice(overflowsAt, multiplier), kMost);
    EXPECT_EQ(GetNextUpgradePrice(500, multiplier), kMost);
  }
}

/// The upgrades, switched on, with coins to spend in the main menu.
class MetaUpgradesTest : public WalletFixture {
 protected:
  void Launch(bool on = true, int coins = 1000) {
    if (on) SetRemoteConfig(R"({"MetaUpgradesConfig": {"isEnabled": true}})");
    Prefs::SetInt("vq.currency.Coin", coins);
    Boot();
    RunSeconds(1.5);
  }
  GameContext& game() const { return contexts().game; }
  Ref<GameEntity> Weapon() const { return game().rotatingWeaponEntity(); }
  int BallLevel() const { return meta().ballUpgradeLevel().value; }
};

TEST_F(MetaUpgradesTest, ANewBallGetsTheBladesAndAPurchaseAnnouncesAndAppliesTheNextEntry) {
  Launch();
  ASSERT_TRUE(Weapon());
  EXPECT_EQ(Weapon()->count().value, 1);
  EXPECT_FLOAT_EQ(Weapon()->rotatingSpeed().value, 90);
  EXPECT_EQ(TextOf("UpgradeDone"), "");  // the first entry comes unannounced

  // Level 1 costs 100, which leaves 900 of the 1000 coins, and the button then asks 100 * 1.25 =
  // 125.
  Tap("BallUpgradeBuy");
  RunFrames(3);
  EXPECT_EQ(BallLevel(), 2);
  EXPECT_EQ(Coins(), 900);
  EXPECT_FLOAT_EQ(Weapon()->rotatingSpeed().value, 120);
  EXPECT_EQ(TextOf("UpgradeDone"), "Faster blades!");
  EXPECT_EQ(TextOf("BallUpgradeBuy"), "<sprite name=\"Coin> 125");
  EXPECT_EQ(Resolve<IStorageService>().GetInt("vq.ballUpgradeLevel"), 2);

  // The next level load rebuilds the weapon with both entries, and announces neither.
  RunCommand("LoadLevel 1 2");
  RunSeconds(2);
  ASSERT_TRUE(Weapon());
  EXPECT_FLOAT_EQ(Weapon()->rotatingSpeed().value, 120);
}

TEST_F(MetaUpgradesTest, SwitchedOffTheLevelsStillRiseAndAreSavedButBringNoBlades) {
  Launch(false);
  EXPECT_FALSE(Weapon());
  EXPECT_FALSE(FindObject("IncomeUpgrade"));  // no panels either
  meta().ReplaceBallUpgradeLevel(5);
  meta().ReplaceIncomeUpgradeLevel(9);
  RunFrames(3);
  EXPECT_FALSE(Weapon());
  EXPECT_EQ(Resolve<IStorageService>().GetInt("vq.ballUpgradeLevel"), 5);
  EXPECT_EQ(Resolve<IStorageService>().GetInt("vq.incomeUpgradeLevel"), 9);
}

TEST_F(MetaUpgradesTest, TheIncomeLabelPrintsAsAFloatDoes) {
  Launch();
  EXPECT_EQ(TextOf("Multiplier"), "x1.1");
  // The label is 1 plus a tenth of the level, so level 9 prints 1.9 without the stray digits of a
  // float.
  for (const auto& [level, text] : {std::pair{2, "x1.2"}, {9, "x1.9"}}) {
    meta().ReplaceIncomeUpgradeLevel(level);
    FindObject("IncomeUpgrade")->GetComponent<IncomeUpgradePanel>()->RefreshButtons(false);
    EXPECT_EQ(TextOf("Multiplier"), text);
  }
}

class DamagedUpgradeLevelTest : public MetaUpgradesTest, public testing::WithParamInterface<int> {};

// A negative stored level becomes 0, which has no entry and so no weapon. The price formula still
// holds there: 100 / 1.25 = 80, which leaves 920 coins.
TEST_P(DamagedUpgradeLevelTest, ALevelBelowNoneIsReadAsNoneAndAPurchaseAppliesTheFirstEntry) {
  Prefs::SetInt("vq.ballUpgradeLevel", GetParam());
  Prefs::SetInt("vq.incomeUpgradeLevel", GetParam());
  Launch();
  EXPECT_EQ(BallLevel(), 0);
  EXPECT_EQ(meta().incomeUpgradeLevel().value, 0);
  EXPECT_EQ(TextOf("Multiplier"), "x1");
  EXPECT_FALSE(Weapon());

  Tap("BallUpgradeBuy");
  RunFrames(3);
  EXPECT_EQ(BallLevel(), 1);
  EXPECT_EQ(Coins(), 920);
  ASSERT_TRUE(Weapon());
  EXPECT_FLOAT_EQ(Weapon()->rotatingSpeed().value, 90);
}

INSTANTIATE_TEST_SUITE_P(Stored, DamagedUpgradeLevelTest,
                         testing::Values(-1, std::numeric_limits<int>::min()));

TEST_F(MetaUpgradesTest, IncreasesWithoutAWeaponAreDroppedAndASecondWeaponReusesTheFirst) {
  Launch();
  // Posts the upgrade as a request entity, past the shop and its levels, and gives the systems two
  // frames to act on it.
  const auto request = [&](std::shared_ptr<BallMetaUpgrade> upgrade) {
    game().CreateEntity()->AddApplyBallUpgradeRequest(std::move(upgrade));
    RunFrames(2);
  };
  const Ref<GameEntity> first = Weapon();
  Weapon()->ReplaceCount(4);
  request(std::make_shared<AddRotatingWeaponUpgrade>());
  EXPECT_EQ(Weapon(), first);
  EXPECT_EQ(Weapon()->count().value, 1);  // reset, not a second weapon

  Weapon()->RemoveCount();
  request(std::make_shared<IncreaseRotatingWeaponCountUpgrade>());
  EXPECT_FALSE(Weapon()->hasCount());
  // Without the flag the entity no longer counts as the weapon, so the size and speed requests
  // find no target.
  Weapon()->isRotatingWeapon(false);
  request(std::make_shared<IncreaseRotatingWeaponSizeUpgrade>());
  request(std::make_shared<IncreaseRotatingWeaponSpeedUpgrade>());
  EXPECT_FALSE(Weapon());
}

}  // namespace
}  // namespace toepoke

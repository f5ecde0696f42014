/*
 * Checks the wallet, the skins and the end-of-zone offers by running the game and steering it with
 * saved values, remote config and console commands. The parts meet in the offers, where coins,
 * keys and the skins still locked help to decide what is proposed. Saved values and config are set
 * ahead of the Boot or Restart that is to pick them up. A Restart in the middle of a test shows
 * that a change outlived the session.
 */
#include <climits>

#include "content/opponents/footballer_figure.h"
#include "engine/core/enum_names.h"
#include "engine/platform/console.h"
#include "engine/platform/files.h"
#include "engine/platform/system_clock.h"
#include "engine/render/renderer.h"
#include "framework/bus/bus_system.h"
#include "gameplay/ball/ball_behaviour.h"
#include "play/wallet_fixture.h"
#include "progression/collectibles/offers_view.h"
#include "progression/skins/skin_service.h"

namespace toepoke {
namespace {

using enum SkinTarget;

class WalletTest : public WalletFixture {
 protected:
  SkinService& skins() const { return Resolve<SkinService>(); }
  Transform& BallLooks() const { return *ball().ballBehaviour().value->skin; }
  int UnlockSignals() const { return meta().GetGroup(MetaMatcher::SignalSkinUnlocked).count(); }

  /// The offer and its place in the queue after each of some won zones.
  std::string Offers(int zones) {
    // Each entry ends in a space, so the expected strings do too: "Present1 " is a Present at
    // place 1, and "- " means that no offer was set at all, which differs from None. The queue's
    // place carries over from one call to the next.
    std::string offers;
    for (int i = 0; i < zones; ++i) {
      meta().ReplaceGameResult(GameResult::Scored);
      meta().ReplaceGameState(GameState::GameOver, GameState::Dribble);
      PassEndOfZoneWindows();
      offers += meta().hasOffer()
                    ? fmt::format("{}{} ", EnumName(meta().offer().value), meta().offer().queueIdx)
                    : "- ";
    }
    return offers;
  }
  void BootWithOffers(int zone, bool newRule) {
    Prefs::SetInt("vq.stage", zone);
    Prefs::SetInt("vq.currency.Gem", 1000);
    // The doubled braces are fmt's escapes for single ones; the lone pair at the end takes
    // `newRule` as true or false.
    SetRemoteConfig(fmt::format(
        R"({{"CollectibleConfig": {{"offerQueue": [3, 1, 5], "newPickOfferSystem": {}}}}})", newRule));
    Boot();
  }
};

TEST_F(WalletTest, APurchaseNeedsItsPriceButASubtractionDoesNot) {
  Boot();
  RunCommand("AddCoins 10");
  EXPECT_FALSE(wallet().TryPurchase(ResourceType::Coin, 11));
  EXPECT_TRUE(wallet().TryPurchase(ResourceType::Coin, 10));
  EXPECT_FALSE(wallet().HasAnyAmount(ResourceType::Coin));
  // The purchases leave 0 coins, and a subtraction has no floor, so taking 7 gives -7, which must
  // also survive the restart.
  wallet().Substract(ResourceType::Coin, 7);
  Restart();
  ExpectCoins(-7);
  // From -7 this reaches INT_MAX - 7, which still fits. The next 100 would overflow, so the sum
  // has to stop at INT_MAX instead of wrapping round to a negative balance.
  wallet().Add(ResourceType::Coin, INT_MAX);
  wallet().Add(ResourceType::Coin, 100);
  EXPECT_EQ(Coins(), INT_MAX);
}

TEST_F(WalletTest, WalletAndSkinsSurviveAQuitThatComesBeforeTheNextStep) {
  SetLevel("a", R"({"template": "Defender", "at": [0, 0, 30]})");
  Boot();
  EXPECT_EQ(Prefs::GetString("vq.currentSkin"), "Classic");
  EXPECT_TRUE(skins().IsUnlocked(Defender, skins().GetCurrent(Defender)));
  EXPECT_EQ(UnlockSignals(), 0);

  // The commands run back to back with no frame between them and the restart, so the changes
  // cannot count on a later step to save them. Nonesuch is no skin: its commands are still
  // accepted, but Panda has to stay on the ball.
  for (const char* line :
       {"AddCoins 30", "AddGems 4", "AddKeys 1", "UnlockBallSkin Panda", "UnlockDefenderSkin Knight",
        "ChangeBallSkin Nonesuch", "UnlockBallSkin Nonesuch"}) {
    ASSERT_TRUE(Console::Run(line));
  }
  Restart();
  ExpectCoins(30);
  EXPECT_EQ(TextOf("Gems"), "4");
  EXPECT_EQ(Prefs::GetInt("vq.currency.Key"), 1);
  EXPECT_EQ(BallLooks().GetChild(0).gameObject().name(), "Panda");
  EXPECT_TRUE(FindObject("Defender")->FindChild("Knight"));
}

// A kill right after the counter has shown the coins must not take them back.
TEST_F(WalletTest, ARewardIsOnTheDiskAFewFramesAfterTheWalletShowsIt) {
  Boot();
  RunSeconds(1);
  BusSystem::CallOnZoneRewardCollected(4818);
  ASSERT_TRUE(RunUntil([&] { return Coins() == 4818; }, 5));
  const auto onDisk = [] {
    // A file that is not there yet reads as an empty object and a missing key as 0, so the wait
    // goes on instead of failing.
    return Json::Parse(ReadDataFile("prefs.json").value_or("{}")).Get("vq.currency.Coin", 0);
  };
  // The write runs beside the frames, so give it a moment of real time too.
  EXPECT_TRUE(RunUntil(
      [&] {
        SystemClock::Sleep(0.01);
        return onDisk() == 4818;
      },
      3));
}

TEST_F(WalletTest, ASavedSkinThatNoLongerExistsGivesTheDefault) {
  Prefs::SetString("vq.currentSkin", "Retired");
  Boot();
  EXPECT_TRUE(skins().IsCurrent(Ball, skins().GetDefaultSkin(Ball)));
}

TEST_F(WalletTest, EverySkinCanBeWornInPlay) {
  SetLevel("a",
           R"({"template": "Defender", "at": [0, 0, 30]}, {"template": "Goalkeeper", "at": [0, 0, 37]})");
  Boot();
  for (const std::string& name : SkinCommands::BallSkinNames()) {
    RunCommand("ChangeBallSkin " + name);
    RunFrames();
    // One child means that the skin worn before has been taken off and not just covered.
    ASSERT_EQ(BallLooks().childCount(), 1) << name;
    const Ref<GameObject> worn = BallLooks().GetChild(0).gameObject();
    EXPECT_EQ(worn->name(), name);
    EXPECT_TRUE(worn->GetComponentInChildren<MeshRenderer>()) << name;
    // Choosing the skin already worn must keep the same object. The reference taken above turns
    // false if that object is destroyed.
    RunCommand("ChangeBallSkin " + name);
    RunFrames();
    EXPECT_TRUE(worn) << name << " was built again";
  }

  const auto defender = FindObject("Defender")->GetComponent<FootballerFigure>();
  std::vector<FootballerKit> kits;
  for (const std::string& name : SkinCommands::DefenderSkinNames()) {
    RunCommand("ChangeDefenderSkin " + name);
    RunFrames();
    // Compares with the kits of all the skins before it, so two skins that look the same fail
    // here.
    EXPECT_THAT(kits, testing::Not(testing::Contains(defender->look().kit))) << name;
    kits.push_back(defender->look().kit);
    for (const auto& mesh : defender->skin->GetComponentsInChildren<SkinnedMeshRenderer>()) {
      // The meshes of a new skin have to use the figure's own bones, or they would not follow its
      // animation.
      EXPECT_EQ(mesh->bones, defender->skin->bones) << name;
    }
  }
  // The defender's skins were changed throughout the loop, and the goalkeeper must have kept its
  // own kit.
  EXPECT_EQ(FindObject("Goalkeeper")->GetComponent<FootballerFigure>()->look().kit, GoalkeeperKit());
}

TEST_F(WalletTest, TheSwitchChoosesBetweenOldAndNewGraphics) {
  Prefs::SetString("vq.currentSkin", "Lava");
  Boot();
  EXPECT_TRUE(BallLooks().gameObject().FindChild("Aura"));
  // The saved ball skin is left alone, so the switch is what makes the difference after the
  // restart.
  SetRemoteConfig(R"({"GeneralConfig": {"isNewSkinsEnabled": false}})");
  Restart();
  EXPECT_FALSE(BallLooks().gameObject().FindChild("Aura"));
}

TEST_F(WalletTest, ASkinShownInAMenuIsNotFogged) {
  Boot();
  const Template& graphics = skins().GetCurrent(Ball)->graphics();
  // Fog depends on where the skin is shown. The copy under the menu has it off while the ball
  // keeps it on, so the two cannot share one material setting.
  const Ref<GameObject> preview = Instantiate(graphics, FindObject("MainMenu")->transform());
  RunFrames();
  EXPECT_FALSE(preview->GetComponentInChildren<MeshRenderer>()->material()->fog);
  EXPECT_TRUE(BallLooks().gameObject().GetComponentInChildren<MeshRenderer>()->material()->fog);
}

TEST_F(WalletTest, DrawsCollectTokensAndOnlyPaidOnesDoubleThePrice) {
  Boot();
  const Skin epic = skins().GetSkinsWithType(Ball, SkinType::Epic).front();
  const int base = skins().GetStruct(Ball).baseSkinPrice;
  const int locked = skins().LockedSkinCount(Ball, SkinType::Epic);
  ASSERT_EQ(epic->unlockTokens, 3);

  // The last argument is false for a paid draw and true for a free one. Three draws are needed, so
  // two leave the skin locked, and the third unlocks it and puts it on.
  skins().AddUnlockToken(Ball, epic, false);
  skins().AddUnlockToken(Ball, epic, true);
  EXPECT_FALSE(skins().IsUnlocked(Ball, epic));
  skins().AddUnlockToken(Ball, epic, false);
  EXPECT_TRUE(skins().IsCurrent(Ball, epic));
  EXPECT_EQ(skins().GetUnlockTokens(Ball, epic), 2);
  EXPECT_EQ(skins().LockedSkinCount(Ball, SkinType::Epic), locked - 1);
  // Two paid draws give 1 x 2 x 2 = 4, and the free one adds nothing. The multiplier belongs to
  // one target and one type, so common ball skins and epic defender skins stay at their base
  // price.
  EXPECT_EQ(Prefs::GetInt("vq.skin.priceMultiplier.Epic"), 4);
  EXPECT_EQ(skins().GetSkinCost(Ball, SkinType::Epic), 4 * base);
  EXPECT_EQ(skins().GetSkinCost(Ball, SkinType::Common), base);
  EXPECT_EQ(skins().GetSkinCost(Defender, SkinType::Epic), skins().GetStruct(Defender).baseSkinPrice);
  // The skin is already unlocked, so a second unlock must not send a second signal.
  skins().UnlockSkin(Ball, epic, true);
  EXPECT_EQ(UnlockSignals(), 1);

  // Forty more doublings of 4 would give 2 to the power of 42, far beyond an int, so the price
  // must stop at INT_MAX.
  for (int i = 0; i < 40; ++i) skins().IncrementSkinConst(Ball, SkinType::Epic);
  EXPECT_EQ(skins().GetSkinCost(Ball, SkinType::Epic), INT_MAX);

  skins().SetRVDelay(Ball, SkinType::Epic);
  // An exact match, which holds only while the clock stands still between the two calls.
  EXPECT_EQ(skins().GetRVDelay(Ball, SkinType::Epic),
            DateTime::Now().AddMinutes(skins().GetStruct(Ball).skinRVDelayMinutes));
  EXPECT_EQ(skins().GetRVDelay(Defender, SkinType::Epic), DateTime());

  RunCommand("UnlockAllSkins");
  // Unlocking a skin also puts it on, so the last one in the list ends up as the current one.
  EXPECT_EQ(skins().GetCurrent(Defender), skins().GetStruct(Defender).skins.back());
  EXPECT_EQ(skins().LockedSkinCount(Ball, SkinType::NewSkinS5), 0);
}

TEST_F(WalletTest, TheOldOfferRuleMovesOnAtEveryGameOver) {
  BootWithOffers(1, false);
  // The place moves on even when nothing can be offered. Place 0 gives None until there are coins
  // for the Shop, and after place 2 the queue starts again at 0.
  EXPECT_EQ(Offers(2), "None0 Present1 ");
  const Ref<GameObject> present = FindObjectOfType<OffersView>()->presentOffer;
  EXPECT_TRUE(present->activeInHierarchy());
  EXPECT_EQ(Offers(1), "DefenderShop2 ");
  EXPECT_FALSE(present->activeInHierarchy());
  RunCommand("AddCoins 1000");
  EXPECT_EQ(Offers(1), "Shop0 ");
  RunCommand("AddKeys 3");
  // With three keys the chest room replaces the queued offer, yet the place still goes to 1 and 2.
  EXPECT_EQ(Offers(2), "ChestRoom1 ChestRoom2 ");
  // A bonus level holds back the offer, although the coins for the Shop are there, and the place
  // still moves from 2 to 0.
  meta().ReplaceBonusLevel(ResourceType::Coin);
  EXPECT_EQ(Offers(1), "None0 ");
}

TEST_F(WalletTest, TheNewOfferRuleSkipsPastAnInvalidOfferAndWaitsForTheChestRoom) {
  BootWithOffers(1, true);
  // Place 0 is invalid without coins, so the queue steps to 1 in the same game over and shows
  // None. The next one goes to 2, and the third wraps to 0 and is pushed to 1 again. The Present
  // at place 1 is thus passed over.
  EXPECT_EQ(Offers(3), "None1 DefenderShop2 None1 ");
  RunCommand("AddKeys 3");
  // Here the chest room leaves the place at 1, so the queue goes on to 2 once the keys are gone.
  EXPECT_EQ(Offers(2), "ChestRoom1 ChestRoom1 ");
  RunCommand("AddKeys -3");
  EXPECT_EQ(Offers(1), "DefenderShop2 ");
}

TEST_F(WalletTest, ASkinIsOfferedOnlyWhileOneIsLeftAndThePiggyBankAlways) {
  Prefs::SetInt("vq.stage", 1);
  SetRemoteConfig(R"({"CollectibleConfig": {"offerQueue": [7, 6]}})");
  Boot();
  EXPECT_EQ(Offers(2), "SkinsOffer0 PiggyBank1 ");
  RunCommand("UnlockAllDefenderSkins");
  // Ball skins are still locked, so the offer stands until both targets have run out.
  EXPECT_EQ(Offers(2), "SkinsOffer0 PiggyBank1 ");
  RunCommand("UnlockAllBallSkins");
  EXPECT_EQ(Offers(2), "None0 PiggyBank1 ");
}

TEST_F(WalletTest, TheFirstZoneHasNoOffers) {
  BootWithOffers(0, true);
  RunCommand("AddKeys 3");
  EXPECT_EQ(Offers(1), "- ");
}

}  // namespace
}  // namespace toepoke

#include "progression/skin_offers/skin_offers.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "gameplay/levels/level_service.h"
#include "play/wallet_fixture.h"
#include "progression/skins/skin_service.h"

namespace toepoke {
namespace {

/// A present just ahead of the ball in the first level of the second zone, after the three of the first.
class SkinOffersTest : public WalletFixture {
 protected:
  SkinOffersTest() {
    SetLevel("d", R"({"template": "SkinPickup", "at": [0, 0, 9]}, {"template": "Coin", "at": [5, 0, 9]})");
    Prefs::SetInt("vq.stage", 1);
  }
  SkinService& skins() const { return Resolve<SkinService>(); }
  void Launch() {
    Boot();
    RunSeconds(1.5);
    StartPlay();
  }
  void DribbleTo(float z) {
    Press({0.5, 0.2});
    // The finger is still on the move when the ball gets there, as a player's is,
    const auto there = [&] { return State().ball.z > z || Time::timeScale() == 0; };
    for (float y = 0.27f; y < 0.7f && !there(); y += 0.07f) Move({0.5, y}, 0.4);
    RunUntil(there, 5);
    // and slides on towards the popup's buttons before it lifts.
    Move({0.5, 0.45}, 0.3);
    Release();
  }
  void OwnEveryGiveAway() {
    for (const Skin& skin :
         FindObject("SkinPopup", Inactive::Include)->GetComponent<SkinPopupWindow>()->skinsToBeUnlocked) {
      skins().UnlockSkin(SkinTarget::Ball, skin, false);
    }
  }
};

TEST_F(SkinOffersTest, ThePresentFreezesPlayAndAVideoPutsTheBallInANewSkin) {
  Launch();
  ASSERT_TRUE(FindObject("SkinPickup"));
  DribbleTo(10);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(FindObject("SkinPickup"));
  EXPECT_TRUE(CanTap("SkinPopupWatch"));
  EXPECT_FALSE(CanTap("SkinPopupContinue"));
  RunSeconds(2.1);  // real seconds: the game stands still meanwhile
  EXPECT_TRUE(CanTap("SkinPopupContinue"));

  const Skin before = skins().GetCurrent(SkinTarget::Ball);
  Tap("SkinPopupWatch");
  RunSeconds(5);
  const Skin after = skins().GetCurrent(SkinTarget::Ball);
  EXPECT_NE(after, before);
  EXPECT_TRUE(skins().IsUnlocked(SkinTarget::Ball, after));
  Tap("SkinPopupContinue");
  RunFrames(2);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(State().state, GameState::Dribble);
  // The finger that ran into the present lifted while play stood still: that was no kick.
  const Vec3 resumed = State().ball;
  RunSeconds(1);
  EXPECT_LT(Distance(State().ball, resumed), 1) << "the ball rests where the present stopped it";
}

TEST_F(SkinOffersTest, ALoadThatBeginsAsThePresentOpensStillFinishesAndLiftsItsCover) {
  // A tap on home in the step in which the ball reaches the present starts a restart after the clock has
  // stopped. The load must still be seen to end, or play is left under the cover with nothing to tap.
  Launch();
  DribbleTo(10);
  ASSERT_EQ(Time::timeScale(), 0);
  meta().ReplaceLevelLoading(Resolve<LevelService>().LoadLevel(meta().currentStage().value, 0));
  RunSeconds(3);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(meta().hasLevelLoading());
  EXPECT_FALSE(ui::IsShown(*FindObject("LoadingWindow")));
  EXPECT_FALSE(FindObject("SkinPopup"));
}

TEST_F(SkinOffersTest, WithEveryBallOwnedItPaysFiveHundredCoinsThatArriveEvenWhenContinueComesAtOnce) {
  Launch();
  OwnEveryGiveAway();
  DribbleTo(10);
  RunSeconds(2.1);
  Tap("SkinPopupWatch");
  auto& popup = *FindObject("SkinPopup")->GetComponent<SkinPopupWindow>();
  ASSERT_TRUE(RunUntil([&] { return ui::IsShown(popup.coinCountText->gameObject()); }, 6))
      << "the payout is seen";
  EXPECT_TRUE(ui::IsShown(*popup.coinImage));
  EXPECT_EQ(popup.coinCountText->text(), "500");
  EXPECT_FALSE(CanTap("SkinPopupWatch")) << "the present is open";
  Tap("SkinPopupContinue");
  RunSeconds(3);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(SkinOffersTest, ThePresentIsShownOnlyInTheFirstThreeLevelsOfAZoneAfterThreeLevels) {
  const struct {
    int stage, level;
    bool shown;
  } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, true}};
  for (const auto& [stage, level, shown] : cases) {
    SetLevel(level == 0 ? (stage == 0 ? "a" : "d") : "e", R"({"template": "SkinPickup", "at": [0, 0, 9]})");
    Prefs::SetInt("vq.stage", stage);
    Prefs::SetInt("vq.level", level);
    Restart();
    RunSeconds(1.5);
    EXPECT_EQ(static_cast<bool>(FindObject("SkinPickup")), shown) << stage << " " << level;
  }
}

TEST_F(SkinOffersTest, ADefenderWalkingThroughThePresentOpensNothing) {
  Launch();
  auto& pickup = *FindObject("SkinPickup")->GetComponent<SkinPickupTrigger>();
  GameObject& stranger = FindObject("Pitch")->AddChild("Stranger");
  auto& collider = stranger.AddComponent<SphereCollider>(0.5f);
  pickup.OnTriggerEnter(collider);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(FindObject("SkinPickup"));
}

TEST_F(SkinOffersTest, AfterALevelTwoLockedBallsAreOfferedOrJustOneWithTheOtherViewHidden) {
  Launch();
  auto& window = *FindObject("SkinOffer", Inactive::Include)->GetComponent<GameOverSkinOfferWindow>();
  window.ChangeState(true);
  EXPECT_NE(window.leftSkinOffer->skin(), window.rightSkinOffer->skin());
  EXPECT_TRUE(window.rightSkinOffer->gameObject().activeSelf());

  std::vector<Skin> locked = skins().GetNotOwnedSkinsWithType(SkinTarget::Ball, SkinType::Common);
  for (const Skin& skin : skins().GetNotOwnedSkinsWithType(SkinTarget::Ball, SkinType::NewSkinS4)) {
    locked.push_back(skin);
  }
  for (size_t i = 1; i < locked.size(); ++i) skins().UnlockSkin(SkinTarget::Ball, locked[i], false);
  window.ChangeState(true);
  EXPECT_EQ(window.leftSkinOffer->skin(), locked[0]);
  EXPECT_FALSE(window.rightSkinOffer->gameObject().activeSelf());
}

}  // namespace
}  // namespace toepoke

#include "engine/physics/physics.h"
#include "framework/managers/game_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/boosters/rotating_weapon.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

constexpr char kPickupOnSecondLevels[] = R"({"RotatingWeaponConfig": {"isPickupEnabled": true}})";

class BoostersTest : public MatchTest {
 protected:
  void DribbleTo(float z) {
    Press({0.5, 0.2});
    Move({0.5, 0.26}, 0.1);
    EXPECT_TRUE(RunUntil([&] { return ball().position().value.z > z; }, 4));
    RunFrames(10);
    Release();
  }
  /// Ends under the popup.
  void FailAndRestart() {
    StartPlay();
    Touch(TriggerType::Out);
    TapWhenShown("Restart");
    AwaitLoad();
    RunSeconds(1);
  }
  void FailRestartAndDecline() {
    FailAndRestart();
    Tap("StrengthOfferClose");
    RunSeconds(0.5f);
  }
  void BuyWithVideo(std::string_view button) {
    TapWhenShown(button);
    RunSeconds(4);
  }
  /// With rows of coins that the ball's straight way misses by 4 m.
  void EnterBonusLevel() {
    SetZones(R"([{"scenes": ["a"], "bonusLevel": "bonus"}, {"scenes": ["d"]}])", true);
    SetLevel("bonus", R"({"template": "Coin", "at": [-4, 0, 14], "repeat": 5, "step": [0, 0, 2]},
                         {"template": "Coin", "at": [4, 0, 14], "repeat": 5, "step": [0, 0, 2]},
                         {"template": "Forcefield", "at": [5, 0, 10]})");
    Boot();
    ASSERT_EQ(Skip(), "bonus");
    RunSeconds(1.5f);
  }

  bool Shows(const std::string& button) { return std::ranges::count(State().buttons, button) > 0; }
  int fallen() const { return contexts().game.GetGroup(GameMatcher::Dead).count(); }
  int coinsLeft() const {
    return contexts().game.GetGroup(GameMatcher::Collectible.NoneOf(GameMatcher::Collected)).count();
  }
  static int blades() {
    return static_cast<int>(FindObjectsOfType<RotatingWeaponCollisionDetector>().size());
  }
};

TEST_F(BoostersTest, TheReinforcedBallFromThePopupFellsDefendersUntilTheZoneEnds) {
  for (const char* level : {"a", "b", "d"}) SetLevel(level, R"({"template": "Defender", "at": [0, 0, 22]})");
  Boot();
  FailAndRestart();
  BuyWithVideo("StrengthOfferBuy");
  EXPECT_FALSE(GameManager::Instance().IsSwipeBlocked());

  for (int level = 0; level < 2; ++level) {
    DribbleTo(26);
    EXPECT_EQ(fallen(), 1);
    EXPECT_EQ(blades(), 0);
    Skip();
    RunSeconds(1);
  }
  EXPECT_TRUE(ball().ballBehaviour().value->isReinforced);
  ASSERT_EQ(Skip(), "d");
  EXPECT_FALSE(ball().ballBehaviour().value->isReinforced);
}

TEST_F(BoostersTest, AnAbandonedVideoClosesThePopupAndGrantsNothing) {
  Boot();
  FailAndRestart();
  Tap("StrengthOfferBuy");
  TapWhenShown("RewardedClose");
  RunSeconds(1);
  EXPECT_FALSE(meta().isIsBallReinforced());
  EXPECT_FALSE(Shows("StrengthOfferBuy"));
  EXPECT_FALSE(GameManager::Instance().IsSwipeBlocked());
}

TEST_F(BoostersTest, OnlyATouchBesideTheCardDeclinesThePopup) {
  Boot();
  FailAndRestart();
  for (const auto& [height, declines] : {std::pair(0.55f, false), std::pair(0.15f, true)}) {
    Swipe({0.5, height}, {0.5, height + 0.03f}, 0.2);
    RunSeconds(0.5f);
    EXPECT_EQ(GameManager::Instance().IsSwipeBlocked(), !declines);
  }
}

TEST_F(BoostersTest, TheMenuOffersStrengthAfterAFailureAndARestartTakesItAway) {
  SetRemoteConfig(R"({"GameOverConfig": {"skipMainMenuOnRestartZone": false}})");
  Boot();
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows("Strength"));
  FailRestartAndDecline();
  BuyWithVideo("Strength");
  EXPECT_TRUE(meta().isIsBallReinforced());
  StartPlay();
  RunSeconds(0.7f);
  EXPECT_FALSE(Shows("StrengthInPlay"));

  FailRestartAndDecline();
  EXPECT_FALSE(meta().isIsBallReinforced());
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitLoad();
  input().isRestartZoneRequest(true);
  AwaitLoad();
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows("Strength")) << "a goal came since the failure";
}

TEST_F(BoostersTest, TheOfferInPlayLastsThreeSecondsAndOnlyItsFirstUseIsFree) {
  SetRemoteConfig(R"({"ReinforcedBallConfig": {"freeFirstStrength": true}})");
  Boot();
  FailRestartAndDecline();
  RunSeconds(1.2f);
  EXPECT_TRUE(Shows("StrengthInPlay"));
  RunSeconds(0.4f);
  EXPECT_FALSE(Shows("StrengthInPlay"));

  for (const bool isFree : {true, false}) {
    FailRestartAndDecline();
    EXPECT_EQ(FindObject("StrengthInPlay")->FindChild("video")->activeSelf(), !isFree);
    Tap("StrengthInPlay");
    RunFrames(2);
    EXPECT_EQ(meta().isIsBallReinforced(), isFree);
    RunSeconds(4);
    EXPECT_TRUE(meta().isIsBallReinforced());
  }
  EXPECT_EQ(Prefs::GetInt("vq.freeFirstStrengthUsed"), 1);
}

TEST_F(BoostersTest, ThePickupArmsTheBallForOneLevelAndTheBladesFellWhomTheBallMisses) {
  SetRemoteConfig(kPickupOnSecondLevels);
  const std::string objects = R"({"template": "WeaponPickup", "at": [0, 0, 9]},
                                 {"template": "Defender", "at": [6, 0, 34]})";
  for (const char* level : {"a", "b"}) SetLevel(level, objects);
  Boot();
  RunFrames(2);
  EXPECT_FALSE(FindObject("WeaponPickup"));
  Skip();
  RunSeconds(1);
  DribbleTo(9);
  EXPECT_EQ(blades(), 3);
  EXPECT_FALSE(FindObject("WeaponPickup"));

  const Transform& weapon = FindObject("RotatingWeapon")->transform();
  const Quat before = weapon.rotation();
  RunFrames(20);
  EXPECT_NEAR(Angle(before, weapon.rotation()), 60, 0.5f);

  const GameEntity& defender =
      **contexts().game.GetGroup(GameMatcher::Defender.NoneOf(GameMatcher::Goalie)).begin();
  ball().rigidBody().value->isKinematic(true).position(defender.position().value + Vec3(2.5f, 0.45f, 0));
  EXPECT_TRUE(RunUntil([&] { return defender.isDead(); }, 1));
  EXPECT_FALSE(defender.isIntercepted());
  RunSeconds(0.2f);
  EXPECT_GT(State().score, 0);

  Skip();
  EXPECT_EQ(blades(), 0);
}

TEST_F(BoostersTest, TheReinforcedBallBringsOneWeaponToEveryLevelOfItsZone) {
  SetRemoteConfig(R"({"RotatingWeaponConfig": {"isPickupEnabled": true},
                      "ReinforcedBallConfig": {"activateRotatingWeapon": true}})");
  SetLevel("b", R"({"template": "WeaponPickup", "at": [0, 0, 9]})");
  Boot();
  meta().isIsBallReinforced(true);
  RunFrames(2);
  EXPECT_EQ(blades(), 3);
  Skip();
  RunSeconds(1);
  DribbleTo(9);
  EXPECT_EQ(blades(), 3) << "the pickup adds no second weapon";
  Skip();

  GameEntity& weapon = *contexts().game.rotatingWeaponEntity();
  weapon.ReplaceSize(2);
  for (const int count : {4, 2}) {
    weapon.ReplaceCount(count);
    RunFrames(2);
    ASSERT_EQ(blades(), 4);
  }
  const Transform& last = FindObjectsOfType<RotatingWeaponCollisionDetector>().back()->transform();
  EXPECT_NEAR(last.localEulerAngles().y, 270, 0.01f);
  EXPECT_FLOAT_EQ(last.lossyScale().x, 2);

  input().isRestartZoneRequest(true);
  AwaitLoad();
  EXPECT_EQ(blades(), 0);
}

TEST_F(BoostersTest, AWeaponWithoutProcessorsMakesItsOwnEntity) {
  Boot();
  const Ref<GameObject> weapon = Instantiate(Template("Weapon", [](GameObject& object) {
    object.AddComponent<SphereCollider>().isTrigger(true);
    object.AddComponent<AddRotatingWeaponEntity>();
  }));
  RunFrames(2);
  EXPECT_EQ(contexts().game.rotatingWeaponEntity()->collider().value, weapon->GetComponent<Collider>());
  DestroyImmediate(weapon);
  EXPECT_FALSE(contexts().game.isRotatingWeapon());
}

TEST_F(BoostersTest, TheMagnetPullsABonusLevelsCoinsAndNothingElse) {
  EnterBonusLevel();
  const Transform& pad = FindObject("Forcefield")->FindChild("Volume")->transform();
  const Vec3 padPosition = pad.position();
  BuyWithVideo("MagnetInPlay");
  EXPECT_FALSE(Shows("MagnetInPlay"));
  DribbleTo(26);
  EXPECT_EQ(coinsLeft(), 0);
  EXPECT_EQ(pad.position(), padPosition);

  Skip();
  EXPECT_FALSE(FindObject("Magnet")->GetComponent<Collider>()->enabled());
}

TEST_F(BoostersTest, TheFirstInputDeclinesTheMagnet) {
  EnterBonusLevel();
  EXPECT_TRUE(Shows("MagnetInPlay"));
  DribbleTo(26);
  EXPECT_FALSE(Shows("MagnetInPlay"));
  EXPECT_EQ(coinsLeft(), 10);
}

TEST_F(BoostersTest, TheMagnetsPopupSellsItToo) {
  EnterBonusLevel();
  Tap("AboutMagnet");
  BuyWithVideo("MagnetOfferBuy");
  DribbleTo(26);
  EXPECT_EQ(coinsLeft(), 0);
}

}  // namespace
}  // namespace toepoke

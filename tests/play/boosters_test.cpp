/*
 * Plays through the boosters a player can get, the reinforced ball, the rotating weapon and the
 * coin magnet, and checks where they are offered, what they do and when they end. The fixture's
 * helpers bring a match to the popup after a failure or into a bonus level, and buy by sitting out
 * a rewarded video. Tests then dribble or skip on and count fallen defenders, blades and coins
 * from the game context. Remote config, zones and levels have to be set before Boot, and some
 * tests raise the reinforced flag themselves to leave the shop out.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/progression.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/boosters/rotating_weapon.h"
#include "gameplay/flow/game_state_service.h"
#include "play/dribbling.h"
#include "progression/upgrades/ball_meta_upgrades_config.h"
#include "ui/windows/transition_effect_view.h"

namespace toepoke {
namespace {

// With no list of levels given, the first level of a zone gets no pickup even if its layout has
// one.
constexpr char kPickupOnSecondLevels[] = R"({"RotatingWeaponConfig": {"isPickupEnabled": true}})";

class BoostersTest : public DribblingTest {
 protected:
  /// Ends under the popup.
  void FailAndRestart() {
    // The order matters: the ball can only go out once play has begun, and the restart button
    // comes up after that. The last second lets the popup open over the restarted level.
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
    // Outlasts the video, since the reward comes at its end and not with the tap.
    RunSeconds(4);
  }
  /// With rows of coins that the ball's straight way misses by 4 m.
  void EnterBonusLevel() {
    // Two rows of five coins, ten in all, run from z = 14 to z = 22 at x = -4 and x = 4. The
    // forcefield is there as something the magnet must leave alone.
    SetZones(R"([{"scenes": ["a"], "bonusLevel": "bonus"}, {"scenes": ["d"]}])", true);
    SetLevel("bonus", R"({"template": "Coin", "at": [-4, 0, 14], "repeat": 5, "step": [0, 0, 2]},
                         {"template": "Coin", "at": [4, 0, 14], "repeat": 5, "step": [0, 0, 2]},
                         {"template": "Forcefield", "at": [5, 0, 10]})");
    Boot();
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Skip(), "bonus");
    RunSeconds(1.5f);
  }

  bool Shows(const std::string& button) { return std::ranges::count(State().buttons, button) > 0; }
  int fallen() const { return contexts().game.GetGroup(GameMatcher::Dead).count(); }
  int coinsLeft() const {
    // Collected coins may still exist as entities, so they are filtered out by flag.
    return contexts().game.GetGroup(GameMatcher::Collectible.NoneOf(GameMatcher::Collected)).count();
  }
  // Each blade carries one detector, so this counts blades and not weapons. A weapon starts with
  // three.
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

  // The passes play levels a and b, with the defender at z = 22 and the dribble ending 4 m beyond
  // him. The second skip stops one level short of d, where the ball must still be reinforced
  // because the zone is the same.
  for (int level = 0; level < 2; ++level) {
    EXPECT_TRUE(DribblePast(26));
    EXPECT_EQ(fallen(), 1);
    // Without activateRotatingWeapon in the config, the reinforced ball fells him with no weapon.
    EXPECT_EQ(blades(), 0);
    Skip();
    RunSeconds(1);
  }
  EXPECT_TRUE(ball().ballBehaviour().value->isReinforced);
  ASSERT_EQ(Skip(), "d");
  EXPECT_FALSE(ball().ballBehaviour().value->isReinforced);
}

TEST_F(BoostersTest, TheMatchStandsStillBehindThePopup) {
  SetRemoteConfig(R"({"LevelTimerConfig": {"isEnabled": true, "timeLimit": 5}})");
  SetLevel("a", R"({"template": "Defender", "at": [0, 0, 17]})");
  Boot();
  FailAndRestart();
  // Twice the time limit of 5 s. A clock that ran on behind the popup would have ended the try,
  // and a defender who moved would have reached the ball at z = 5.
  RunSeconds(10);
  EXPECT_EQ(State().state, GameState::Dribble);
  EXPECT_NEAR(position().z, 5, 0.01f);
  EXPECT_GT(meta().levelTimeLeft().value, 4.7f);
  EXPECT_FALSE(FindObjectOfType<TransitionEffectView>()->isPlaying());

  Tap("StrengthOfferClose");
  // Nobody steers the ball, so it can only come back from z = 5 to below 3 because the defender,
  // free again, has knocked it there.
  EXPECT_TRUE(RunUntil([this] { return position().z < 3; }, 3)) << "now he tackles";
}

TEST_F(BoostersTest, AnAbandonedVideoClosesThePopupAndGrantsNothing) {
  Boot();
  FailAndRestart();
  // A plain tap, because BuyWithVideo would sit through the video that has to be broken off here.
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
  // The touch on the card comes first, as the popup must still be open for the second one. Blocked
  // swipes serve as the sign that it is.
  for (const auto& [height, declines] : {std::pair(0.55f, false), std::pair(0.15f, true)}) {
    Swipe({0.5, height}, {0.5, height + 0.03f}, 0.2);
    RunSeconds(0.5f);
    EXPECT_EQ(GameManager::Instance().IsSwipeBlocked(), !declines);
  }
}

TEST_F(BoostersTest, TheMenuOffersStrengthAfterAFailureAndARestartTakesItAway) {
  // Makes a restart of the zone land in the main menu, where the offer under test is shown.
  SetRemoteConfig(R"({"GameOverConfig": {"skipMainMenuOnRestartZone": false}})");
  Boot();
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows("Strength"));
  FailRestartAndDecline();
  BuyWithVideo("Strength");
  EXPECT_TRUE(meta().isIsBallReinforced());
  StartPlay();
  RunSeconds(0.7f);
  // The ball is already reinforced, so play does not offer the same thing again.
  EXPECT_FALSE(Shows("StrengthInPlay"));

  FailRestartAndDecline();
  EXPECT_FALSE(meta().isIsBallReinforced());
  StartPlay();
  Touch(TriggerType::Goal);
  AwaitLoad();
  // Set by hand, because after a goal there is no failure window with a restart button.
  input().isRestartZoneRequest(true);
  AwaitLoad();
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows("Strength")) << "a goal came since the failure";
}

TEST_F(BoostersTest, TheOfferInPlayLastsThreeSecondsAndOnlyItsFirstUseIsFree) {
  SetRemoteConfig(R"({"ReinforcedBallConfig": {"freeFirstStrength": true}})");
  Boot();
  FailRestartAndDecline();
  // The helper ends 1.5 s after the load, so this makes about 2.7 s and the offer is still up.
  // Another 0.4 s makes 3.1 s, and it is gone. The time under the popup thus counts towards the
  // three seconds.
  RunSeconds(1.2f);
  EXPECT_TRUE(Shows("StrengthInPlay"));
  RunSeconds(0.4f);
  EXPECT_FALSE(Shows("StrengthInPlay"));

  // The offer that ran out above was not used and so has not spent the free one. In the first pass
  // the strength is there two frames after the tap. In the second the button bears the video sign,
  // and the strength comes after the video.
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
  // The pickup lies on the ball's way, while the defender stands 2.5 m beside it, so that the
  // blades and not the ball have to fell him.
  const std::string objects = R"({"template": "WeaponPickup", "at": [0, 0, 9]},
                                 {"template": "Defender", "at": [2.5, 0, 34]})";
  for (const char* level : {"a", "b"}) SetLevel(level, objects);
  Boot();
  RunFrames(2);
  EXPECT_FALSE(FindObject("WeaponPickup"));
  Skip();
  RunSeconds(1);
  EXPECT_TRUE(DribblePast(9));
  EXPECT_EQ(blades(), 3);
  EXPECT_FALSE(FindObject("WeaponPickup"));

  const Transform& weapon = FindObject("RotatingWeapon")->transform();
  const Quat before = weapon.rotation();
  // Twenty frames turn the weapon by 60 degrees, 3 a frame. The angle between two rotations never
  // exceeds 180 degrees, so a count of frames past 60 would measure the wrong way round.
  RunFrames(20);
  EXPECT_NEAR(Angle(before, weapon.rotation()), 60, 0.5f);

  // Goalies are in the defender group too and have to be left out to find the man from the layout.
  const GameEntity& defender =
      **contexts().game.GetGroup(GameMatcher::Defender.NoneOf(GameMatcher::Goalie)).begin();
  // He runs into them as he goes for the ball.
  EXPECT_TRUE(DribbleUntil([&] { return Distance(defender.position().value, position()) < 14; }));
  EXPECT_TRUE(RunUntil([&] { return defender.isDead(); }, 3));
  // Proves that he fell before he could take the ball.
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
  // Raised directly, so the weapon on the first level comes from the reinforced ball and from no
  // pickup.
  meta().isIsBallReinforced(true);
  RunFrames(2);
  EXPECT_EQ(blades(), 3);
  Skip();
  RunSeconds(1);
  EXPECT_TRUE(DribblePast(9));
  EXPECT_EQ(blades(), 3) << "the pickup adds no second weapon";
  Skip();

  GameEntity& weapon = *contexts().game.rotatingWeaponEntity();
  weapon.ReplaceSize(2);
  // A higher count adds blades, from 3 to 4, but a lower one takes none away, so 2 still leaves 4.
  for (const int count : {4, 2}) {
    weapon.ReplaceCount(count);
    RunFrames(2);
    ASSERT_EQ(blades(), 4);
  }
  const Transform& last = FindObjectsOfType<RotatingWeaponCollisionDetector>().back()->transform();
  // Four blades stand 360 / 4 = 90 degrees apart, which puts the last at 3 * 90 = 270. The spacing
  // is still that of four after the count was set to 2.
  EXPECT_NEAR(last.localEulerAngles().y, 270, 0.01f);
  EXPECT_FLOAT_EQ(last.lossyScale().x, 2);

  input().isRestartZoneRequest(true);
  AwaitLoad();
  EXPECT_EQ(blades(), 0);
}

TEST_F(BoostersTest, ARestartInPlaceBringsThePickupBack) {
  // Levels are counted from 1 here, so the first level of the zone gets the pickup.
  SetRemoteConfig(R"({"RotatingWeaponConfig": {"isPickupEnabled": true, "showPickupOnZoneLevels": [1]}})");
  SetLevel("a", R"({"template": "WeaponPickup", "at": [0, 0, 9]})");
  Boot();
  // The second pass repeats all the checks after a restart: the pickup lies there again, and the
  // blades number three and not six.
  for (int attempt = 0; attempt < 2; ++attempt) {
    RunSeconds(1);
    EXPECT_TRUE(FindObject("WeaponPickup"));
    EXPECT_TRUE(DribblePast(9));
    EXPECT_FALSE(FindObject("WeaponPickup"));
    EXPECT_EQ(blades(), 3);
    input().isRestartZoneRequest(true);
    AwaitLoad();
  }
}

TEST_F(BoostersTest, AHitOnNobodyOrOnAManWithoutBonesDoesNotStopTheOthers) {
  SetLevel("a", R"({"template": "Defender", "at": [0, 0, 34]})");
  Boot();
  GameContext& game = contexts().game;
  // Taken before the bare entity joins the defender group, so it is sure to be one from the level.
  const Ref<GameEntity> whole = *game.GetGroup(GameMatcher::Defender).begin();
  const Ref<GameEntity> boneless = game.CreateEntity();
  boneless->isDefender(true);
  // The real defender comes last. If the empty hit or the entity with nothing but a flag ended the
  // processing early, he would stay alive.
  for (const auto& hit : {Ref<GameEntity>(), boneless, whole})
    game.CreateEntity()->AddRotatingWeaponCollision(hit);
  RunFrames(2);
  EXPECT_TRUE(whole->isDead());
}

TEST_F(BoostersTest, AnUnknownRemoteUpgradeVariantIsWarnedAboutAndTheDefaultServes) {
  SetRemoteConfig(R"({"MetaUpgradesConfig": {"ballMetaUpgradesConfigVariant": "V9"}})");
  Boot();
  EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no variant \"V9\"")));
  // The default is read from a freshly made config rather than written out, so a change of the
  // default does not break the test.
  EXPECT_EQ(meta().ballMetaUpgradesConfig().value->name, MetaUpgradesConfig().ballMetaUpgradesConfigVariant);
  // Asking for the variant directly gives nothing and logs an error, whereas the boot above warned
  // and fell back.
  EXPECT_FALSE(BallMetaUpgradesConfigVariants().GetVariant("V9"));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("No meta upgrades config variants found!"));
}

TEST_F(BoostersTest, AWeaponWithoutProcessorsMakesItsOwnEntity) {
  Boot();
  // Built from two components alone, so the entity can only come from the weapon itself. It has to
  // hold the weapon's own collider and vanish with the object.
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
  // The last coins lie at z = 22, so at 26 the ball has passed both rows without leaving its
  // straight way.
  EXPECT_TRUE(DribblePast(26));
  EXPECT_EQ(coinsLeft(), 0);
  EXPECT_EQ(pad.position(), padPosition);

  Skip();
  // The magnet object stays in the next level, and the end of the booster shows in its collider
  // being off.
  EXPECT_FALSE(FindObject("Magnet")->GetComponent<Collider>()->enabled());
}

TEST_F(BoostersTest, TheFirstInputDeclinesTheMagnet) {
  EnterBonusLevel();
  EXPECT_TRUE(Shows("MagnetInPlay"));
  EXPECT_TRUE(DribblePast(26));
  EXPECT_FALSE(Shows("MagnetInPlay"));
  // All ten coins are left, which also shows that the ball does not reach the rows without a
  // magnet.
  EXPECT_EQ(coinsLeft(), 10);
}

TEST_F(BoostersTest, TheMenuOffersTheMagnetOnlyBeforeABonusLevel) {
  EnterBonusLevel();
  const Collider& magnet = *FindObject("Magnet")->GetComponent<Collider>();
  // The bonus level opens in play, so the menu has to be brought up by hand to see its offer.
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  BuyWithVideo("MagnetInMenu");
  EXPECT_TRUE(magnet.enabled());

  // The next zone opens in the menu, with no magnet to offer.
  StartPlay();
  Skip();
  RunSeconds(1);
  ASSERT_EQ(State().state, GameState::MainMenu);
  EXPECT_FALSE(Shows("MagnetInMenu"));
}

TEST_F(BoostersTest, TheMagnetsPopupSellsItToo) {
  EnterBonusLevel();
  Tap("AboutMagnet");
  BuyWithVideo("MagnetOfferBuy");
  EXPECT_TRUE(DribblePast(26));
  EXPECT_EQ(coinsLeft(), 0);
}

}  // namespace
}  // namespace toepoke

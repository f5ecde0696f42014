/*
 * Plays short scenes in a booted match and checks what the player sees of the ball: particles,
 * trails, the marker behind walls, the reinforced shell and the tutorial gestures. A scene is set
 * by moving the ball's rigidbody or raising flags on the contexts, then frames or seconds are run
 * so that the game's own systems react before anything is read. Levels and remote config are set
 * before Boot, and the views are looked up again through the ball, so a test can go on across a
 * level change.
 */
#include "content/world/biomes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbons.h"
#include "engine/ui/canvas.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/tutorial/tutorial.h"
#include "model/layers.h"
#include "opponents/ragdoll/bone.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class BallViewsTest : public MatchTest {
 protected:
  BallBehaviour& behaviour() const { return *ball().ballBehaviour().value; }
  Rigidbody& body() const { return *ball().rigidBody().value; }

  /// The gesture that can be seen, or nothing.
  static std::string Hint() {
    // The names of all visible gestures are joined, so two gestures shown at once give a string
    // that equals neither name, and a comparison with one name fails. While the view is closed the
    // result is empty, whatever alpha the gestures still have.
    std::string shown;
    if (!FindObjectOfType<TutorialViewBehaviour>()->IsOpen()) return shown;
    for (const Ref<TutorialAnimation>& gesture : FindObjectsOfType<TutorialAnimation>()) {
      if (gesture->GetComponent<ui::CanvasGroup>()->alpha > 0) shown += gesture->name();
    }
    return shown;
  }
};

TEST_F(BallViewsTest, SparksFlyOffAWallOnlyWhenItIsHitHard) {
  SetLevel("a", R"({"template": "Wall", "at": [0, 0, 7]})");
  Boot();
  // The two speeds lie on either side of the limit for sparks. Even the slow ball covers up to 1.8
  // m in 0.2 s, enough for the 1.5 m to the wall's centre, and the check for a velocity below -2
  // proves that both balls bounced before the particles are judged.
  for (const float speed : {9, 20}) {
    body().position({0, 0.45f, 5.5f}).velocity({0, 0, speed});
    RunSeconds(0.2);
    EXPECT_LT(body().velocity().z, -2);
    EXPECT_EQ(behaviour().ballKickParticle->isPlaying(), speed > 10);
  }
}

TEST_F(BallViewsTest, AMarkerStandsInForABallThatAWallHides) {
  SetLevel("a", R"({"template": "Wall", "at": [0, 0, 12], "size": [8, 3, 1]},
                   {"template": "Fence", "at": [0, 0, 25], "yaw": 90, "length": 8, "net": 5})");
  Boot();
  StartPlay();
  // The wall stands at z = 12 and the net at z = 25. At 10 the ball is in front of the wall, at
  // 13.5 close behind it, at 20 far enough behind to be seen over it, and at 26 behind the net,
  // which does not count as hiding it.
  for (const auto& [z, isShown] : {std::pair(10.f, false), {13.5f, true}, {20.f, false}, {26.f, false}}) {
    body().position({0, 0.45f, z}).Stop();
    RunSeconds(1.5);
    EXPECT_EQ(FindObject("HiddenBallMarker")->GetComponent<Renderer>()->enabled(), isShown) << z;
  }
}

TEST_F(BallViewsTest, ReinforcementFollowsItsFlagAcrossLevels) {
  Boot();
  // Taken before the flag is raised, because the last check needs the ordinary mass to compare
  // with.
  const float mass = body().mass();
  meta().isIsBallReinforced(true);
  RunFrames(2);
  EXPECT_EQ(body().mass(), 5000);
  EXPECT_TRUE(behaviour().reinforcedBall->activeSelf());

  // The skip may keep or clear the flag, so the view is compared with the flag and not with a
  // fixed value. The ball is fetched anew by each call, so the checks that follow are about the
  // ball of the new level.
  Skip();
  EXPECT_EQ(behaviour().isReinforced, meta().isIsBallReinforced());
  meta().isIsBallReinforced(false);
  RunFrames(2);
  EXPECT_EQ(body().mass(), mass);
  EXPECT_FALSE(behaviour().reinforcedBall->activeSelf());
}

TEST_F(BallViewsTest, OnlyAReinforcedBallFlingsALimbThatItHits) {
  Boot();
  for (const bool isReinforced : {false, true}) {
    meta().isIsBallReinforced(isReinforced);
    GameObject& limb = CreateObject("Limb").layer(Layers::kRagdolls);
    limb.transform().position({0, 3, 7});
    limb.AddComponent<SphereCollider>(0.3f);
    const Rigidbody& limbBody = limb.AddComponent<Rigidbody>().mass(15).useGravity(false);
    limb.AddComponent<Bone>();
    RunFrames(2);
    // Both bodies are free of gravity and meet head-on at a height of 3, so any vertical speed of
    // the limb must come from the game and not from falling or from the angle of the hit. At 3 m/s
    // the ball covers 0.6 m in 0.2 s, which with both radii closes the gap of 1 m.
    body().useGravity(false).position({0, 3, 6}).velocity({0, 0, 3});
    RunSeconds(0.2);
    EXPECT_NEAR(limbBody.velocity().y, isReinforced ? 10 : 0, 1);
    // Removed at the end of the pass, or the second ball would meet two limbs in the same place.
    DestroyImmediate(limb);
  }
}

TEST_F(BallViewsTest, TrailsFollowTheGroundTheBiomeAndTheSkin) {
  Boot();
  RunSeconds(1);
  EXPECT_TRUE(behaviour().grassTrailRenderer->emitting);
  // Lifts the ball some 2 m within 0.2 s, so it has left the ground when the trails are read.
  body().velocity({0, 12, 0});
  RunSeconds(0.2);
  EXPECT_FALSE(behaviour().grassTrailRenderer->emitting);
  EXPECT_TRUE(behaviour().airTrailRenderer->emitting);

  // Gives the first colour of the ground trail after a change of biome. The two frames let the
  // change reach the renderer before it is read.
  const auto trailIn = [this](const char* biome) {
    meta().ReplaceCurrentBiome(FindBiome(biome));
    RunFrames(2);
    return behaviour().grassTrailRenderer->style.colors.Evaluate(0);
  };
  EXPECT_NE(trailIn("frost"), trailIn("canyon"));
  // A trail renderer below the skin overrides the biome: both biomes, which gave different colours
  // above, now give black.
  behaviour().skin->gameObject().AddChild("forced trail").AddComponent<TrailRenderer>().style.colors = {
      {0, kBlack}};
  EXPECT_EQ(trailIn("frost"), kBlack);
  EXPECT_EQ(trailIn("canyon"), kBlack);
}

TEST_F(BallViewsTest, ABallOnAFallenDefenderCountsAsStuckAndTheCountNeverGoesNegative) {
  Boot();
  StartPlay();
  body().useGravity(false).position({0, 3, 5});
  const Ref<GameEntity> defender = contexts().game.CreateEntity();
  defender->isDefender(true);
  defender->isDead(true);
  // The first event is an exit that no enter came before. If it took the count to -1, the enter
  // after it would only bring it back to 0 and the ball would not count as stuck.
  for (const bool isEnter : {false, true, false}) {
    input().CreateEntity()->AddCollision(ball(), defender, {.isEnter = isEnter});
    RunFrames(3);
    EXPECT_EQ(ball().isBallStuck(), isEnter);
    EXPECT_EQ(input().surfaceNormal().value, isEnter ? kUp : Vec3(0));
  }
}

TEST_F(BallViewsTest, ALevelsHintsFollowThePlayerAndEndWithTheGoal) {
  SetLevel("a", R"({"template": "Hint", "gesture": "Drag8"},
                   {"template": "HintZone", "at": [0, 0, 20], "gesture": "Swipe"})");
  Boot();
  RunSeconds(1);
  EXPECT_EQ(Hint(), "");
  // The finger is not lifted again in this test. The short drag sets the ball off, and it runs
  // through the zone at z = 20 and into the goal with no further input.
  Press({0.5f, 0.2f});
  Move({0.5f, 0.25f}, 0.4);
  EXPECT_EQ(Hint(), "Drag8");
  RunSeconds(1.8);
  EXPECT_EQ(Hint(), "Swipe");
  RunSeconds(1.8);
  EXPECT_EQ(State().result, GameResult::Scored);
  EXPECT_EQ(Hint(), "");
}

TEST_F(BallViewsTest, AHintZonesGestureEndsWithTheTryOrTheLevel) {
  // Both levels need the zone: the first shows that losing the ball clears the gesture, the second
  // that leaving the level does so while it is still on screen.
  for (const char* level : {"a", "b"})
    SetLevel(level, R"({"template": "HintZone", "at": [0, 0, 9], "gesture": "Swipe"})");
  Boot();
  StartPlay();
  Swipe({0.5f, 0.2f}, {0.5f, 0.25f}, 1.5);
  EXPECT_EQ(Hint(), "Swipe");
  Touch(TriggerType::Out);
  RunSeconds(0.5);
  EXPECT_EQ(Hint(), "");

  Skip();
  RunSeconds(1);
  Swipe({0.5f, 0.2f}, {0.5f, 0.25f}, 1.5);
  EXPECT_EQ(Hint(), "Swipe");
  Skip();
  RunSeconds(0.5);
  EXPECT_EQ(Hint(), "");
}

TEST_F(BallViewsTest, AnIdlePlayerIsRemindedExceptOnTheFirstLevel) {
  SetRemoteConfig(
      R"({"NoInputMovementHintConfig": {"isEnabled": true}, "TutorialConfig": {"isEnabled": false}})");
  // The level has a hint of its own, but the tutorial is switched off. The empty result after four
  // idle seconds therefore covers both the hint and the reminder, which the first level does not
  // give.
  SetLevel("a", R"({"template": "Hint", "gesture": "Swipe"})");
  Boot();
  StartPlay();
  RunSeconds(4);
  EXPECT_EQ(Hint(), "");

  Skip();
  for (int round = 0; round < 2; ++round) {
    // Start and end are the same point, so this is an input that asks for no movement. It restarts
    // the idle time: nothing shows after 2.5 s, and the reminder is there after 3.5 s. The second
    // round also shows that a touch takes a visible reminder away.
    Swipe({0.5f, 0.2f}, {0.5f, 0.2f}, 0.1);
    RunSeconds(2.5);
    EXPECT_EQ(Hint(), "");
    RunSeconds(1);
    EXPECT_EQ(Hint(), "Drag8");
  }
}

}  // namespace
}  // namespace toepoke

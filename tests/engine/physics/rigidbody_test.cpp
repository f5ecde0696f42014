/*
 * Plays out small physics scenes: balls and colliders are placed, a counted number of steps or
 * frames is run, and speeds, positions or contacts are checked. The expected numbers rest on a
 * step of 1/60 second, so Step(30) is half a second. Cases within a test lie apart along x or set
 * position and velocity anew, so that one does not disturb the next.
 */
#include "physics_fixture.h"

namespace toepoke {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ForcesWaitForTheStepAndActOnce) {
  // The speed that 120 gives a mass of 4 in one step of 1/60 second: 120 / 4 / 60 = 0.5 as a
  // force, 120 / 60 = 2 as an acceleration, 120 / 4 = 30 as an impulse, and 120 where the mass
  // does not count.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                               {ForceMode::Acceleration, 2},
                                               {ForceMode::Impulse, 30},
                                               {ForceMode::VelocityChange, 120}};
  float x = 0;
  for (const auto& [mode, speed] : cases) {
    Rigidbody& ball = AddBall({x += 5, 0, 0}).mass(4).useGravity(false).velocity({0, 40, 0});
    ball.AddForce({0, 0, 120}, mode);
    EXPECT_EQ(ball.velocity().z, 0);
    Step(3);
    EXPECT_NEAR(ball.velocity().z, speed, 1e-3);
  }
}

TEST_F(RigidbodyTest, AFastBallKeepsItsBounceOffThinWallsAndPosts) {
  const PhysicsMaterial springy{.bounciness = 0.6f, .bounceCombine = MaterialCombine::Maximum};
  AddBox("Wall", {0, 0, 10}, {6, 6, 0.1f}).material(springy);
  GameObject& post = CreateObject("Post");
  post.transform().position({20, 0, 10});
  post.AddComponent<CapsuleCollider>(0.05f, 6.f).material(springy);
  Rigidbody& ball = AddBall({}).useGravity(false);

  for (const float x : {0.f, 20.f}) {
    // At 70 the ball covers 1.17 a step, far more than the wall's 0.1. The starts spread over 99 *
    // 0.0123 = 1.22, a little more than one step's travel, so the impacts fall all through a step.
    for (int shot = 0; shot < 100; ++shot) {
      ball.position({x, 0, shot * 0.0123f}).velocity({0, 0, 70});
      Step(15);
      ASSERT_NEAR(ball.velocity().z, -42, 0.5) << x << " " << shot;
    }
  }
}

TEST_F(RigidbodyTest, ABallRollsOverSeamsWithoutHopping) {
  for (int piece = 0; piece < 60; ++piece) AddBox("Tile", {0, -1, piece * 3.f}, {10, 2, 3});
  GameObject& mesh = CreateObject("Mesh");
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  for (int row = 0; row < 60; ++row) {
    vertices.insert(vertices.end(), {{15, 0, row * 3.f - 3}, {25, 0, row * 3.f - 3}});
    // Each row adds two vertices, so row 1 makes the triangles 0 2 1 and 1 2 3, both wound to face
    // up.
    if (row > 0)
      indices.insert(indices.end(), {2 * row - 2, 2 * row, 2 * row - 1, 2 * row - 1, 2 * row, 2 * row + 1});
  }
  mesh.AddComponent<MeshCollider>(vertices, indices);

  for (const float x : {0.f, 20.f}) {
    Rigidbody& ball = AddBall({x, kRadius, 0});
    ball.GetComponent<Collider>()->material({.bounciness = 0.8f});
    for (int step = 0; step < 500; ++step) {
      // Only the forward speed is renewed. The vertical one is carried over, so a kick from a seam
      // would show as a hop.
      ball.velocity({0, ball.velocity().y, 17.3f});
      Step();
      ASSERT_NEAR(ball.position().y, kRadius, 0.01) << x << " " << step;
    }
  }
}

TEST_F(RigidbodyTest, SettingsChangeWhileItRuns) {
  BoxCollider& ground = AddGround();
  Rigidbody& ball = AddBall({0, 1, 0});
  Step(200);
  EXPECT_TRUE(ball.IsSleeping());

  ball.transform().localScale(3);
  Step(60);
  EXPECT_NEAR(ball.position().y, 0.9f, 0.02);

  ball.isKinematic(true).transform().position({0, 5, 0});
  Step(30);
  EXPECT_EQ(ball.position().y, 5);
  ball.isKinematic(false);
  Step(240);
  EXPECT_NEAR(ball.position().y, 0.9f, 0.02);

  ground.isTrigger(true);
  Step(30);
  EXPECT_LT(ball.position().y, -1) << "a sleeping body wakes when its support goes";

  Step(600);
  EXPECT_TRUE(ball.IsSleeping()) << "it does not fall for ever";
  ball.position({0, 50, 0});
  Step(30);
  // Half a second of falling from rest is about 3; speed left from the earlier fall would carry it
  // further.
  EXPECT_NEAR(ball.position().y, 47, 0.5);
}

TEST_F(RigidbodyTest, LayersAndIgnoredPairsHoldForEachPartOfABody) {
  GameObject& gate = CreateObject("Gate");
  gate.AddComponent<Rigidbody>().mass(1000).useGravity(false);
  Collider& left = gate.AddChild("Left", {-3, 0, 5}).AddComponent<BoxCollider>(Vec3(2));
  Collider& right = gate.AddChild("Right", {3, 0, 5}).AddComponent<BoxCollider>(Vec3(2));
  Rigidbody& ball = AddBall({}).useGravity(false);
  const auto passes = [&](float x) {
    // Unhindered, the ball covers 10 in 30 steps. The boxes' near faces are at z = 4, so a ball
    // that hits one stays well short of 7.
    ball.position({x, 0, 0}).velocity({0, 0, 20});
    Step(30);
    return ball.position().z > 7;
  };

  Physics::IgnoreCollision(left, *ball.GetComponent<Collider>());
  EXPECT_TRUE(passes(-3));
  EXPECT_FALSE(passes(3));
  Physics::IgnoreCollision(*ball.GetComponent<Collider>(), left, false);
  Physics::SetLayerCollisions(7, 0);
  right.gameObject().layer(7);
  EXPECT_TRUE(passes(3));
  EXPECT_FALSE(passes(-3));
  EXPECT_THAT(ball.GetComponent<ContactLog>()->lines,
              testing::ElementsAre("enter Right", "exit Right", "enter Left"));
}

TEST_F(RigidbodyTest, MovingKinematicBodiesAndSceneryPushWhatSleeps) {
  AddGround();
  for (const bool kinematic : {true, false}) {
    const float x = kinematic ? 0 : 20;
    Rigidbody& ball = AddBall({x, kRadius, 0});
    BoxCollider& pusher = AddBox("Pusher", {x, 1, -2}, {2, 2, 1});
    if (kinematic) pusher.gameObject().AddComponent<Rigidbody>().isKinematic(true);
    Step(200);
    for (int step = 1; step <= 60; ++step) {
      pusher.transform().position({x, 1, -2 + step * 0.1f});
      Step();
    }
    // The pusher ends centred on 4 with its front at 4.5, so a ball of radius 0.3 must be at 4.8
    // or beyond.
    EXPECT_GT(ball.position().z, 4.8f) << kinematic;
    if (kinematic) {
      EXPECT_GT(ball.velocity().z, 5);
    }
  }
}

TEST_F(RigidbodyTest, AnInterpolatedBodyMovesEvenlyAt144FramesASecond) {
  Rigidbody& ball = AddBall({}).useGravity(false).interpolate(true).velocity({0, 0, 14.4f});
  OnPhase(Phase::FixedUpdate).Add(ball, [] { Step(); });
  frameSeconds = 1.0 / 144;
  RunFrames(10);
  for (int frame = 0; frame < 50; ++frame) {
    const float before = ball.transform().position().z;
    RunFrames();
    // 14.4 / 144 = 0.1 a frame. A step comes only every 2.4 frames, so without interpolation a
    // frame would move the ball by 0 or 0.24.
    ASSERT_NEAR(ball.transform().position().z - before, 0.1f, 0.002f);
  }
}

}  // namespace
}  // namespace toepoke

/*
 * Drives agents over ground built from box colliders and checks where they walk, stop and refuse
 * to go. The fixture names one layer as ground and another as walls, and its helpers build the
 * scenery before an agent is warped onto it. The tests then run frames and examine the agent's
 * position, since the path itself is not inspected.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

constexpr int kGround = 1;
constexpr int kWalls = 2;

class NavigationTest : public EngineTest {
 protected:
  NavigationTest() { Navigation::SetLayers(MaskOf(kGround), MaskOf(kWalls)); }

  void Box(int layer, Vec3 center, Vec3 size) {
    GameObject& box = CreateObject("Box").layer(layer);
    box.transform().position(center);
    box.AddComponent<BoxCollider>(size);
  }
  // The centre lies half the height below zero, so the walking surface is at y = 0. The pitch
  // reaches 10 to each side and 20 to each end.
  void Pitch() { Box(kGround, {0, -0.5f, 0}, {20, 1, 40}); }

  NavMeshAgent& Agent(Vec3 position) {
    auto& agent = Spawn<NavMeshAgent>();
    agent.speed = 8;
    agent.Warp(position);
    return agent;
  }
};

TEST_F(NavigationTest, WalksRoundAWallAnObstacleAndAGap) {
  Box(kGround, {0, -0.5f, -10}, {20, 1, 20});
  Box(kGround, {7, -0.5f, 2}, {6, 1, 4});
  Box(kGround, {0, -0.5f, 14}, {20, 1, 20});
  // The wall spans x from -6 to 10, so the only way round is on the left. The strip over the gap
  // spans x from 4 to 10, so the agent must then cross to the right.
  Box(kWalls, {2, 1, -10}, {16, 2, 1});
  const Vec3 hole{3, 0, 11};
  // Radius 1 at scale 2 keeps the agent more than 2 from the centre.
  CreateObject("Hole").AddComponent<NavMeshObstacle>(1.f).transform().position(hole).localScale(2);

  NavMeshAgent& agent = Agent({0, 0, -16});
  // The target floats half a unit above the ground. The agent still ends at height 0.
  ASSERT_TRUE(agent.SetDestination({0, 0.5f, 20}));
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    const Vec3 at = agent.transform().position();
    ASSERT_EQ(at.y, 0);
    // The wall is half a unit thick on each side of z = -10, so 0.6 also asks for a little
    // clearance.
    ASSERT_FALSE(std::abs(at.z + 10) < 0.6f && at.x > -6) << "in the wall";
    ASSERT_FALSE(at.z > 0 && at.z < 4 && at.x < 4) << "over the gap";
    ASSERT_GT(Distance(at, hole), 2);
    ASSERT_LE(Length(agent.velocity()), 8.01f);
  }
  EXPECT_LT(Distance(agent.transform().position(), {0, 0, 20}), 0.1f);
}

TEST_F(NavigationTest, StopsGoesOnFromWhereItWasPutAndStaysOnThePitch) {
  Pitch();
  NavMeshAgent& agent = Agent({0, 0, 0});
  agent.SetDestination({25, 0, 0});
  RunSeconds(0.5);
  EXPECT_GT(agent.transform().forward().x, 0.99f);

  agent.isStopped = true;
  // The agent is moved by hand while stopped. Once released, it must go on from here and not jump
  // back to where it had walked.
  agent.transform().position({-5, 0, 0});
  RunSeconds(0.5);
  EXPECT_EQ(agent.transform().position(), Vec3(-5, 0, 0));
  agent.isStopped = false;
  RunFrames(2);
  EXPECT_NEAR(agent.transform().position().x, -5, 0.1);
  RunSeconds(4);
  // The target at 25 lies off the pitch, so the agent stops a little inside the edge at 10.
  EXPECT_NEAR(agent.transform().position().x, 9.2, 0.5);
}

TEST_F(NavigationTest, AgentsHeadingForOneSpotKeepApart) {
  Pitch();
  NavMeshAgent& left = Agent({-5, 0, 0});
  NavMeshAgent& right = Agent({5, 0, 0});
  left.SetDestination({0, 0, 10});
  right.SetDestination({0, 0, 10});
  // Each has about 11.2 units to go, which takes 1.4 seconds at speed 8, so both have had time to
  // arrive and crowd.
  RunSeconds(3);
  EXPECT_GT(Distance(left.transform().position(), right.transform().position()), 1);
}

TEST_F(NavigationTest, TheMeshComesAndGoesWithItsScene) {
  NavMeshAgent& agent = Agent({0, 0, 0});
  EXPECT_FALSE(agent.SetDestination({1, 0, 0}));
  // Without this, loading the scene would take the agent away with the old one.
  DontDestroyOnLoad(agent.gameObject());
  Scenes::Load("Level", [](Scene& scene) {
    scene.Add("Floor").layer(kGround).AddComponent<BoxCollider>(Vec3(20, 0.2f, 20));
  });
  EXPECT_TRUE(agent.SetDestination({8, 0, 0}));
  RunFrames(5);
  Scenes::UnloadAsync("Level");
  // Unloading is asynchronous, so the floor and its mesh need frames to go.
  RunFrames(2);
  EXPECT_FALSE(agent.isOnNavMesh());
}

}  // namespace
}  // namespace toepoke

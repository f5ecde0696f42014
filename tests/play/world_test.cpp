/*
 * Checks the goal, pitch, holes, forcefields and biomes on small levels written as text. A test
 * calls Begin to load its pieces and start play, throws the ball with Launch, lets time run, and
 * then reads the ball's position or velocity or the game's result. The last two tests look at
 * meshes and frame counts instead. The ball travels towards positive z, so the field lies in front
 * of the goal at smaller z.
 */
#include "content/world/biomes.h"
#include "content/world/goal.h"
#include "content/world/pitch.h"
#include "engine/core/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "model/layers.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

/// The fixture's goal stands at z = 40.
class WorldTest : public MatchTest {
 protected:
  void Begin(const std::string& objects = "") {
    SetLevel("a", objects);
    Boot();
    StartPlay();
  }

  Rigidbody& body() const { return *ball().rigidBody().value; }
  Vec3 BallPosition() const { return body().transform().position(); }

  // Leaves the ball's spin as it was.
  void Launch(Vec3 from, Vec3 velocity) {
    body().transform().position(from);
    body().velocity(velocity);
  }
};

// `name` becomes part of the test's name, so it must be unique and hold letters and digits only.
struct Kick {
  const char* name;
  Vec3 from;
  Vec3 velocity;
  GameResult result;
};

class ShotTest : public WorldTest, public testing::WithParamInterface<Kick> {};

TEST_P(ShotTest, EndsAsItShould) {
  Begin();
  Launch(GetParam().from, GetParam().velocity);
  // The slow shots need time to arrive, and the ones that expect InProgress need time to show that
  // no late result comes.
  RunSeconds(1.2);
  // Compared as names so that a failure prints words.
  EXPECT_EQ(EnumName(meta().gameResult().value), EnumName(GetParam().result));
  if (IsWin(GetParam().result)) {
    EXPECT_GT(BallPosition().z, 40) << "the net should hold the ball";
  }
}

// The three InProgress rows hit the net from outside, by the side, roof and back, and must not
// count as goals. UnderTheBar covers 2 m at 45 m/s in about 0.044 s and rises some 0.04 m, so it
// crosses the line at about 3.69. Blasted moves 0.7 m in a hundredth of a second, so the net must
// stop a ball that could jump through it between steps.
INSTANTIATE_TEST_SUITE_P(World, ShotTest,
                         testing::ValuesIn(std::vector<Kick>{
                             {"Rolled", {0, 0.45f, 38}, {0, 0, 14}, GameResult::Scored},
                             {"Blasted", {-3, 2, 36}, {0, 0, 70}, GameResult::Scored},
                             {"UnderTheBar", {0, 3.65f, 38}, {0, 1, 45}, GameResult::Scored},
                             {"InsideThePost", {-4.75f, 1, 38}, {0, 1, 45}, GameResult::Scored},
                             {"OnTheTarget", {3.7f, 2.7f, 36.3f}, {0, 1, 70}, GameResult::ScoredPerfectly},
                             {"IntoTheSideNet", {8, 1, 41.7f}, {-50, 0, 0}, GameResult::InProgress},
                             {"OntoTheRoof", {0, 7, 41.4f}, {0, -50, 0}, GameResult::InProgress},
                             {"FromBehind", {0, 1, 44.6f}, {0, 0, -50}, GameResult::InProgress},
                             {"OverTheBar", {0, 7, 36}, {0, 2, 45}, GameResult::Out},
                             {"OffTheSide", {9, 0.45f, 20}, {12, 0, 0}, GameResult::Out}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WorldTest, TheGoalFacesTheFieldAndItsPostsFaceEachOther) {
  Begin();
  const Transform& goal = FindWithTag(Tags::kGoal)->transform();
  EXPECT_NEAR(goal.forward().z, -1, 1e-4f);
  for (std::string_view tag : {Tags::kPostL, Tags::kPostR}) {
    const Transform& post = FindWithTag(tag)->transform();
    // The distance is positive for both posts, so each one's right side points to the middle of
    // the goal and the two are mirrored.
    EXPECT_NEAR(Dot(post.right(), goal.position() - post.position()), kGoalWidth / 2, 1e-3f);
  }
}

TEST_F(WorldTest, AHoleSwallowsTheBallOnlyOnceItIsOverTheEdge) {
  Begin(R"({"template": "Hole", "at": [0, 0, 20], "radius": 2})");
  // The centre passes 0.1 m outside the radius of 2, so part of the ball hangs over the hole while
  // it must roll on at its usual height.
  Launch({2.1f, 0.45f, 18}, {0, 0, 8});
  RunSeconds(1);
  EXPECT_NEAR(BallPosition().y, 0.45f, 0.05f);
  Launch({0, 0.45f, 17.5f}, {0, 0, 12});
  ASSERT_TRUE(RunUntil([&] { return meta().gameResult().value == GameResult::Out; }, 3));
  // The height is dropped, so this measures how far from the hole's middle the ball is on the
  // ground plan.
  EXPECT_LT(Length(WithY(BallPosition() - Vec3(0, 0, 20), 0)), 5);
}

TEST_F(WorldTest, AForcefieldThrowsTheBallTheWayThatItPoints) {
  // A yaw of -90 turns forward from positive z to negative x, hence the negative speed below.
  Begin(R"({"template": "Forcefield", "at": [0, 0, 20], "yaw": -90, "force": 20, "lift": 30})");
  Launch({0, 0.45f, 20}, Vec3(0));
  RunFrames(4);
  EXPECT_NEAR(body().velocity().x, -17, 2);
  EXPECT_NEAR(body().velocity().y, 9, 2);
}

TEST_F(WorldTest, PiecesThatMeetHaveNoRimOrLineBetweenThem) {
  // Ten wide around x = 15, the annex spans x from 10 to 20 and z from 15 to 25, so it meets the
  // main pitch along x = 10.
  Begin(R"({"template": "Pitch", "name": "Annex", "at": [15, 0, 20], "size": [10, 10]})");
  Module<Graphics>().CountFrame();
  const Biome& biome = CurrentBiomeLook(contexts());
  int onFarSide = 0;
  for (const auto& turf : FindObjectsWithTag(Tags::kGroundVisual)) {
    for (const Vertex& vertex : turf->GetComponent<MeshRenderer>()->mesh->vertices) {
      if (vertex.color != biome.pitch.rim && vertex.color != biome.pitch.line) continue;
      const Vec3 point = turf->transform().TransformPoint(vertex.position);
      // The 3.9 stops short of the seam's ends at z = 15 and 25, where the rims of the outer edges
      // may come close.
      EXPECT_FALSE(std::abs(point.x - 10) < 2 && std::abs(point.z - 20) < 3.9f) << point.x << ", " << point.z;
      onFarSide += point.x > 18;
    }
  }
  // The annex's outer edge at x = 20 must still have its rim or line. Without this, a pitch with
  // no markings at all would pass.
  EXPECT_GT(onFarSide, 0);
}

TEST_F(WorldTest, TheSameLevelTakesTheLookOfEachZoneWithinTheDrawingBudget) {
  const std::string names[] = {"meadow", "canyon", "frost", "candy", "night", "gold"};
  std::string zones;
  // Each entry starts with a comma, and substr(1) below drops the first.
  for (const std::string& name : names) zones += R"(,{"scenes": ["a"], "biome": ")" + name + "\"}";
  SetZones("[" + zones.substr(1) + "]");
  Boot();
  for (const std::string& name : names) {
    RunSeconds(0.5);
    const Biome& biome = CurrentBiomeLook(contexts());
    ASSERT_EQ(biome.name, name);
    EXPECT_EQ(Module<Lighting>().horizon, biome.sky.horizon);
    // The rest of a frame's 100 draws and 40,000 triangles belongs to the opponents and the screens.
    const FrameStats stats = Module<Graphics>().CountFrame();
    EXPECT_LT(stats.draws, 40);
    EXPECT_LT(stats.triangles, 17000);
    const Mesh& turf = *FindWithTag(Tags::kGroundVisual)->GetComponent<MeshRenderer>()->mesh;
    // The look is stored in the vertex colours, so the grass colour shows that the mesh belongs to
    // this biome.
    EXPECT_THAT(turf.vertices, testing::Contains(testing::Field(&Vertex::color, biome.pitch.grass)));
    // Moves on to the next zone, so `names` has to keep the order of the zones.
    Skip();
  }
}

}  // namespace
}  // namespace toepoke

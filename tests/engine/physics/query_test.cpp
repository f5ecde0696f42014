/*
 * Checks ray, line and sphere casts against simple shapes whose answers can be worked out by hand,
 * and the triangles that static scenery yields. The queries run without a physics step in between,
 * so moved or newly added colliders must be found at once.
 */
#include "physics_fixture.h"

namespace toepoke {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsFindTheNearestColliderOfTheirMask) {
  AddGround().gameObject().layer(1);
  Collider& volume = AddBox("Volume", {0, 2, 0}, Vec3(2)).isTrigger(true);
  const Vec3 above{0, 10, 0};

  EXPECT_EQ(Physics::Raycast(above, -kUp, 20, kAllLayers).value().collider.get(), &volume);
  // The direction has length 5, yet the distance is 10 in world units: only where it points
  // matters.
  EXPECT_FLOAT_EQ(Physics::Raycast(above, -kUp * 5.f, 20, MaskOf(1)).value().distance, 10);
  EXPECT_EQ(Physics::Raycast(above, -kUp, 20, kAllLayers, QueryTriggers::Ignore).value().normal, kUp);
  // The ground is 10 below, just out of reach of 9.9.
  EXPECT_FALSE(Physics::Raycast(above, -kUp, 9.9f, MaskOf(1)));
  EXPECT_FALSE(Physics::Raycast(above, Vec3(0), 20, kAllLayers));
  EXPECT_FALSE(Physics::Linecast({0, 2, 0}, above, kAllLayers)) << "it starts inside";

  const RaycastHit swept = Physics::SphereCast({1.3f, 2, -10}, 0.5f, kForward, 20, MaskOf(0)).value();
  // The sphere's centre passes 0.3 beside the box's edge at x = 1. With radius 0.5 it touches when
  // sqrt(0.25 - 0.09) = 0.4 before the face at z = -1, so it has travelled from -10 to -1.4.
  EXPECT_NEAR(swept.distance, 8.6f, 0.02f);
  EXPECT_NEAR(swept.point.x, 1, 0.02f);

  volume.transform().position({50, 2, 0}).eulerAngles({30, 0, 0});
  EXPECT_THAT(Physics::Raycast({50, 10, 0}, -kUp, 20, MaskOf(0)).value().normal,
              IsNear(Euler(30, 0, 0) * kUp, 1e-4f));

  AddBall({-20, 5, 0});
  EXPECT_NEAR(Physics::Linecast({-20, 5, -9}, {-20, 5, 9}, kAllLayers).value().distance, 9 - kRadius, 0.01f);
  EXPECT_FALSE(Physics::Linecast({-20, 5, 0}, {-20, 5, 9}, kAllLayers));
}

TEST_F(QueryTest, StaticTrianglesAreTheOutwardSurfaceOfSolidScenery) {
  const Vec3 middle{3, 1, 7};
  AddBox("Block", middle, {2, 1, 4}).transform().localScale(2).eulerAngles({0, 40, 0});
  // A trigger, a box on another layer and a moving body must all be left out, so that only the
  // block's 12 triangles, or 36 points, remain.
  AddBox("Volume", {}, Vec3(1)).isTrigger(true);
  AddBox("Masked", {}, Vec3(1)).gameObject().layer(2);
  AddBall({});

  const std::vector<Vec3> points = Physics::StaticTriangles(MaskOf(0));
  ASSERT_EQ(points.size(), 36u);
  float volume = 0;
  for (size_t i = 0; i < points.size(); i += 3) {
    // Each triangle forms a tetrahedron with the middle, and its signed volume is positive when
    // the triangle winds outwards. One flipped triangle would lower the sum. The block gives 2 * 1
    // * 4 = 8, times 8 for the doubled scale.
    volume += Dot(points[i] - middle, Cross(points[i + 1] - points[i], points[i + 2] - points[i])) / 6;
  }
  EXPECT_NEAR(volume, 64, 0.01f);
}

}  // namespace
}  // namespace toepoke

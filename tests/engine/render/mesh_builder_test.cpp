/*
 * Builds shapes with the mesh builder and checks the finished geometry by properties that do not
 * depend on how it was triangulated: enclosed volume, agreement of normals with winding, bounds,
 * and the bone data beside each vertex. A builder collects parts, and a modifier chained after a
 * part applies to that part, so the order of calls decides the result. The tests tell parts apart
 * afterwards by where their vertices lie.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace toepoke {
namespace {

/// Negative when the triangles face inwards, and off the mark when the surface has a gap.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // On a closed surface the shift changes nothing, because the parts it adds cancel out. Without
    // it, a missing face whose plane passes through the origin would go unnoticed, as it would add
    // 0 either way.
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(1, 2, 3); };
    // The signed volume of the tetrahedron between the triangle and the origin; over a closed
    // surface these sum to the enclosed volume.
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

void ExpectNormalsFollowWinding(const Mesh& mesh) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
    const Vec3 facing =
        Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // Smooth normals may lean away from the flat face, so only the side is checked. A triangle
    // without area fails too, since its cross product is 0. The assertion ends this helper, not
    // the test that called it.
    for (int k = 0; k < 3; ++k) ASSERT_GT(Dot(facing, corner(k).normal), 0) << "triangle " << i / 3;
  }
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;
  };
  const float ball = 4 * kPi / 3;
  const Case cases[] = {
      {"box",
       [](auto& b) {
         b.Box({1, 2, 3});
       },
       6},
      {"bevelled box",
       [](auto& b) {
         b.RoundedBox({1, 2, 3}, 0.1f, 0);
       },
       5.89f},
      {"rounded box", [](auto& b) { b.RoundedBox(Vec3(2), 1, 4); }, ball},
      {"sphere", [](auto& b) { b.Sphere(1, 32); }, ball},
      {"icosphere", [](auto& b) { b.Icosphere(1, 3); }, ball},
      {"limb",
       [](auto& b) {
         // A cylinder of radius 1 and length 2 holds 2 * pi, and its two round ends make up one
         // ball.
         b.Capsule({1, 0, 0}, {1, 0, 2}, 1, 1, 32);
       },
       ball + 2 * kPi},
      {"cone", [](auto& b) { b.Cone(1, 0, 3, 32); }, kPi},
      {"torus", [](auto& b) { b.Torus(2, 0.5f, 32, 32); }, kPi * kPi},
      {"concave prism",
       [](auto& b) {
         // An L of area 3, extruded by 2, gives 6.
         b.Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2);
       },
       6},
      {"clockwise prism",
       [](auto& b) {
         // These points run the opposite way round to the prism above, and the result must face
         // outwards all the same.
         b.Extrude({{0, 0}, {0, 1}, {1, 0}}, 2);
       },
       1},
      {"reflected",
       [](auto& b) {
         // The cylinder holds pi, doubled by the scale of 2. The minus sign turns the surface
         // inside out unless the winding is reversed with it.
         b.Cylinder(1, 1, 32).Scale({-2, 1, 1}).Rotate({30, 0, 40});
       },
       2 * kPi},
      {"mirrored pair",
       [](auto& b) {
         b.Box(Vec3(1)).At({2, 0, 0}).Faceted().MirrorX();
       },
       2},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    MeshBuilder builder;
    one.build(builder);
    const auto mesh = builder.Build();
    // The 2.5 % allows for flat facets enclosing less than the round shape; an inward-facing solid
    // would give a negative volume and fail by far.
    EXPECT_NEAR(Volume(*mesh), one.volume, one.volume * 0.025f);
    ExpectNormalsFollowWinding(*mesh);
  }
}

TEST(MeshBuilder, SheetsAndTubesFaceTheRightWay) {
  MeshBuilder flat;
  flat.Plane({1, 1});
  flat.Disc(2, 1, 8, 90, 270);
  // Going from +z to +x makes the polygon's face point up, like the plane and the disc.
  flat.Polygon({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  const auto sheets = flat.Build();
  for (const Vertex& vertex : sheets->vertices) EXPECT_NEAR(vertex.normal.y, 1, 1e-4f);

  MeshBuilder round;
  round.Tube({{0, 0, 0}, {0, 2, 0}, {2, 3, 0}, {2, 3, 2}}, 0.2f);
  ExpectNormalsFollowWinding(*round.Build());
}

TEST(MeshBuilder, APartChangesOnlyItself) {
  MeshBuilder builder;
  builder.Box(Vec3(2));
  builder.Box(Vec3(2)).Scale({1, 1, 3}).Rotate({0, 90, 0}).At({10, 0, 0}).Faceted().Paint(kBlack).Bone(4);
  const auto mesh = builder.Build();
  EXPECT_NEAR(mesh->bounds.min.x, -1, 1e-4f);
  // Scaled to a length of 6 along z, then turned onto x, the second box reaches 3 either side of
  // 10. Rotating before scaling would give 11 instead.
  EXPECT_NEAR(mesh->bounds.max.x, 13, 1e-4f);
  ASSERT_EQ(mesh->skin.size(), mesh->vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const bool second = mesh->vertices[i].position.x > 2;
    EXPECT_EQ(mesh->vertices[i].color, second ? kBlack : kWhite);
    EXPECT_EQ(mesh->skin[i].bone, second ? 4 : 0);
  }
}

TEST(MeshBuilder, BonesAndBlendShapeStayWithTheirVerticesThroughEveryEdit) {
  MeshBuilder head;
  head.Sphere(0.3f, 6).At({0, 3, 0});
  MeshBuilder builder;
  builder.Box(Vec3(1));
  builder.Box(Vec3(1)).At({2, 0, 0}).Bone(2).BlendShape([](Vec3 p) { return p + Vec3(1, 0, 0); }).Faceted();
  // Scaling by 2 comes last and moves this box from z 4 to 8, which is why the check below looks
  // beyond 5.
  builder.Box(Vec3(1)).At({0, 0, 4}).Bones(5, 6, [](Vec3) { return 0.25f; }).MirrorX().TwoSided().Scale(2);
  builder.Add(head).Bone(7);
  builder.Box(Vec3(1)).At({0, -5, 0});
  const auto mesh = builder.Build();

  ASSERT_EQ(mesh->skin.size(), mesh->vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vec3 p = mesh->vertices[i].position;
    const VertexSkin& skin = mesh->skin[i];
    // Which box or head each vertex belongs to, told by where it lies.
    const int bone = p.y > 2 ? 7 : p.y < -3 ? 0 : std::abs(p.z) > 5 ? 5 : p.x > 1 ? 2 : 0;
    EXPECT_EQ(skin.bone, bone) << "at " << p.x << ", " << p.y << ", " << p.z;
    // A vertex with one bone names it twice and gives the second no weight.
    EXPECT_EQ(skin.secondBone, bone == 5 ? 6 : bone);
    EXPECT_EQ(skin.secondWeight, bone == 5 ? 0.25f : 0);
    EXPECT_EQ(skin.blendOffset, bone == 2 ? Vec3(1, 0, 0) : Vec3(0));
  }

  MeshBuilder mirrored;
  // Doubling a position makes the offset equal the position itself, so a twin whose offset was not
  // mirrored would differ in the sign of x.
  mirrored.Box(Vec3(1)).At({2, 0, 0}).BlendShape([](Vec3 p) { return p * 2.f; }).MirrorX();
  const auto twins = mirrored.Build();
  ASSERT_EQ(twins->skin.size(), twins->vertices.size());
  for (size_t i = 0; i < twins->vertices.size(); ++i)
    EXPECT_EQ(twins->skin[i].blendOffset, twins->vertices[i].position) << "mirrored with its vertex " << i;

  MeshBuilder plain;
  plain.Box(Vec3(1)).Scale(-1).MirrorX();
  EXPECT_TRUE(plain.Build()->skin.empty()) << "a mesh without bones carries none";
}

}  // namespace
}  // namespace toepoke

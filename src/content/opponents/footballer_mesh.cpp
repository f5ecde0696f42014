#include "content/opponents/footballer_mesh.h"

#include <utility>
#include <vector>

#include "content/opponents/footballer_head.h"
#include "content/opponents/footballer_skeleton.h"
#include "engine/core/engine.h"

namespace toepoke {
namespace {

using enum HumanBone;
using Part = MeshBuilder::Part;
using Profile = std::vector<Vec2>;

// Also sets the width of a shirt stripe, so that colours change at the edges between faces.
constexpr int kTrunkSides = 14;
constexpr int kLimbSides = 8;
const Vec3 kTrunkShape{1, 1, 0.78f};
/// Of the copy drawn where a footballer looks small: about a fifth of a head.
constexpr float kCoarseCell = 0.25f;
/// How far the muscles push each arm out from the chest.
constexpr float kArmSpread = 0.17f;

// Gives the place of a bone in the list that the figure binds to the mesh, which is indexed the
// same way.
int Index(HumanBone bone) { return static_cast<int>(bone); }

/// Hands the vertices from the upper bone to the lower one over a stretch about the joint.
Part& BendAt(Part& part, HumanBone upper, HumanBone lower, float jointHeight, float stretch) {
  // For a knee at 0.62 with a stretch of 0.12, points from 0.74 up follow the upper leg, those
  // from 0.5 down the lower leg, and 0.62 is shared equally. Parts are moved into place before
  // this, as p.y is compared with a height above the ground.
  return part.Bones(Index(upper), Index(lower), [=](Vec3 p) {
    return SmoothStep(0, 1, InverseLerp(jointHeight + stretch, jointHeight - stretch, p.y));
  });
}

/// 1 at `middle`, falling smoothly to 0 at `reach` from it.
float Bump(float value, float middle, float reach) {
  return SmoothStep(1, 0, std::abs(value - middle) / reach);
}

Color ShirtColor(const FootballerKit& kit, Vec3 p) {
  // Undoes the trunk's flattening before taking the angle, so that panels come out equal at 360 /
  // 14, or about 25.7 degrees. Panel 0 is the middle of the chest, and the numbers rise alike on
  // both sides.
  const float bearing = std::atan2(p.x, p.z / kTrunkShape.z) * kRadToDeg;
  const int panel = RoundToInt(std::abs(bearing) / (360.f / kTrunkSides));
  switch (kit.pattern) {
    case ShirtPattern::Plain: break;
    case ShirtPattern::Stripes: return panel % 2 ? kit.trim : kit.shirt;
    case ShirtPattern::Hoops:
      // These limits are the heights of rows in the shirt's profile, so each hoop fills a whole
      // ring of faces. Move the rows and the limits together.
      return (p.y > 1.28f && p.y < 1.46f) || (p.y > 1.64f && p.y < 1.82f) ? kit.trim : kit.shirt;
    case ShirtPattern::Halves: return p.x > 0 ? kit.trim : kit.shirt;
    case ShirtPattern::Band: return p.y > 1.46f && p.y < 1.64f ? kit.trim : kit.shirt;
  }
  return kit.shirt;
}

void AddTrunk(MeshBuilder& mesh, const FootballerKit& kit) {
  // Widest at 1.78, where the chest gains 48% in width and 40% in depth, and nothing from 1.16
  // down. The collar uses the same function, so it stays on the shirt as it swells.
  const auto muscles = [](Vec3 p) {
    const float chest = Bump(p.y, 1.78f, 0.62f);
    return Vec3(p.x * (1 + 0.48f * chest), p.y + 0.06f * chest, p.z * (1 + 0.4f * chest));
  };
  const Profile shirt = {{0.52f, 1.12f}, {0.535f, 1.28f}, {0.54f, 1.46f}, {0.535f, 1.64f},
                         {0.5f, 1.82f},  {0.38f, 1.97f},  {0.2f, 2.04f}};
  // Stripes want a panel down the middle of the chest, halves a seam.
  const float turn = kit.pattern == ShirtPattern::Halves ? 180.f / kTrunkSides : 0;
  BendAt(mesh.Lathe(shirt, kTrunkSides)
             .Rotate({0, turn, 0})
             .Scale(kTrunkShape)
             .PaintFaces([&](Vec3 centre, Vec3) { return ShirtColor(kit, centre); }),
         Chest, Hips, 1.4f, 0.3f)
      .BlendShape(muscles);
  // Wholly the chest's, as the top of the shirt is above 1.4 + 0.3 = 1.7.
  mesh.Lathe({{0.33f, 1.98f}, {0.26f, 2.08f}}, 10).Paint(kit.trim).Bone(Index(Chest)).BlendShape(muscles);
  // Reaches 1.2, inside a shirt that ends at 1.12, so that no gap opens at the waist.
  mesh.Lathe({{0, 0.84f}, {0.42f, 0.94f}, {0.51f, 1.2f}}, 10)
      .Scale(kTrunkShape)
      .Paint(kit.shorts)
      .Bone(Index(Hips));
}

void AddLeg(MeshBuilder& mesh, const FootballerLook& look, BodySide side) {
  const FootballerKit& kit = look.kit;
  // The height is dropped because leg profiles are measured from the ground.
  const Vec3 axis = WithY(RestPosition(side(RightLowerLeg)), 0);
  const auto piece = [&](const Profile& profile, Color color) {
    Part part = mesh.Lathe(profile, kLimbSides);
    // The blend shape is set before the move, so the leg thickens about its own axis and not away
    // from the middle of the body.
    part.Paint(color).BlendShape([](Vec3 p) { return p * Vec3(1.18f, 1, 1.25f); }).At(axis);
    BendAt(part, side(RightUpperLeg), side(RightLowerLeg), 0.62f, 0.12f);
  };
  piece({{0.16f, 0.78f}, {0.255f, 0.75f}, {0.255f, 1}, {0.12f, 1.2f}}, kit.shorts);
  // Each piece runs a little way into its neighbours: skin from 0.5 to 0.8 passes under the
  // shorts' hem at 0.75 and into the trim, which ends at 0.55.
  piece({{0.17f, 0.5f}, {0.185f, 0.63f}, {0.19f, 0.8f}}, look.person.skin);
  piece({{0.195f, 0.44f}, {0.19f, 0.55f}}, kit.trim);
  piece({{0.14f, 0.14f}, {0.19f, 0.45f}}, kit.socks);

  // Slopes the boot down to the toe: at z = 0.34, its furthest point after scaling, the height
  // falls to about 69%. Points at y = 0 stay there, which keeps the sole flat and lets the paint
  // below find it.
  const auto bootShape = [](Vec3 p) { return Vec3(p.x, p.y * (1 - 0.9f * std::max(p.z, 0.f)), p.z); };
  mesh.Lathe({{0, 0}, {0.17f, 0}, {0.2f, 0.09f}, {0.16f, 0.23f}, {0, 0.3f}}, kLimbSides)
      .Scale({1.08f, 1, 1.7f})
      .Warp(bootShape)
      .Paint([&](Vec3 p) { return p.y < 0.01f ? kWhite : kit.boots; })
      .At(axis + Vec3(0, 0, 0.11f))
      .Bones(Index(side(RightFoot)), Index(side(RightToes)),
             [](Vec3 p) { return InverseLerp(0.2f, 0.4f, p.z); });
}

void AddArm(MeshBuilder& mesh, const FootballerLook& look, BodySide side) {
  const FootballerKit& kit = look.kit;
  const Vec3 shoulder = RestPosition(side(RightUpperArm));
  const Vec3 wrist = RestPosition(side(RightHand));
  // Turns a profile's y axis on to the line from wrist to shoulder, so that -0.67 down the profile
  // is about at the wrist.
  const Quat hang = FromToRotation(kUp, shoulder - wrist);
  // Added to the arm's pieces and to the hand alike, so that they move out together as the chest
  // grows.
  const Vec3 spread = side(Vec3(kArmSpread, 0.03f, 0));

  // Profiles measure from the shoulder, negative down the arm.
  const auto piece = [&](const Profile& profile, Color color) {
    Part part = mesh.Lathe(profile, kLimbSides);
    part.Paint(color).BlendShape([&](Vec3 p) {
      // Swells to 1.7 at the upper arm (-0.14) and 1.5 at the forearm (-0.52), with 1.2 as the
      // least. The two bumps do not reach each other's peaks.
      const float swell = 1.2f + 0.5f * Bump(p.y, -0.14f, 0.36f) + 0.3f * Bump(p.y, -0.52f, 0.16f);
      return p * Vec3(swell, p.y > 0 ? 1.5f : 1, swell) + spread;
    });
    BendAt(part.Rotate(hang).At(shoulder), side(RightUpperArm), side(RightLowerArm), 1.44f, 0.1f);
  };
  // A short cuff covers -0.27 to -0.195 and so meets the sleeve's end at -0.2. A long one sits
  // near the wrist, and the forearm piece is then painted as shirt.
  const float cuff = kit.longSleeves ? -0.58f : -0.2f;
  const float width = kit.longSleeves ? 0.16f : 0.2f;
  piece({{0.2f, -0.2f}, {0.21f, 0}, {0.15f, 0.14f}, {0, 0.19f}}, kit.shirt);
  piece({{0.13f, cuff - 0.08f}, {width, cuff - 0.07f}, {width + 0.005f, cuff + 0.005f}}, kit.trim);
  piece({{0.125f, -0.68f}, {0.15f, -0.52f}, {0.15f, -0.38f}, {kit.longSleeves ? 0.2f : 0.16f, -0.2f}},
        kit.longSleeves ? kit.shirt : look.person.skin);

  const float size = kit.gloves ? 1.5f : 1;
  // Made with the wrist at its origin, so gloves and muscles enlarge it from there: 1.5 and 1.3
  // together give 1.95 times the size.
  MeshBuilder hand;
  hand.Sphere(0.175f, kLimbSides).Scale({0.9f, 1.05f, 1}).At({0, -0.1f, 0});
  hand.Dome(0.075f, 5).Scale({1, 2, 1}).Rotate({100, -25 * side.sign, 0}).At(side({-0.04f, -0.05f, 0.09f}));
  mesh.Add(hand)
      .Scale(size)
      .Paint(kit.gloves.value_or(look.person.skin))
      .BlendShape([&](Vec3 p) { return p * 1.3f + spread; })
      .At(wrist)
      .Bone(Index(side(RightHand)));
}

// Uses the same joints and bend heights as the visible body, so the shadow bends with it. It
// depends on no look, which is what allows one to serve all.
std::shared_ptr<Mesh> ShadowProxy() {
  MeshBuilder mesh;
  mesh.Sphere(kHeadRadius, 8).At(kHeadCentre).Bone(Index(Head));
  BendAt(mesh.Lathe({{0, 0.85f}, {0.52f, 1.05f}, {0.54f, 1.8f}, {0, 2.1f}}, 6).Scale(kTrunkShape), Chest,
         Hips, 1.4f, 0.3f)
      .BlendShape([](Vec3 p) { return p * Vec3(1.35f, 1, 1.3f); });
  for (const BodySide side : kBothSides) {
    BendAt(mesh.Lathe({{0, -0.05f}, {0.22f, 0.1f}, {0.2f, 0.62f}, {0.26f, 1.1f}}, 4).At(side({0.27f, 0, 0})),
           side(RightUpperLeg), side(RightLowerLeg), 0.62f, 0.12f);
    BendAt(mesh.Lathe({{0, 0.88f}, {0.2f, 1.05f}, {0.17f, 1.44f}, {0.2f, 1.95f}}, 4).At(side({0.68f, 0, 0})),
           side(RightUpperArm), side(RightLowerArm), 1.44f, 0.1f);
  }
  return mesh.Build();
}

struct BuiltFootballers {
  std::vector<std::pair<FootballerLook, std::shared_ptr<Mesh>>> meshes;
};

}  // namespace

std::shared_ptr<Mesh> FootballerMesh(const FootballerLook& look) {
  auto& built = Module<BuiltFootballers>().meshes;
  // Compares whole looks, so hair flattened for a hat counts as another look with a mesh of its
  // own.
  for (const auto& [known, mesh] : built) {
    if (known == look) return mesh;
  }
  MeshBuilder body;
  AddTrunk(body, look.kit);
  for (const BodySide side : kBothSides) {
    AddLeg(body, look, side);
    AddArm(body, look, side);
  }
  // The head is modelled about the origin and has no blend shape, so muscles leave its size alone.
  body.Add(FootballerHead(look.person)).At(kHeadCentre).Bone(Index(Head));

  const auto mesh = body.Build();
  mesh->shadowProxy = SharedMesh("footballer shadow", ShadowProxy);
  // Made from the built mesh, so it has to follow `Build`.
  mesh->coarse = Coarsened(*mesh, kCoarseCell);
  return built.emplace_back(look, mesh).second;
}

}  // namespace toepoke

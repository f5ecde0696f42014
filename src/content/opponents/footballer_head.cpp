/*
 * Models a head about the origin from simple solids, then lays features over it by yaw and pitch.
 * Eyes, brows and mouth are drawn flat and bent round the skull, while beard and scalp are
 * surfaces computed directly as angles and radii. Small differences in height above the skin
 * decide which layer shows, so those offsets have to be changed together. The person's expression,
 * facial hair and hair each choose one branch.
 */
#include "content/opponents/footballer_head.h"

#include "content/opponents/footballer_skeleton.h"

namespace toepoke {
namespace {

constexpr float kR = kHeadRadius;
const Color kInk = Rgb(0x241a26);
const Color kMouth = Rgb(0x7c1f2b);

// Each channel stops at 1, so 0.9 lit by 1.25 gives 1 and not 1.125. The result is opaque whatever
// the alpha was.
Color Shade(Color color, float light) { return {glm::min(Vec3(color) * light, Vec3(1)), 1}; }

/// Yaw 0 is the nose; pitch 90 is the crown.
Vec3 Around(float yaw, float pitch, float radius) { return Euler(-pitch, yaw, 0) * kForward * radius; }

// The disc has radius 1, so `radii` are the half width and half height. It must be stood up,
// scaled and placed before the wrap, which reads x and y as places on the face.
void AddOval(MeshBuilder& mesh, Vec3 at, Vec2 radii, Color color, int sides, float from = 0, float to = 360) {
  WrapOnFace(mesh.Disc(1, 0, sides, from, to).Rotate({90, 0, 0}).Scale({radii, 1}).At(at))
      .Paint(color)
      .Glow(0.45f);
}

void AddEyes(MeshBuilder& mesh, const FootballerPerson& person) {
  // The angle also lowers the brow: 9 degrees puts it at 0.27 - 0.023 = 0.247, and a scowl's 24 at
  // about 0.208, closer to the eye.
  const float frown = person.expression == Expression::Scowl ? 24.f : 9.f;
  for (const BodySide side : kBothSides) {
    // White, pupil and glint lie 0.012, 0.02 and 0.027 above the skin, so that each shows in front
    // of the one before.
    AddOval(mesh, side({0.2f, 0.07f, 0.012f}), {0.125f, 0.15f}, kWhite, 10);
    AddOval(mesh, side({0.18f, 0.06f, 0.02f}), {0.078f, 0.1f}, kInk, 8);
    // The last 0.025 is added after mirroring, so both glints shift the same way, as from one
    // light.
    AddOval(mesh, side({0.18f, 0.1f, 0.027f}) + Vec3(0.025f, 0, 0), {0.03f, 0.03f}, kWhite, 5);
    WrapOnFace(mesh.Box({0.23f, 0.065f, 0.04f})
                   .Rotate({0, 0, frown * side.sign})
                   .At(side({0.21f, 0.27f - frown * 0.0026f, 0.025f})))
        .Paint(Shade(person.hairColor, 0.8f));
  }
}

void AddMouth(MeshBuilder& mesh, const FootballerPerson& person) {
  // A beard stands up to 0.075 off the skin, so the mouth is raised nearly as far to keep from
  // sinking into it.
  const float lift = person.facialHair == FacialHair::Beard ? 0.07f : 0.014f;
  switch (person.expression) {
    case Expression::Smile:
      WrapOnFace(mesh.Disc(0.19f, 0.145f, 6, -55, 55).Rotate({90, 0, 0}).At({0, -0.09f, lift})).Paint(kMouth);
      break;
    case Expression::Grin:
      AddOval(mesh, {0, -0.18f, lift}, {0.18f, 0.15f}, kMouth, 6, -90, 90);
      AddOval(mesh, {0, -0.185f, lift + 0.008f}, {0.15f, 0.06f}, kWhite, 4, -90, 90);
      break;
    case Expression::Scowl:
      AddOval(mesh, {0, -0.3f, lift}, {0.17f, 0.11f}, kMouth, 6, 90, 270);
      AddOval(mesh, {0, -0.285f, lift + 0.008f}, {0.135f, 0.07f}, kWhite, 5, 90, 270);
      break;
  }
}

void AddFacialHair(MeshBuilder& mesh, const FootballerPerson& person) {
  if (person.facialHair == FacialHair::Moustache) {
    mesh.Sphere(0.1f, 6)
        .Scale({1.35f, 0.6f, 0.6f})
        .Rotate({0, 18, -16})
        .At({0.11f, -0.15f, kR - 0.03f})
        .Paint(person.hairColor)
        .MirrorX();
  } else if (person.facialHair == FacialHair::Beard) {
    // With three rows, v is 0, 1/3, 2/3 and 1. The factor 1.5 brings the third to `top - 8` at
    // full bulge, and the last tucks the edge 0.01 under the skin. The top edge climbs from -13
    // degrees at yaw 44 to 6 at yaw 88, by the ears.
    mesh.Surface(8, 3,
                 [](float u, float v) {
                   const float yaw = Lerp(88.f, -88.f, u);
                   const float top = Lerp(-13.f, 6.f, std::abs(yaw) / 88 * 2 - 1);
                   const float bulge = v > 0.9f ? -0.01f : 0.075f * std::cos(yaw * 0.8f * kDegToRad);
                   return Around(yaw, v > 0.9f ? top : Lerp(-76.f, top - 8, v * 1.5f), kR + bulge);
                 })
        .Paint(person.hairColor);
  }
}

/// A shell over the skull, from a hairline that drops to `nape` degrees at the back.
void AddScalp(MeshBuilder& mesh, Color color, float thickness, float nape = -32, float curl = 0) {
  // The columns must stay even in number: the first and last meet at the back, and the curls'
  // odd-and-even pattern would otherwise disagree there.
  constexpr int kColumns = 14, kRows = 4;
  mesh.Surface(kColumns, kRows,
               [=](float u, float v) {
                 const float yaw = 180 - 360 * u;
                 // The hairline is at 36 degrees over the forehead. With a nape of -32 it is
                 // halfway, at 2, when yaw is 85, and reaches the nape at 135.
                 const float hairline = SmoothStep(36, nape, InverseLerp(35, 135, std::abs(yaw)));
                 const int row = RoundToInt(v * kRows);
                 // Starts below the skin, so that no gap shows under the rim; the next row is 3
                 // degrees higher at full thickness.
                 if (row == 0) return Around(yaw, hairline, kR - 0.02f);
                 // Raises every other point for curls, but not in the top row, where all columns
                 // meet at the crown and must agree.
                 const float bump = row < kRows && (RoundToInt(u * kColumns) + row) % 2 ? curl : 0;
                 return Around(yaw, Lerp(hairline + 3, 90, (row - 1.f) / (kRows - 1)), kR + thickness + bump);
               })
      .Paint(Shade(color, 0.85f), Shade(color, 1.15f));
}

void AddHair(MeshBuilder& mesh, const FootballerPerson& person) {
  const Color color = person.hairColor;
  switch (person.hair) {
    case Hair::Bald: break;
    case Hair::Crop: AddScalp(mesh, color, 0.065f); break;
    case Hair::Quiff:
      AddScalp(mesh, color, 0.065f);
      mesh.Sphere(0.22f, 8)
          .Scale({1.5f, 0.8f, 1.1f})
          .Rotate({-20, 0, 14})
          .At({0.04f, 0.48f, 0.27f})
          .Paint(color, Shade(color, 1.25f));
      break;
    case Hair::Curls: AddScalp(mesh, color, 0.16f, -28, 0.05f); break;
    case Hair::Mohawk:
      // Each spike is moved out to the skull first and turned afterwards, which swings it about
      // the head's centre. Pitch 52 leans it 38 degrees forward, and 156 leans it 66 back.
      for (const float pitch : {52.f, 78.f, 104.f, 130.f, 156.f}) {
        mesh.Lathe({{0.16f, -0.05f}, {0.15f, 0.12f}, {0, 0.3f}}, 6)
            .Paint(color, Shade(color, 1.3f))
            .Scale({0.8f, 1, 1.1f})
            .At({0, kR, 0})
            .Rotate({90 - pitch, 0, 0});
      }
      break;
    case Hair::Bun:
      AddScalp(mesh, color, 0.045f);
      mesh.Sphere(0.19f, 8).At({0, 0.62f, -0.18f}).Paint(color, Shade(color, 1.3f));
      break;
    case Hair::Headband:
      AddScalp(mesh, color, 0.08f, -48);
      // Both rims are about 0.63 from the centre, just outside the hair at 0.52 + 0.08 = 0.6.
      // Thinner band or thicker hair would make them cut into each other.
      mesh.Lathe({{0.6f, 0.19f}, {0.54f, 0.33f}}, 14).Rotate({-12, 0, 0}).Paint(Rgb(0x2f7df6));
      break;
  }
}

}  // namespace

// Treats x and y as lengths along the skin: x = 0.2 becomes 0.2 / 0.52 radians, or 22 degrees of
// yaw. Normals point straight out from the centre, so features are shaded as part of the round
// head.
MeshBuilder::Part& WrapOnFace(MeshBuilder::Part& part) {
  return part.Edit([](Vertex& vertex) {
    const Vec3 flat = vertex.position;
    vertex.normal = Around(flat.x / kR * kRadToDeg, flat.y / kR * kRadToDeg, 1);
    vertex.position = vertex.normal * (kR + flat.z);
  });
}

MeshBuilder FootballerHead(const FootballerPerson& person) {
  const Color flushed = person.skin * Color(1, 0.86f, 0.82f, 1);
  MeshBuilder mesh;
  mesh.Sphere(kR, 14).Paint(person.skin).Glow(0.2f);
  mesh.Sphere(0.12f, 6).Scale({0.7f, 1.1f, 0.8f}).At({kR, -0.02f, 0}).Paint(flushed).Glow(0.2f).MirrorX();
  // The dome's base sits 0.02 inside the skull, so that its flat rim does not show round the nose.
  mesh.Dome(0.08f, 6)
      .Rotate({90, 0, 0})
      .Scale({1.15f, 0.9f, 1.3f})
      .At({0, -0.07f, kR - 0.02f})
      .Paint(flushed)
      .Glow(0.2f);
  AddEyes(mesh, person);
  AddMouth(mesh, person);
  AddFacialHair(mesh, person);
  AddHair(mesh, person);
  return mesh;
}

}  // namespace toepoke

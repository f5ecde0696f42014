/*
 * Models each wearable from simple solids, which are placed, painted and added to the mesh the
 * caller passes in. Most hats and hand props are first put together in a builder of their own, so
 * that one final turn, kHatTilt or a grip, moves all their pieces as a unit; other shapes go
 * straight into the caller's mesh. Transforms apply in the order they are chained, so a Rotate
 * after an At swings the piece around the origin, while one before it turns the piece in place.
 * Coordinates are relative to the body part that wears the shape.
 */
#include "content/opponents/cosmetic_parts.h"

#include "content/opponents/footballer_head.h"

namespace toepoke::CosmeticParts {
namespace {

const Color kInk = Rgb(0x262236);
const Color kGold = Rgb(0xffc72e);
const Color kSteel = Rgb(0xb9c6d6);
const Color kLeather = Rgb(0xa9652e);
const Color kWood = Rgb(0x7a4a26);
const Color kIvory = Rgb(0xfff4dc);
const Color kCrimson = Rgb(0xd6243c);

/// Hats sit tipped back, so that a camera above still sees the face.
const Vec3 kHatTilt{-14, 0, 0};
/// Turns a prop modelled upright so that it points up and outwards from the fist.
const Vec3 kGrip{50, 0, -38};

// Walks ten corners in steps of 36 degrees, starting straight up, and pulls every odd one in to
// 0.48 of the radius. A radius of 0.15 gives tips at 0.15 and notches at 0.072.
std::vector<Vec2> Star(float radius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 10; ++i) {
    outline.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * radius * (i % 2 ? 0.48f : 1));
  }
  return outline;
}

// Only the two lowest profile points follow `length`, so a longer beard keeps its width at the
// cheeks. With 0.5 the second point lies at -0.3 and with 0.85 at -0.51; it has to stay below the
// fixed point at -0.12, which needs a length above 0.2.
void Beard(MeshBuilder& mesh, Color color, float length) {
  mesh.Lathe({{0, -length}, {0.24f, -length * 0.6f}, {0.4f, -0.12f}, {0.3f, 0.06f}, {0, 0.1f}}, 8)
      .Scale({1, 1, 0.62f})
      .Rotate({-22, 0, 0})
      .At({0, -0.32f, 0.36f})
      .Paint(color);
  mesh.Sphere(0.12f, 6)
      .Scale({1.6f, 0.65f, 0.7f})
      .Rotate({0, 18, -22})
      .At({0.15f, -0.17f, 0.54f})
      .Paint(color)
      .MirrorX();
}

}  // namespace

void CowboyHat(MeshBuilder& mesh) {
  MeshBuilder hat;
  // Profile points are radius, then height. The warp curls up the sides of the brim with the
  // fourth power of x: at x = 0.95 it lifts by about 0.24, but at x = 0.45 by only 0.01, so the
  // brim stays level where it meets the crown.
  hat.Lathe({{0.45f, 0.27f}, {0.95f, 0.29f}, {0.95f, 0.34f}, {0.45f, 0.36f}}, 14)
      .Warp([](Vec3 p) { return Vec3(p.x, p.y + 0.3f * p.x * p.x * p.x * p.x, p.z * 0.9f); })
      .Paint(kLeather);
  hat.Lathe({{0.5f, 0.33f}, {0.42f, 0.8f}, {0.28f, 0.87f}, {0, 0.76f}}, 10).Paint(kLeather);
  // The band is about 0.03 wider than the crown at the same height, which keeps it from sinking
  // into the leather.
  hat.Lathe({{0.525f, 0.35f}, {0.5f, 0.5f}}, 10).Paint(kInk);
  hat.Extrude(Star(0.15f), 0.04f).At({0, 0.53f, 0.5f}).Paint(kGold);
  mesh.Add(hat).Rotate(kHatTilt);
}

void Neckerchief(MeshBuilder& mesh) {
  mesh.Torus(0.36f, 0.09f, 10, 4).At({0, 0.36f, 0.02f}).Paint(Rgb(0x2f7df6));
  mesh.Extrude({{-0.32f, 0}, {0.32f, 0}, {0, -0.42f}}, 0.06f)
      .Rotate({-14, 0, 0})
      .At({0, 0.34f, 0.37f})
      .Paint(Rgb(0x2f7df6));
}

void Lasso(MeshBuilder& mesh) {
  // Two loops at 41 and 67 degrees cross each other and read as a coiled rope.
  for (const float turn : {-14.f, 12.f}) {
    mesh.Torus(0.28f, 0.04f, 10, 4).Rotate({90, 55 + turn, 0}).At({0, -0.28f, 0}).Paint(Rgb(0xe9c583));
  }
}

void PirateHat(MeshBuilder& mesh) {
  MeshBuilder hat;
  hat.Dome(0.6f, 10).At({0, 0.16f, 0}).Scale({0.98f, 0.85f, 0.98f}).Paint(kCrimson);
  const std::vector<Vec2> outline = {{-0.92f, 0.42f}, {-0.6f, 0.27f},  {0.6f, 0.27f},
                                     {0.92f, 0.42f},  {0.55f, 0.62f},  {0.32f, 0.92f},
                                     {0, 1},          {-0.32f, 0.92f}, {-0.55f, 0.62f}};
  hat.Extrude(outline, 0.3f).At({0, 0, 0.37f}).Paint(kInk);
  // The same outline, slightly larger, thinner and set 0.02 further back, shows as a gold rim
  // around the dark front.
  hat.Extrude(outline, 0.2f).Scale({1.05f, 1.06f, 1}).At({0, 0, 0.35f}).Paint(kGold);
  hat.Sphere(0.14f, 6).Scale({1, 1, 0.4f}).At({0, 0.7f, 0.53f}).Paint(kWhite).Glow(0.4f);
  hat.Box({0.46f, 0.06f, 0.03f}).Rotate({0, 0, 22}).At({0, 0.48f, 0.53f}).Paint(kWhite).Glow(0.4f).MirrorX();
  mesh.Add(hat).Rotate(kHatTilt);
}

void EyePatch(MeshBuilder& mesh) {
  WrapOnFace(mesh.Disc(0.17f, 0, 8).Rotate({90, 0, 0}).At({0.2f, 0.07f, 0.05f})).Paint(kInk);
  // The strap is an open band, 0.05 high, tipped on two axes so that it runs aslant around the
  // head.
  mesh.Lathe({{0.545f, -0.025f}, {0.545f, 0.025f}}, 14).Rotate({-24, 0, -24}).Paint(kInk);
}

void Cutlass(MeshBuilder& mesh) {
  MeshBuilder sword;
  sword.Extrude({{-0.07f, 0.2f}, {0.07f, 0.2f}, {0.2f, 0.85f}, {0.02f, 1.2f}, {-0.02f, 0.8f}}, 0.05f)
      .Paint(kSteel);
  sword.Cylinder(0.19f, 0.06f, 8).At({0, 0.19f, 0}).Paint(kGold);
  mesh.Add(sword).Rotate(kGrip);
}

void ChefHat(MeshBuilder& mesh) {
  MeshBuilder hat;
  hat.Lathe({{0.555f, 0.26f}, {0.48f, 0.8f}}, 12).Paint(Rgb(0xe8edf7));
  for (int puff = 0; puff < 5; ++puff) {
    // The offset comes before the turn, so the puffs travel around the hat's axis. Five steps of
    // 72 degrees close the circle.
    hat.Sphere(0.35f, 8).At({0, 0.92f, 0.33f}).Rotate({0, puff * 72.f, 0}).Paint(kWhite).Glow(0.2f);
  }
  mesh.Add(hat).Rotate(kHatTilt);
}

void CurlyMoustache(MeshBuilder& mesh) {
  mesh.Capsule({0.07f, -0.15f, 0.54f}, {0.3f, -0.19f, 0.5f}, 0.075f, 0.05f, 6).Paint(kInk).MirrorX();
  // Starts at the point and thickness where the first piece ends, so the moustache has no step in
  // it. Move both together.
  mesh.Capsule({0.3f, -0.19f, 0.5f}, {0.42f, -0.06f, 0.46f}, 0.05f, 0.025f, 5).Paint(kInk).MirrorX();
}

void FryingPan(MeshBuilder& mesh) {
  MeshBuilder pan;
  pan.Rod({0, -0.2f, 0}, {0, 0.4f, 0}, 0.055f).Paint(kWood);
  // Stands a piece modelled lying flat on its edge, so that it faces forwards, and raises it to
  // the end of the handle. The pan's rim reaches down to 0.74 - 0.4 = 0.34, which overlaps the
  // handle's top at 0.4. `lift` then sets the egg just in front of the pan's bottom.
  const auto inPan = [](MeshBuilder::Part part, float lift) {
    return part.Rotate({90, 0, 0}).At({0, 0.74f, lift});
  };
  inPan(pan.Lathe({{0, -0.05f}, {0.32f, -0.05f}, {0.4f, 0.07f}, {0.32f, 0}, {0, 0}}, 10), 0).Paint(kInk);
  inPan(pan.Disc(0.23f, 0, 8), 0.015f).Paint(kWhite);
  inPan(pan.Dome(0.09f, 6), 0.015f).Paint(kGold);
  // Works out as a turn of (20, 0, -48), less tipped than the other props in the fist.
  mesh.Add(pan).Rotate(kGrip - Vec3(30, 0, 10));
}

void HornedHelmet(MeshBuilder& mesh) {
  MeshBuilder hat;
  hat.Dome(0.57f, 12).Scale({1, 0.9f, 1}).At({0, 0.22f, 0}).Paint(kSteel);
  hat.Torus(0.56f, 0.07f, 12, 4).At({0, 0.25f, 0}).Paint(kGold);
  hat.Capsule({0.5f, 0.42f, 0}, {0.82f, 0.6f, 0}, 0.16f, 0.13f, 6).Paint(kIvory).MirrorX();
  // The tip of the horn takes over at the root's end point with the same radius of 0.13.
  hat.Capsule({0.82f, 0.6f, 0}, {0.86f, 1.05f, 0}, 0.13f, 0.025f, 6).Paint(kIvory).MirrorX();
  mesh.Add(hat).Rotate(kHatTilt);
}

void RedBeard(MeshBuilder& mesh) { Beard(mesh, Rgb(0xe8702a), 0.5f); }

void RoundShield(MeshBuilder& mesh) {
  MeshBuilder shield;
  // The sign of x * z splits the disc into quarters, and opposite quarters share a colour.
  shield.Cylinder(0.48f, 0.08f, 8).PaintFaces([](Vec3 p, Vec3) {
    return p.x * p.z > 0 ? Rgb(0x2f7df6) : kIvory;
  });
  shield.Torus(0.48f, 0.06f, 8, 4).Paint(kWood);
  shield.Dome(0.15f, 6).Paint(kSteel);
  mesh.Add(shield).Rotate({115, 35, 0}).At({0.16f, -0.05f, 0.2f});
}

void SunHat(MeshBuilder& mesh) {
  MeshBuilder hat;
  hat.Lathe({{0.5f, 0.3f},
             {0.74f, 0.24f},
             {0.74f, 0.24f},
             {0.52f, 0.38f},
             {0.52f, 0.38f},
             {0.42f, 0.7f},
             {0, 0.73f}},
            12)
      .Paint(Rgb(0x2fd3e0));
  hat.Lathe({{0.535f, 0.38f}, {0.5f, 0.49f}}, 12).Paint(kWhite);
  mesh.Add(hat).Rotate(kHatTilt);
}

void Sunglasses(MeshBuilder& mesh) {
  // Called twice to layer each lens: the pink disc lies behind, and the dark one, 0.05 smaller in
  // radius and 0.01 further out, leaves a pink frame showing.
  const auto lens = [&](float radius, float lift, Color color) {
    WrapOnFace(mesh.Disc(radius, 0, 8).Rotate({90, 0, 0}).At({0.21f, 0.06f, lift})).Paint(color).MirrorX();
  };
  lens(0.22f, 0.06f, Rgb(0xff5fa8));
  lens(0.17f, 0.07f, kInk);
}

void RubberDuckRing(MeshBuilder& mesh) {
  const Color yellow = Rgb(0xffdb2b);
  mesh.Torus(0.66f, 0.22f, 12, 6).At({0, -0.45f, 0.05f}).Paint(yellow);
  mesh.Sphere(0.26f, 8).At({0, -0.12f, 0.82f}).Paint(yellow);
  mesh.Sphere(0.14f, 6).Scale({1.2f, 0.5f, 1.3f}).At({0, -0.16f, 1.07f}).Paint(Rgb(0xff7a1f));
  mesh.Sphere(0.045f, 4).At({0.12f, -0.02f, 1.02f}).Paint(kInk).MirrorX();
}

void WizardHat(MeshBuilder& mesh) {
  MeshBuilder hat;
  // The warp bends the hat sideways only above a height of 0.7, by up to 0.72 * 0.72 * 0.6 = 0.31
  // at the tip. Without the max, the square would push the brim aside as well.
  hat.Lathe({{0.45f, 0.28f},
             {0.85f, 0.28f},
             {0.85f, 0.28f},
             {0.52f, 0.38f},
             {0.52f, 0.38f},
             {0.33f, 0.8f},
             {0.17f, 1.15f},
             {0, 1.42f}},
            12)
      .Warp([](Vec3 p) { return p + kRight * std::pow(std::max(p.y - 0.7f, 0.f), 2.f) * 0.6f; })
      .Paint(Rgb(0x3b3fd1), Rgb(0x8a5cf5));
  hat.Extrude(Star(0.19f), 0.05f).Rotate({-24, 0, 10}).At({0, 0.62f, 0.43f}).Paint(kGold).Glow(0.5f);
  mesh.Add(hat).Rotate(kHatTilt);
}

void WhiteBeard(MeshBuilder& mesh) { Beard(mesh, Rgb(0xf4f6ff), 0.85f); }

void Wand(MeshBuilder& mesh) {
  MeshBuilder wand;
  wand.Rod({0, -0.2f, 0}, {0, 0.8f, 0}, 0.04f).Paint(kWood);
  wand.Extrude(Star(0.27f), 0.09f).At({0, 0.92f, 0}).Paint(kGold).Glow(0.7f);
  mesh.Add(wand).Rotate(kGrip);
}

void ClownWig(MeshBuilder& mesh) {
  const Color colors[] = {Rgb(0xff4a4a), Rgb(0xffb020), Rgb(0x44d65c), Rgb(0x2fa8f6), Rgb(0xb45cf5)};
  for (int puff = 0; puff < 5; ++puff) {
    // Turns of -76, -38, 0, 38 and 76 degrees fan the puffs from ear to ear over the top of the
    // head.
    mesh.Sphere(0.32f, 8).At({0, 0.56f, -0.04f}).Rotate({0, 0, (puff - 2) * 38.f}).Paint(colors[puff]);
  }
  mesh.Sphere(0.42f, 8).At({0, 0.2f, -0.34f}).Paint(colors[1]);
}

void ClownNose(MeshBuilder& mesh) { mesh.Sphere(0.14f, 8).At({0, -0.07f, 0.58f}).Paint(Rgb(0xff2a3c)); }

void BowTie(MeshBuilder& mesh) {
  // The profile is lathed upright and then laid on its side, which puts its narrow end in the
  // middle. MirrorX makes the other wing, and the gold knot covers the joint.
  mesh.Lathe({{0, -0.44f}, {0.22f, -0.4f}, {0.05f, 0}}, 6)
      .Scale({1, 1, 0.45f})
      .Rotate({0, 0, 90})
      .At({0, 0.22f, 0.44f})
      .Paint(Rgb(0x44d65c))
      .MirrorX();
  mesh.Sphere(0.1f, 6).At({0, 0.22f, 0.47f}).Paint(kGold);
}

void Antennae(MeshBuilder& mesh) {
  // The tube ends inside the glowing ball, which hides its open end; move the two together.
  mesh.Tube({{0.2f, 0.42f, 0}, {0.28f, 0.75f, 0}, {0.46f, 0.98f, 0.05f}}, 0.045f, 5)
      .Paint(Rgb(0x63d94a))
      .MirrorX();
  mesh.Sphere(0.15f, 8).At({0.5f, 1.03f, 0.05f}).Paint(Rgb(0xff5fd8)).Glow(0.7f).MirrorX();
}

void ThirdEye(MeshBuilder& mesh) {
  mesh.Sphere(0.17f, 8).At({0, 0.38f, 0.42f}).Paint(kWhite).Glow(0.4f);
  // Sits forward of the eyeball's centre and sticks out by about 0.03, otherwise the white would
  // swallow it.
  mesh.Sphere(0.085f, 6).At({0, 0.41f, 0.53f}).Paint(kInk);
}

void JetPack(MeshBuilder& mesh) {
  mesh.Capsule(0.22f, 1, 8).At({0.3f, 0.1f, -0.58f}).Paint(kSteel).MirrorX();
  mesh.Cone(0, 0.17f, 0.5f, 6).At({0.3f, -0.6f, -0.58f}).Paint(Rgb(0xff5a1f), kGold).Glow().MirrorX();
  mesh.Torus(0.4f, 0.1f, 12, 4).At({0, 0.38f, 0}).Paint(kSteel);
}

void Crown(MeshBuilder& mesh) {
  MeshBuilder hat;
  hat.Dome(0.44f, 8).At({0, 0.42f, 0}).Paint(kCrimson);
  hat.Torus(0.47f, 0.09f, 12, 4).At({0, 0.36f, 0}).Paint(kWhite);
  // The bottom edge is level, while the top of each even column rises 0.56 and of each odd one
  // 0.24, giving points at 0.94 and notches at 0.62. The column count must be even: column 12 then
  // rises like column 0 and the ring closes without a step.
  hat.Surface(12, 1,
              [](float u, float v) {
                const float rise = v * (RoundToInt(u * 12) % 2 ? 0.24f : 0.56f);
                return Euler(0, -360 * u, 0) * Vec3(0, 0.38f + rise, 0.46f + rise * 0.25f);
              })
      .Paint(kGold)
      .Glow(0.3f)
      .TwoSided();
  for (int point = 0; point < 6; ++point) {
    // One bead for each tall column, as every second of 12 columns is 60 degrees on.
    hat.Sphere(0.075f, 5).At({0, 0.96f, 0.6f}).Rotate({0, point * 60.f, 0}).Paint(kGold).Glow(0.3f);
  }
  hat.Sphere(0.09f, 5).At({0, 0.58f, 0.52f}).Paint(Rgb(0x2f7df6));
  mesh.Add(hat).Rotate(kHatTilt);
}

void RoyalCape(MeshBuilder& mesh) {
  mesh.Torus(0.44f, 0.14f, 10, 5).Scale({1.15f, 1, 0.9f}).At({0, 0.33f, -0.02f}).Paint(kWhite);
  mesh.Surface(6, 2,
               [](float u, float v) {
                 // `u` sweeps from 250 to 110 degrees, around the back, which is at 180, and
                 // leaves the front open. `v` climbs from the hem at -1.1 to the neck at 0.33
                 // while the cloth narrows from 1 to 0.6 at the sides.
                 const Vec3 out = Euler(0, Lerp(250.f, 110.f, u), 0) * kForward;
                 return out * Vec3(Lerp(1.f, 0.6f, v), 0, Lerp(0.8f, 0.48f, v)) + kUp * Lerp(-1.1f, 0.33f, v);
               })
      .Paint(Rgb(0x6a2bd0))
      .TwoSided();
}

void Sceptre(MeshBuilder& mesh) {
  MeshBuilder sceptre;
  sceptre.Rod({0, -0.25f, 0}, {0, 0.75f, 0}, 0.05f).Paint(kGold);
  sceptre.Torus(0.12f, 0.05f, 6, 4).At({0, 0.72f, 0}).Paint(kGold);
  // The gem's underside at 0.7 dips below the rod's end at 0.75, so no gap shows.
  sceptre.Icosphere(0.2f, 0).Faceted().At({0, 0.9f, 0}).Paint(kCrimson).Glow(0.3f);
  mesh.Add(sceptre).Rotate(kGrip);
}

}  // namespace toepoke::CosmeticParts

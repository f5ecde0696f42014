/*
 * Builds the pickups' meshes in code from painted primitives. Each accessor at the end hands its
 * builder to SharedMesh under a name of its own, so those names must stay distinct. Fronts look
 * towards -z, so a part with a lower z stands nearer the viewer. Chest and lid are separate
 * meshes, which lets the lid swing, and both take their measures from kChestSize to keep fitting
 * each other.
 */
#include "content/pickups/pickup_models.h"

#include "engine/render/mesh_builder.h"

namespace toepoke {
namespace {

const Color kGold = Rgb(0xffc928);
const Color kDeepGold = Rgb(0xe98a0c);
const Color kPaleGold = Rgb(0xfff09a);
const Color kWood = Rgb(0xc2652b);
const Color kDarkWood = Rgb(0x8c4020);
/// Treasure stays bright on its shaded side.
constexpr float kLustre = 0.5f;

/// A ring of corners in the plane at `z`, clockwise from the top as seen from -z. Every other one is at
/// `notch` times the radius.
std::vector<Vec3> Corners(int count, float radius, float z, float notch = 1) {
  // With a notch the count must be even, or the last corner and the first would both lie at full
  // radius. Ten corners and a notch of 0.5 make a five-pointed star.
  std::vector<Vec3> corners;
  for (int i = 0; i < count; ++i) {
    const Vec3 spoke = AngleAxis(-360.f * static_cast<float>(i) / static_cast<float>(count), kForward) * kUp;
    corners.push_back(spoke * radius * (i % 2 ? notch : 1) + z * kForward);
  }
  return corners;
}

std::shared_ptr<Mesh> BuildCoin() {
  constexpr int kSides = 14;
  constexpr float kRadius = 0.55f, kHalfThickness = 0.085f, kRelief = 0.012f;
  MeshBuilder face;
  // Disc, inner disc and star step outwards to z -0.085, -0.097 and -0.109, because layers in one
  // plane would flicker through each other.
  face.Polygon(Corners(kSides, kRadius, -kHalfThickness)).Paint(kGold, kPaleGold);
  face.Polygon(Corners(kSides, 0.76f * kRadius, -kHalfThickness - kRelief)).Paint(Rgb(0xffb61e), kDeepGold);
  face.Polygon(Corners(10, 0.6f * kRadius, -kHalfThickness - 2 * kRelief, 0.5f)).Paint(kPaleGold);

  MeshBuilder coin;
  coin.Add(face).Glow(kLustre);
  coin.Add(face).Rotate({0, 180, 0}).Glow(kLustre);
  // The second turn lays the lathe's upright axis along z. The first is not idle: a quarter turn
  // is three and a half of the 14 sides, so it shifts the rim by half a side against the corners
  // of the faces.
  coin.Lathe({{kRadius, -kHalfThickness}, {kRadius, kHalfThickness}}, kSides)
      .Rotate({0, 90, 0})
      .Rotate({90, 0, 0})
      .Paint(kDeepGold, kGold)
      .Glow(kLustre / 2);

  MeshBuilder shadow;
  shadow.Polygon(Corners(8, kRadius, 0)).TwoSided();
  const auto mesh = coin.Build();
  mesh->shadowProxy = shadow.Build();
  return mesh;
}

std::shared_ptr<Mesh> BuildGem() {
  const auto facet = [](Vec3 centre, Vec3 normal) {
    // Only the flat top has a normal this upright. The crown's facets are centred near 0.3 and the
    // lower ones below 0.15, and the sign of x times z gives opposite quarters of the gem the same
    // shade.
    if (normal.y > 0.95f) return Rgb(0xf6d5ff);
    const bool isBright = normal.x * normal.z > 0;
    if (centre.y > 0.15f) return Rgb(isBright ? 0xe9a6ff : 0xcd62fb);
    return Rgb(isBright ? 0xc64df5 : 0x8f27c9);
  };
  MeshBuilder gem;
  gem.Lathe({{0, -0.62f}, {0.62f, 0.15f}, {0.36f, 0.48f}, {0, 0.48f}}, 8)
      .Faceted()
      .PaintFaces(facet)
      .Glow(kLustre);
  return gem.Build();
}

/// A toy brick with four studs, tilted to show them.
std::shared_ptr<Mesh> BuildBrick() {
  const Color blue = Rgb(0x2b8cf5), light = Rgb(0x8fdcff);
  MeshBuilder brick;
  brick.RoundedBox({1, 0.56f, 0.66f}, 0.08f, 0).Paint(blue, light).Glow(kLustre);
  for (const float x : {-0.24f, 0.24f}) {
    for (const float z : {-0.16f, 0.16f}) {
      brick.Cylinder(0.12f, 0.14f, 10).At({x, 0.33f, z}).Paint(light).Glow(kLustre);
    }
  }
  MeshBuilder tilted;
  tilted.Add(brick).Rotate({-25, 0, 12});
  return tilted.Build();
}

std::shared_ptr<Mesh> BuildKeys() {
  MeshBuilder key;
  key.Torus(0.27f, 0.115f, 12, 5).Rotate({90, 0, 0}).At({0, -0.2f, 0});
  key.Capsule({0, -0.5f, 0}, {0, -1.4f, 0}, 0.1f, 0.1f, 6);
  key.Box({0.34f, 0.15f, 0.13f}).At({0.2f, -1.33f, 0});
  key.Box({0.28f, 0.15f, 0.13f}).At({0.17f, -1.06f, 0});

  MeshBuilder keys;
  // The key's origin lies in the upper edge of its bow, so the turn swings the shaft outwards and
  // keeps the bow at the ring. It must precede MirrorX, or the two shafts would coincide.
  keys.Add(key).Paint(kDeepGold, Rgb(0xffe04a)).Rotate({0, 0, 30}).MirrorX().At({0, 0.62f, 0}).Glow(kLustre);
  keys.Torus(0.27f, 0.055f, 12, 4).Rotate({90, 0, 0}).At({0, 0.76f, 0}).Paint(Rgb(0xe6eeff)).Glow(kLustre);
  return keys.Build();
}

std::shared_ptr<Mesh> BuildChest() {
  const Vec3 middle(0, kChestSize.y / 2, 0);
  MeshBuilder chest;
  chest.Box(kChestSize).At(middle).Paint(kDarkWood, kWood);
  for (const float y : {0.09f, kChestSize.y - 0.08f}) {
    chest.RoundedBox({kChestSize.x + 0.14f, 0.18f, kChestSize.z + 0.14f}, 0.05f, 0)
        .At({0, y, 0})
        .Paint(kGold);
  }
  chest.Box({0.24f, kChestSize.y, kChestSize.z + 0.08f})
      .At(middle + Vec3(0.66f, 0, 0))
      .Paint(kGold)
      .MirrorX();
  // The heap of gold must fit under the closed lid: it rises 0.42 and reaches 0.6 to the front,
  // where the lid's arch has about 0.595 and 0.7.
  chest.Dome(1, 10)
      .Scale({0.9f, 0.42f, 0.6f})
      .At({0, kChestSize.y, 0})
      .Faceted()
      .Paint(kGold, kPaleGold)
      .Glow(0.6f);

  const Vec3 lock(0, kChestSize.y - 0.22f, -kChestSize.z / 2 - 0.08f);
  chest.RoundedBox({0.48f, 0.54f, 0.16f}, 0.07f, 0).At(lock).Paint(kPaleGold).Glow(0.3f);
  // The lock's plate ends 0.08 in front of its middle, so the keyhole floats 0.005 before it.
  chest.Polygon(Corners(8, 0.11f, -0.085f)).At(lock).Paint(Rgb(0x1c2257));
  return chest.Build();
}

std::shared_ptr<Mesh> BuildChestLid() {
  MeshBuilder lid;
  const auto arch = [&lid](float radius, float width) {
    std::vector<Vec2> outline;
    for (int i = 0; i <= 7; ++i) {
      const float angle = kPi * static_cast<float>(i) / 7;
      outline.emplace_back(radius * std::cos(angle), 0.85f * radius * std::sin(angle));
    }
    // Once turned, the arch spans its radius to either side in z. Moving it forward by half the
    // chest's depth brings its back edge to z = 0, the hinge.
    return lid.Extrude(outline, width).Rotate({0, 90, 0}).At({0, 0, -kChestSize.z / 2});
  };
  const float radius = kChestSize.z / 2;
  arch(radius, kChestSize.x).Paint(kWood, Rgb(0xe08340));
  arch(radius + 0.05f, 0.24f).At({0.66f, -0.01f, 0}).Paint(kGold).MirrorX();
  return lid.Build();
}

}  // namespace

std::shared_ptr<Mesh> CoinMesh() { return SharedMesh("pickup/coin", BuildCoin); }
std::shared_ptr<Mesh> GemMesh() { return SharedMesh("pickup/gem", BuildGem); }
std::shared_ptr<Mesh> KeysMesh() { return SharedMesh("pickup/keys", BuildKeys); }
std::shared_ptr<Mesh> BrickMesh() { return SharedMesh("pickup/brick", BuildBrick); }
std::shared_ptr<Mesh> ChestMesh() { return SharedMesh("pickup/chest", BuildChest); }
std::shared_ptr<Mesh> ChestLidMesh() { return SharedMesh("pickup/chest lid", BuildChestLid); }

}  // namespace toepoke

/*
 * Builds low-polygon models of scenery, turf marks, clouds, balloons and flags from simple solids,
 * coloured mostly from the biome. A model is a chain of parts: a shape is added, then painted and
 * moved into place, and the order of those steps matters because later ones work on the result of
 * earlier ones. PropModel hands most props to a helper and assembles the plainest itself.
 * Variation comes from the caller's random source, so an equal seed gives an equal model, and
 * adding, dropping or reordering a draw changes whatever is drawn after it.
 */
#include "content/world/props.h"

namespace toepoke {
namespace {

const Color kBark = Rgb(0x8f5a34);
const Color kCream = Rgb(0xfff4e0);
const Color kSnow = Rgb(0xf4fbff);
const Color kInk = Rgb(0x2a2f4a);

/// Alternates two colours round the y axis.
auto Gores(int count, Color first, Color second) {
  // The angle round the axis, wrapped to one full turn, picks the gore: with 12 gores a face at 45
  // degrees gives 1.5, so gore 1, which is odd and takes the first colour. The count must be even,
  // or two gores of the second colour meet at angle 0. The captures are copies because the painter
  // outlives this call.
  return [=](Vec3 centre, Vec3) {
    return FloorToInt(Repeat(std::atan2(centre.z, centre.x), 2 * kPi) / (2 * kPi) * count) % 2 ? first
                                                                                               : second;
  };
}

void Tree(MeshBuilder& m, const Biome& biome, RandomSource& random) {
  const Color leaf = Lerp(biome.foliage, Rgb(0xc4e63c), random.Range(0.f, 0.45f));
  m.Lathe({{0.5f, 0}, {0.3f, 2.4f}}, 5).Paint(kBark);
  m.Icosphere(1.9f, 1).At({0, 3.6f, 0}).Paint(Shade(leaf, 0.75f), Shade(leaf, 1.12f));
  m.Icosphere(1.15f, 0).At({1.3f, 2.7f, -0.6f}).Paint(Shade(leaf, 0.8f), Shade(leaf, 1.1f));
}

void Pine(MeshBuilder& m, Color needles, Color tips) {
  m.Rod({0, 0, 0}, {0, 1.2f, 0}, 0.35f, 5).Paint(kBark);
  // Each tier is a skirt below a cone and starts under the tip of the one before, so no trunk
  // shows between them: tier 0 runs from 1 to 3.3, tier 1 starts at 2.4.
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 2 - 0.5f * tier, base = 1 + 1.4f * tier;
    m.Lathe({{radius, base}, {radius * 0.68f, base + 0.75f}}, 7).Paint(needles);
    m.Lathe({{radius * 0.68f, base + 0.75f}, {0, base + 2.3f}}, 7).Paint(tips);
  }
}

void House(MeshBuilder& m, const Biome& biome) {
  m.Extrude({{-1.6f, 0}, {-1.6f, 2.3f}, {0, 3.6f}, {1.6f, 2.3f}, {1.6f, 0}}, 3).Paint(kCream);
  // The tilt follows the gable, which drops 1.3 over a half width of 1.6, or about 39 degrees. The
  // mirrored copy covers the other slope.
  m.Box({2.7f, 0.3f, 3.6f}).Rotate({0, 0, -39}).At({0.98f, 2.95f, 0}).MirrorX().Paint(biome.primary);
  // The front wall of the 3 m deep body is at z = -1.5. The door and the round window stand 3 cm
  // before it, so they don't flicker against it.
  m.Plane({0.9f, 1.5f}).Rotate({-90, 0, 0}).At({0, 0.75f, -1.53f}).Paint(biome.structure);
  m.Disc(0.35f, 0, 8).Rotate({-90, 0, 0}).At({0, 2.4f, -1.53f}).Paint(biome.secondary);
}

void Windmill(MeshBuilder& m, const Biome& biome) {
  m.Lathe({{1.5f, 0}, {0.95f, 4.4f}}, 8).Paint(kCream);
  m.Lathe({{1.3f, 4.3f}, {0, 6}}, 8).Paint(biome.primary);
  // Four sails a quarter turn apart. At z = -1.5 they clear the cap, whose radius is 1.3.
  for (float angle : {25, 115, 205, 295}) {
    m.Polygon({{0, 0, 0}, {-0.1f, 3, 0}, {0.9f, 3, 0}, {0.7f, 0.8f, 0}})
        .Rotate({0, 0, angle})
        .At({0, 4.2f, -1.5f})
        .TwoSided()
        .Paint(biome.secondary);
  }
}

void Cactus(MeshBuilder& m, Color green) {
  m.Lathe({{0.6f, 0}, {0.68f, 4}, {0.45f, 4.6f}, {0, 4.8f}}, 6).Paint(Shade(green, 0.85f), green);
  // An arm gives its reach in x and its elbow height in y. The first leaves the trunk at 1.5,
  // bends at (1.5, 1.7) and ends at height 3, where a slightly wider ball rounds off the tube.
  for (Vec2 arm : {Vec2(1.5f, 1.7f), Vec2(-1.4f, 2.4f)}) {
    const Vec3 elbow(arm, 0);
    m.Tube(
         {{0, arm.y - 0.2f, 0}, elbow - Vec3(arm.x * 0.2f, 0.1f, 0), elbow + kUp * 0.4f, elbow + kUp * 1.3f},
         0.38f, 5)
        .Paint(green);
    m.Icosphere(0.42f, 0).At(elbow + kUp * 1.3f).Paint(green);
  }
}

void Mesa(MeshBuilder& m, const Biome& biome, RandomSource& random) {
  const float top = random.Range(4.5f, 7.f);
  m.Lathe({{2.6f, 0}, {1.8f, top * 0.25f}, {1.6f, top * 0.5f}, {1.4f, top * 0.7f}, {1.7f, top}, {0, top}}, 6)
      .Faceted()
      .PaintFaces([&](Vec3 centre, Vec3 normal) {
        // The rings lie at 0, 0.25, 0.5, 0.7 and 1 of the height, so the centres of the side faces
        // fall in bands 0 to 3 and alternate soil and pale. A face at 0.35 gives 1.4, band 1,
        // pale. Moving a ring can upset the stripes. The flat top is pale by its normal.
        const bool pale = normal.y > 0.9f || FloorToInt(centre.y / top * 4.1f) % 2;
        return pale ? Lerp(biome.pitch.soil, biome.pitch.grass, 0.55f) : biome.pitch.soil;
      });
}

void Palm(MeshBuilder& m, const Biome& biome) {
  const Vec3 crown(0.9f, 5, 0);
  m.Tube({{0, 0, 0}, {0.15f, 2, 0}, {0.5f, 3.8f, 0}, crown}, 0.28f, 5).Paint(kBark);
  for (int leaf = 0; leaf < 7; ++leaf) {
    // Along v the leaf rises to 1/3 at v = 1/3 and droops to -1 at its tip, 2.9 out. The sine
    // narrows it to a point there, since 0.4 + 2.74 is about pi. Seven leaves at 51 degrees nearly
    // close the circle, and each sways at its own phase.
    m.Surface(1, 3,
              [](float u, float v) {
                return Vec3((u - 0.5f) * 1.3f * std::sin(0.4f + v * 2.74f), v * (2 - 3 * v), v * 2.9f);
              })
        .Rotate({0, leaf * 51.f, 0})
        .At(crown)
        .TwoSided()
        .Paint(Shade(biome.foliage, leaf % 2 ? 1.1f : 0.92f))
        .Glow(biome.neon)
        .Sway({0, 0.08f, 0}, leaf);
  }
}

void Snowman(MeshBuilder& m, const Biome& biome) {
  m.Sphere(1.35f, 8).At({0, 1.1f, 0}).Paint(kSnow);
  m.Sphere(0.95f, 8).At({0, 3, 0}).Paint(kSnow);
  m.Lathe({{1.05f, 2.1f}, {0.8f, 2.5f}}, 8).Paint(biome.primary);
  m.Lathe({{0.95f, 3.7f}, {0.55f, 3.8f}, {0.6f, 4.7f}, {0, 4.7f}}, 6).Paint(kInk);
  m.Lathe({{0.18f, 0}, {0, 0.8f}}, 4).Rotate({-90, 0, 0}).At({0, 2.95f, -0.85f}).Paint(Rgb(0xff8a2a));
  m.Disc(0.12f, 0, 5).Rotate({-75, 0, 0}).At({0.32f, 3.28f, -0.88f}).MirrorX().Paint(kInk);
}

void Crystal(MeshBuilder& m, const Biome& biome) {
  const Color color = biome.neon ? biome.secondary : Lerp(biome.pitch.grass, kWhite, 0.15f);
  // A shard holds its scale, its tilt about z and its tilt about x. The foot shifts towards the
  // side it leans to: a tilt of 30 puts it at x = -0.6, so the three fan out.
  for (Vec3 shard : {Vec3(1, 4, 0), Vec3(0.62f, 30, 20), Vec3(0.5f, -34, -10)}) {
    m.Lathe({{0.6f, 0}, {0.95f, 3.6f}, {0, 5.2f}}, 5)
        .Faceted()
        .Paint(Shade(color, 0.7f), Lerp(color, kWhite, 0.6f))
        .Scale(shard.x)
        .Rotate({shard.z, 0, shard.y})
        .At({-shard.y * 0.02f, 0, 0})
        .Glow(0.45f);
  }
}

void Lollipop(MeshBuilder& m, const Biome& biome, RandomSource& random) {
  // The draw below relies on the integer Range leaving out its upper end: index 4 would lie past
  // the four flavours.
  const std::array flavours{biome.primary, Rgb(0xff4d6d), Rgb(0xff9f2e), biome.structure};
  m.Rod({0, 0, 0}, {0, 3.2f, 0}, 0.16f, 5).Paint(kWhite);
  // The gores are painted while the sweet still lies flat round the y axis, and only then is it
  // stood upright. Painted after the turn, they would no longer run out from its middle.
  m.Lathe({{0, -0.4f}, {1.5f, -0.3f}, {1.75f, 0}, {1.5f, 0.3f}, {0, 0.4f}}, 12)
      .PaintFaces(Gores(12, flavours[random.Range(0, 4)], kWhite))
      .Rotate({90, 0, 0})
      .At({0, 4.6f, 0});
}

void CandyCane(MeshBuilder& m) {
  std::vector<Vec3> path;
  for (int i = 0; i < 6; ++i) path.emplace_back(0, 0.8f * i, 0);
  // The hook is an arc of radius 1 about (1, 4), and i * 0.6 takes it to 3.6 radians, a little
  // past a half circle. It starts at 1 because 0 would repeat the last point of the stem, (0, 4).
  for (int i = 1; i <= 6; ++i) path.emplace_back(1 - std::cos(i * 0.6f), 4 + std::sin(i * 0.6f), 0);
  int triangle = 0;
  // Five sides make ten triangles a segment, so the count changes colour once a segment, red
  // first. The 10 must change with the number of sides.
  m.Tube(path, 0.38f, 5).PaintFaces([&](Vec3, Vec3) { return triangle++ / 10 % 2 ? kWhite : Rgb(0xff3d5a); });
}

void Cupcake(MeshBuilder& m, const Biome& biome) {
  m.Lathe({{1.2f, 0}, {1.7f, 1.6f}}, 10).PaintFaces(Gores(10, biome.structure, Shade(biome.structure, 1.2f)));
  m.Lathe({{1.7f, 1.5f}, {1.95f, 2}, {1.3f, 2.5f}, {1.3f, 2.9f}, {0.6f, 3.4f}, {0, 3.6f}}, 8).Paint(kCream);
  m.Icosphere(0.5f, 0).At({0, 3.95f, 0}).Paint(Rgb(0xff2e4d));
}

void Tower(MeshBuilder& m, const Biome& biome, RandomSource& random) {
  const int floors = random.Range(4, 8);
  const float height = floors * 1.2f + 0.6f;
  const Color trim = random.value() < 0.5f ? biome.primary : biome.secondary;
  m.Box({2.8f, height, 2.8f}).At({0, height / 2, 0}).Paint(biome.structure, Shade(biome.structure, 1.5f));
  // Four sides turned by 45 degrees make a square band. A corner radius of 2.05 puts its sides at
  // 1.45, just outside the walls at 1.4.
  m.Lathe({{2.05f, height - 0.25f}, {2.05f, height + 0.05f}}, 4).Rotate({0, 45, 0}).Paint(trim).Glow();
  // There are four windows a floor: bit 0 picks left or right, bit 1 the wall, and the index over
  // 4 the floor. Window 7 sits at x = 0.6, height 2.1, on a side wall. About three in ten are left
  // out.
  for (int window = 0; window < floors * 4; ++window) {
    if (random.value() < 0.3f) continue;
    const Vec3 place(window % 2 ? 0.6f : -0.6f, 0.9f + window / 4 * 1.2f, -1.43f);
    auto pane = m.Plane({0.7f, 0.6f});
    pane.Rotate({-90, 0, 0}).At(place).Paint(Rgb(0xffe58a)).Glow();
    // This turn comes after the pane is in place, so it swings it about the tower's axis onto a
    // side wall. The mirror then puts a second on the opposite wall.
    if (window & 2) pane.Rotate({0, 90, 0}).MirrorX();
  }
}

void Trophy(MeshBuilder& m, const Biome& biome) {
  m.Box({2.2f, 0.8f, 2.2f}).At({0, 0.4f, 0}).Paint(biome.structure);
  // The profile climbs to the rim at 5 and ends on the axis at 4.4, which leaves the cup hollow.
  m.Lathe({{0.9f, 0.8f}, {0.25f, 1.5f}, {0.3f, 2.2f}, {1.3f, 3.2f}, {1.55f, 5}, {1.55f, 5}, {0, 4.4f}}, 8)
      .Paint(biome.primary);
  m.Tube({{1.4f, 4.6f, 0}, {2.4f, 4.5f, 0}, {2.2f, 3.5f, 0}, {1.1f, 3, 0}}, 0.17f, 4)
      .MirrorX()
      .Paint(biome.primary);
}

}  // namespace

// Turns a prop into its mesh parts. A value without a case would give an empty builder, so a new
// prop needs a case here.
MeshBuilder PropModel(Prop prop, const Biome& biome, RandomSource& random) {
  MeshBuilder m;
  switch (prop) {
    case Prop::Tree: Tree(m, biome, random); break;
    case Prop::Pine: Pine(m, Shade(biome.foliage, 0.7f), Shade(biome.foliage, 0.85f)); break;
    case Prop::SnowyPine: Pine(m, biome.foliage, kSnow); break;
    case Prop::House: House(m, biome); break;
    case Prop::Windmill: Windmill(m, biome); break;
    case Prop::Cactus: Cactus(m, biome.foliage); break;
    case Prop::Mesa: Mesa(m, biome, random); break;
    case Prop::Palm: Palm(m, biome); break;
    case Prop::Snowman: Snowman(m, biome); break;
    case Prop::Crystal: Crystal(m, biome); break;
    case Prop::Lollipop: Lollipop(m, biome, random); break;
    case Prop::CandyCane: CandyCane(m); break;
    case Prop::Cupcake: Cupcake(m, biome); break;
    case Prop::Tower: Tower(m, biome, random); break;
    case Prop::Trophy: Trophy(m, biome); break;
    case Prop::Bush:
      m.Dome(1.3f, 7).Paint(Shade(biome.foliage, 0.8f), Shade(biome.foliage, 1.15f));
      m.Dome(0.9f, 7).At({1.3f, 0, -0.4f}).Paint(Shade(biome.foliage, 0.8f), Shade(biome.foliage, 1.15f));
      break;
    case Prop::Pyramid:
      m.Lathe({{3.4f, 0}, {0.9f, 3}}, 4).Faceted().Paint(Rgb(0xffd98a));
      m.Lathe({{0.9f, 3}, {0, 4.1f}}, 4).Faceted().Paint(biome.primary);
      break;
    case Prop::Igloo:
      // Takes one draw a face, so the number of faces decides where the random source stands
      // afterwards.
      m.Dome(2.1f, 10).PaintFaces(
          [&](Vec3, Vec3) { return Shade(Rgb(0xd6ecff), random.Range(0.94f, 1.06f)); });
      // The tunnel's axis is near the ground, so it shows as an arch. The dark disc sits 0.1
      // inside its outer end and reads as the opening.
      m.Rod({0, 0.2f, -1.2f}, {0, 0.2f, -2.6f}, 1, 8).Paint(Rgb(0xd6ecff));
      m.Disc(1, 0, 8).Rotate({-90, 0, 0}).At({0, 0.2f, -2.5f}).Paint(biome.structure);
      break;
    case Prop::Doughnut:
      // The icing is the ring's own upper half, so it must be painted before the ring is tilted
      // and lifted.
      m.Torus(1.4f, 0.8f, 10, 6)
          .PaintFaces([&](Vec3 centre, Vec3) { return centre.y > 0 ? biome.primary : biome.pitch.rock; })
          .Rotate({-70, 0, 0})
          .At({0, 1.9f, 0});
      break;
  }
  return m;
}

MeshBuilder IslandModel(float radius, const Biome& biome, RandomSource& random) {
  const float seed = random.Range(0.f, 50.f);
  // Scales x and z by noise, from 0.8 at a noise of 0 to 1.2 at 1, and leaves y alone, so the top
  // stays level. Equal points move equally, which keeps the top and the underside joined: both
  // have ten sides and share the ring at radius * 1.02, -0.8.
  const auto roughen = [&](Vec3 p) {
    const float swell =
        0.8f + 0.4f * PerlinNoise(seed + p.x / radius * 1.6f, p.z / radius * 1.6f + p.y * 0.25f);
    return p * Vec3(swell, 1, swell);
  };
  const Color land = biome.pitch.land.value_or(biome.pitch.grass);
  MeshBuilder m;
  m.Lathe({{radius * 1.02f, -0.8f}, {radius * 1.04f, -0.3f}, {radius * 0.94f, 0}, {0, 0}}, 10)
      .Warp(roughen)
      .Paint(biome.pitch.rim, land);
  m.Lathe({{0, -radius * 1.35f},
           {radius * 0.5f, -radius * 0.85f},
           {radius * 0.88f, -radius * 0.4f},
           {radius * 1.02f, -0.8f}},
          10)
      .Warp(roughen)
      .Faceted()
      .PaintFaces([&](Vec3 centre, Vec3) {
        return Shade(centre.y > -radius * 0.4f ? biome.pitch.soil : biome.pitch.rock,
                     random.Range(0.9f, 1.1f));
      });
  return m;
}

MeshBuilder SpeckModel(const Biome& biome, RandomSource& random) {
  const float size = random.Range(0.26f, 0.42f);
  const Color pale = Lerp(biome.pitch.grass, biome.trail, 0.42f);
  // Drawn before the shape is chosen, so a Glint takes this draw too though it uses only the pale
  // colour.
  const Color color = random.value() < 0.45f ? pale : Shade(biome.pitch.stripe, 0.9f);
  MeshBuilder m;
  switch (biome.pitch.specks) {
    case Speck::Sprig:
      for (float angle : {-34, 0, 36}) {
        m.Polygon({{-0.05f, 0, 0}, {0, 0, angle == 0 ? size * 1.3f : size}, {0.05f, 0, 0}})
            .Rotate({0, angle, 0})
            .At({angle * 0.002f, 0, 0})
            .Paint(color);
      }
      break;
    case Speck::Pebble:
      m.Disc(size * 0.36f, 0, 6).Scale({1.3f, 1, 1}).Rotate({0, random.Range(-30.f, 30.f), 0}).Paint(color);
      break;
    case Speck::Glint:
      // The quad is turned by 45 degrees first and stretched after, which makes a thin lozenge. A
      // wide one and a long one cross as a four-pointed star.
      for (Vec3 stretch : {Vec3(0.7f, 1, 0.2f), Vec3(0.16f, 1, 0.9f)}) {
        m.Plane(Vec2(size)).Rotate({0, 45, 0}).Scale(stretch).Paint(pale);
      }
      break;
    case Speck::Sprinkle: {
      const std::array flavours{kWhite, biome.secondary, biome.structure, biome.primary};
      m.Plane({0.1f, size})
          .Rotate({0, random.Range(0.f, 180.f), 0})
          .Paint(Lerp(biome.pitch.grass, flavours[random.Range(0, 4)], 0.7f));
      break;
    }
  }
  return m;
}

MeshBuilder CloudModel(const Biome& biome, RandomSource& random) {
  const Color shadow = Lerp(biome.sky.cloud, biome.sky.nadir, 0.4f);
  MeshBuilder m;
  // A puff holds x, radius and z, not a position.
  for (Vec3 puff :
       {Vec3(-0.6f, 3.4f, 0), Vec3(3.1f, 2.5f, -0.6f), Vec3(-4.2f, 2.1f, -0.4f), Vec3(5.6f, 1.5f, 0)}) {
    const float radius = puff.y * random.Range(0.85f, 1.15f);
    // The profile starts at -0.42 of the radius, and the lift by the same amount sets every puff
    // flat on y = 0. The paint then goes by height above that common base, so the shadow matches
    // from puff to puff.
    m.Lathe({{0.62f, -0.42f}, {1, 0}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}}, puff.y > 2.2f ? 10 : 8)
        .Scale(radius)
        .At({puff.x, radius * 0.42f, puff.z})
        .Paint([&](Vec3 p) { return Lerp(shadow, biome.sky.cloud, p.y / 2.6f); })
        .Glow(0.75f);
  }
  return m;
}

MeshBuilder BalloonModel(Color first, Color second) {
  MeshBuilder m;
  m.Lathe({{0.6f, 1.6f}, {2.1f, 3.6f}, {2.6f, 5.1f}, {2.25f, 6.5f}, {1.3f, 7.4f}, {0, 7.7f}}, 12)
      .PaintFaces(Gores(12, first, second));
  m.Box({1, 0.8f, 1}).At({0, 0.4f, 0}).Paint(kBark);
  m.Rod({0.4f, 0.8f, 0}, {0.6f, 1.7f, 0}, 0.06f, 3).MirrorX().Paint(kCream);
  return m;
}

MeshBuilder FlagModel(float height, float length, Color color, float phase) {
  MeshBuilder m;
  m.Rod({0, 0, 0}, {0, height, 0}, 0.03f + height * 0.02f, 5).Paint(kWhite);
  // A triangle whose upper corner meets the top of the pole: at a height of 2.5 and a length of
  // 1.2 the hoist runs from about 1.64 to 2.5, and the tip lies halfway between.
  m.Surface(3, 1,
            [&](float u, float v) {
              return Vec3(u * length, height - length * 0.36f + (v - 0.5f) * length * 0.72f * (1 - u), 0);
            })
      .Paint(color)
      .TwoSided()
      .Glow(0.4f)
      .Edit([&](Vertex& vertex) {
        // The sway grows with the distance from the pole and is 0 at it, so the cloth stays
        // attached. The phase falls by 4 radians towards the tip, which makes the wave travel
        // outwards. The length must not be 0.
        const float along = vertex.position.x / length;
        vertex.sway = Vec4(Vec3(0, 0.07f, 0.2f) * vertex.position.x, phase - along * 4);
      });
  return m;
}

}  // namespace toepoke

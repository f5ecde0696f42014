/*
 * Models a curved stand with its fans, awning and floodlights, and puts them together as one scene
 * object. Shapes are drawn as a cross-section of (depth, height) points which OnArc bends round a
 * circle, so terraces, awning, masts and seats agree on one curve. Grandstand hands the structure
 * and the crowd to two BiomeMesh components, whose builders take their colours from a biome. While
 * the game runs, Crowd drives the sway of the crowd's material from the state of the match. The
 * random sources have fixed seeds, so one biome gives the same stand at each build.
 */
#include "content/world/grandstand.h"

#include "content/world/props.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "gameplay/effects/effects.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {
namespace {

constexpr float kRadius = 30;
constexpr float kHalfAngle = 23.5f;
constexpr int kBays = 9;
constexpr int kRows = 4;
constexpr float kRowDepth = 1.7f;
constexpr float kRowRise = 1.15f;
constexpr float kBoardHeight = 1.3f;
constexpr float kFirstRow = 0.5f;
// The depth of the last riser, 0.5 + 4 * 1.7 = 7.3. kTop likewise comes to 1.3 + 4 * 1.15 + 0.9 =
// 6.8, so both follow a change in the number of rows.
constexpr float kBack = kFirstRow + kRows * kRowDepth;
constexpr float kTop = kBoardHeight + kRows * kRowRise + 0.9f;
constexpr float kMastHeight = 11.5f;

/// `across` runs from 0 at the left end to 1 at the right; `section` is (distance behind the front, height).
Vec3 OnArc(float across, Vec2 section) {
  // Taking kRadius off again below puts the middle of the front edge at the origin. At the right
  // end the angle is 23.5 degrees and the point about (12, 0, -2.5), so the ends come forward.
  const float angle = (2 * across - 1) * kHalfAngle * kDegToRad, radius = kRadius + section.x;
  return {std::sin(angle) * radius, section.y, std::cos(angle) * radius - kRadius};
}

// The yaw that makes a part modelled facing -z look at the centre of the arc from its place on it.
Vec3 FacingAt(float across) { return {0, (2 * across - 1) * kHalfAngle, 0}; }

/// The face between two points of the cross-section, swept from end to end.
MeshBuilder::Part Sweep(MeshBuilder& m, Vec2 from, Vec2 to, int bays = kBays) {
  // The order of the two points decides which side the face shows: the front is swept upwards, the
  // rear wall downwards.
  return m.Surface(bays, 1, [=](float u, float v) { return OnArc(u, Lerp(from, to, v)); });
}

/// Colours a sweep bay by bay.
auto Bays(std::vector<Color> colors) {
  // Relies on the faces coming in order, two triangles to a bay: 0 and 1 take the first colour, 2
  // and 3 the second. The count lives in the returned lambda, so a sweep that should start at the
  // first colour needs a call of its own.
  return [colors, triangle = 0](Vec3, Vec3) mutable { return colors[triangle++ / 2 % colors.size()]; };
}

void AddTerraces(MeshBuilder& m, const Biome& biome) {
  const float neon = biome.neon;
  Sweep(m, {0, 0}, {0, kBoardHeight})
      .PaintFaces(Bays({biome.primary, biome.secondary}))
      .Glow(0.3f + 0.7f * neon);
  for (int bay = 0; bay < kBays; ++bay) {
    std::vector<Vec3> star;
    // Ten corners 36 degrees apart, by turns 0.5 and 0.24 from the middle, make a star of five
    // points.
    for (int i = 0; i < 10; ++i) star.push_back(Euler(0, 0, -36.f * i) * kUp * (i % 2 ? 0.24f : 0.5f));
    const float across = (bay + 0.5f) / kBays;
    // The star takes the other of the board's two colours: bay 0 is primary, so its star is
    // secondary. It hangs 0.12 ahead of the board, since in the same plane the two would flicker.
    m.Polygon(star)
        .Rotate(FacingAt(across))
        .At(OnArc(across, {-0.12f, kBoardHeight / 2}))
        .Paint(bay % 2 ? biome.primary : biome.secondary)
        .Glow(0.3f + 0.7f * neon);
  }
  Sweep(m, {0, kBoardHeight}, {kFirstRow, kBoardHeight}).Paint(kWhite);

  std::vector<Vec2> section{{0, 0}, {0, kBoardHeight}};
  for (int row = 0; row < kRows; ++row) {
    const Vec2 front(kFirstRow + row * kRowDepth, kBoardHeight + row * kRowRise),
        back = front + Vec2(kRowDepth, 0);
    // The riser behind the last row goes on up to kTop, from 4.75 to 6.8, where the others rise by
    // 1.15.
    const Vec2 above(back.x, row + 1 < kRows ? back.y + kRowRise : kTop);
    Sweep(m, front, back).Paint(Shade(biome.structure, 1.1f));
    Sweep(m, back, above).Paint(Shade(biome.structure, 0.75f), biome.structure);
  }
  for (float across : {0.f, 1.f}) {
    // The profile has its depth along x, and the first turn of -90 degrees lays that along z. It
    // starts 0.2 ahead of the front and ends 0.5 behind kBack, which covers the open ends of the
    // sweeps.
    m.Extrude({{-0.2f, 0},
               {-0.2f, kBoardHeight + 0.6f},
               {kBack - 1, kTop},
               {kBack + 0.5f, kTop},
               {kBack + 0.5f, 0}},
              0.6f)
        .Rotate({0, -90, 0})
        .Rotate(FacingAt(across))
        .At(OnArc(across, {0, 0}))
        .Paint(Lerp(biome.structure, kWhite, 0.8f));
  }
  Sweep(m, {kBack + 0.4f, kTop}, {kBack + 0.4f, 0}).Paint(biome.structure);
}

/// A striped awning with a scalloped edge, and flags along its ridge.
void AddAwning(MeshBuilder& m, const Biome& biome) {
  constexpr int kStripes = 2 * kBays;
  const Vec2 eave(kBack - 1.6f, kTop + 0.5f), ridge(kBack + 0.5f, kTop + 1.4f);
  const Color pale = biome.neon ? biome.structure : kWhite;
  Sweep(m, {kBack, kTop}, ridge).Paint(Shade(biome.structure, 0.7f));
  Sweep(m, eave, ridge, kStripes).PaintFaces(Bays({biome.primary, pale})).Glow(0.3f);
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const float across = (stripe + 0.5f) / kStripes;
    // Half a disc that hangs from the eave, as wide as its stripe: the radius is half the distance
    // between two stripe edges, about 0.81. Its colours must alternate in step with the Bays call
    // above.
    m.Disc(Distance(OnArc(0, eave), OnArc(1.f / kStripes, eave)) / 2, 0, 4, 90, 270)
        .Scale({1, 1, 0.7f})
        .Rotate({-90, 0, 0})
        .Rotate(FacingAt(across))
        .At(OnArc(across, eave))
        .Paint(stripe % 2 ? pale : biome.primary)
        .Glow(0.3f);
  }
  for (int flag = 0; flag < 5; ++flag) {
    m.Add(FlagModel(2.6f, 2, flag % 2 ? biome.primary : biome.secondary, flag))
        .At(OnArc(0.1f + flag * 0.2f, ridge));
  }
}

// With -1 or 1 for `side`, `across` becomes -0.06 or 1.06, just beyond the ends of the stand.
Vec3 MastFoot(float side) { return OnArc(0.5f + side * 0.56f, {2.5f, 0}); }

void AddFloodlight(MeshBuilder& m, const Biome& biome, float side) {
  MeshBuilder head;
  head.RoundedBox({3.8f, 2.6f, 0.6f}, 0.2f, 0).Paint(biome.structure);
  for (int lamp = 0; lamp < 6; ++lamp) {
    // Two rows of three: lamp % 3 is the column and the whole-number lamp / 3 the row, so lamp 4
    // sits at (0, 0.57). At -0.33 the discs lie just clear of the box's front at -0.3.
    head.Disc(0.48f, 0, 8)
        .Rotate({-90, 0, 0})
        .At({(lamp % 3 - 1) * 1.15f, lamp / 3 * 1.15f - 0.58f, -0.33f})
        .Paint(Rgb(0xfffbd6))
        .Glow();
  }
  m.Lathe({{0.4f, 0}, {0.22f, kMastHeight}}, 6).At(MastFoot(side)).Paint(Rgb(0xe6ebf5));
  // Tips the lamps down by 14 degrees and turns them 22 degrees in towards the middle.
  m.Add(head).Rotate({-14, side * 22, 0}).At(MastFoot(side) + Vec3(0, kMastHeight, -0.4f));
}

void AddRock(MeshBuilder& m, const Biome& biome) {
  RandomSource random(7);
  // The warp bends the rock forward in a parabola that roughly follows the arc: at x = 12 it moves
  // a point by 144 / 72 = 2, where the front edge has come forward by 2.5.
  m.Add(IslandModel(10, biome, random)).Scale({1.85f, 0.9f, 0.72f}).At({0, 0, 3.8f}).Warp([](Vec3 p) {
    return p - kForward * (p.x * p.x / (2.4f * kRadius));
  });
}

std::shared_ptr<Mesh> StandMesh(const Biome& biome) {
  MeshBuilder m;
  AddTerraces(m, biome);
  AddAwning(m, biome);
  for (float side : {-1, 1}) AddFloodlight(m, biome, side);
  AddRock(m, biome);
  return m.Build();
}

/// The crowd is only ever seen from the front, so a fan is a flat cut-out, shaded as if it were round.
MeshBuilder FanModel(Color shirt, RandomSource& random) {
  const std::array skins{Rgb(0xffd2a8), Rgb(0xf2b98d), Rgb(0xc98a5c), Rgb(0x8f5a3a)};
  const std::array hair{Rgb(0x3a2418), Rgb(0x1f1a24), Rgb(0xe8b23a), Rgb(0xb5502a), shirt};
  const Color skin = skins[random.Range(0, 4)];
  // Corners `from` to `to` of an octagon round (0, 1.3). Hair is corners -2 to 1 and the face 1 to
  // 6, which meet along one line, as corner 6 is corner -2 again. The head's lowest edge, near
  // 0.91, overlaps the shirt's top at 0.98, so it is set 0.04 in front.
  const auto head = [](int from, int to, float z) {
    std::vector<Vec3> corners;
    for (int i = from; i <= to; ++i)
      corners.push_back(Euler(0, 0, -45.f * i - 22.5f) * kUp * 0.42f + Vec3(0, 1.3f, z));
    return corners;
  };
  MeshBuilder fan;
  fan.Polygon({{-0.5f, -0.4f, 0},
               {-0.5f, 0.72f, 0},
               {-0.28f, 0.98f, 0},
               {0.28f, 0.98f, 0},
               {0.5f, 0.72f, 0},
               {0.5f, -0.4f, 0}})
      .Paint(Shade(shirt, 0.7f), shirt);
  fan.Polygon(head(1, 6, -0.04f)).Paint(Shade(skin, 0.9f), skin);
  fan.Polygon(head(-2, 1, -0.04f)).Paint(hair[random.Range(0, 5)]);
  if (random.value() < 0.4f) {
    fan.Polygon({{0.3f, 0.85f, 0}, {0.62f, 1.66f, 0}, {0.82f, 1.56f, 0}, {0.5f, 0.6f, 0}})
        .Paint(shirt, skin)
        .MirrorX();
  }
  return fan;
}

std::shared_ptr<Mesh> CrowdMesh(const Biome& biome) {
  const std::array shirts{biome.primary, biome.secondary, biome.primary, kWhite,
                          Rgb(0xff9f2e), Rgb(0x4fd1ff),   Rgb(0x7ee05a)};
  RandomSource random(3);
  MeshBuilder crowd;
  for (int row = 0; row < kRows; ++row) {
    const int seats = 19 + row;
    for (int seat = 0; seat < seats; ++seat) {
      // The jitter of 0.12 of a seat either way leaves neighbours at least 0.76 of a seat apart,
      // so fans never change places.
      const float across = Lerp(0.012f, 0.988f, (seat + 0.5f + random.Range(-0.12f, 0.12f)) / seats);
      const Vec2 place(kFirstRow + (row + random.Range(0.4f, 0.6f)) * kRowDepth,
                       kBoardHeight + row * kRowRise);
      MeshBuilder::Part fan = crowd.Add(FanModel(shirts[random.Range(0, 7)], random));
      fan.Scale(random.Range(0.92f, 1.12f)).Rotate({12, 0, random.Range(-5.f, 5.f)});
      // One draw a statement: the order of a call's arguments differs between compilers.
      const float phase = random.Range(0.f, 2 * kPi);
      const float reach = random.Range(0.05f, 0.12f);
      // Turned by 0.6 of the arc's angle, a fan at the very end would look in by 14 degrees
      // instead of 23.5.
      fan.Rotate(FacingAt(across) * 0.6f).At(OnArc(across, place)).Sway({0, reach, 0}, phase).Glow(0.7f);
    }
  }
  // Washed with the stand's own colour, so that the goal and the players stand out against them.
  MeshBuilder washed;
  washed.Add(crowd).Edit([&](Vertex& vertex) { vertex.color = Lerp(vertex.color, biome.structure, 0.2f); });
  return washed.Build();
}

/// Has the fans jump while the level stands won.
class Crowd : public Component {
 public:
  // Has to run before the first Update, which reads _contexts unchecked.
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void Update() override {
    const bool won = IsLevelWon(_contexts->meta);
    // A reference into the material, so the next line changes the sway itself. Going from 1 to 4.5
    // at 14 a second takes a quarter of a second, and so does settling again.
    float& leap = GetComponent<BiomeMesh>()->sharedMaterial->swayScale;
    leap = MoveTowards(leap, won ? 4.5f : 1, 14 * Time::deltaTime());
  }

  Contexts* _contexts = nullptr;
};

/// The fans' cameras, block by block.
void AddFlashes(GameObject& stand) {
  GameObject& flashes = stand.AddChild("Flashes", {0, 4.5f, -1.5f});
  flashes.AddComponent<FlashesBehaviour>();
  // The blocks stand 4.5 apart, the same as the width given to the box below; change the two
  // together.
  for (float x : {-9.f, -4.5f, 0.f, 4.5f, 9.f}) {
    flashes.AddChild("Flash", kRight * x)
        .AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.2f,
                                                       .bursts = {{0, 2}, {0.1f, 2}},
                                                       .shape = EmitShape::Box,
                                                       .box = {4.5f, 4.5f, 0},
                                                       .lifetime = 0.3f,
                                                       .speed = 0,
                                                       .size = {2.2f, 3.6f},
                                                       .sizeOverLife = {{0, 0.3f}, {0.3f, 1}, {1, 0}},
                                                       .look = SpriteShape::Sparkle});
  }
}

}  // namespace

Template Grandstand() {
  return {"Grandstand", [](GameObject& object) {
            const Material distant{.gloss = 0, .rim = 0, .swaySpeed = 5, .receiveShadows = false};
            object.AddComponent<BiomeMesh>("stand", StandMesh, MakeMaterial(distant)).castShadows = false;

            GameObject& crowd = object.AddChild("Crowd");
            auto& fans = crowd.AddComponent<BiomeMesh>("crowd", CrowdMesh, MakeMaterial(distant));
            fans.castShadows = false;
            fans.sharedMaterial->swaySpeed = 9;
            AddFlashes(object);
            // Crowd looks for a BiomeMesh on its own object, so it belongs here and not on the
            // stand.
            crowd.AddComponent<Crowd>();

            for (float side : {-1, 1}) {
              // Set 2.5 ahead of the mast, well in front of the lamp head at 0.4, so that the head
              // does not cut into the glow.
              auto& glare = object.AddChild("Glare", MastFoot(side) + Vec3(0, kMastHeight, -2.5f))
                                .AddComponent<SpriteRenderer>();
              glare.sprite = BuiltinSprite(SpriteShape::Glow);
              glare.color = Rgb(0xfffbe0, 0.75f);
              glare.size = Vec2(11);
              glare.billboard = true;
            }
          }};
}

}  // namespace toepoke

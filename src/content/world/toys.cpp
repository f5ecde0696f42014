/*
 * Builds the crate, barrel, brick wall, trampoline and fan by filling a GameObject that the caller
 * supplies with components, colliders and child objects. The first three share one recipe for
 * their obstacle body, while the trampoline and the fan act on the ball through trigger volumes on
 * the pickups layer, kept apart from the parts that are seen. Meshes whose colours depend on the
 * biome are made by functions that take it, and the others are shared by name. The limits on
 * bricks and angle are checked before any component is added.
 */
#include "content/world/toys.h"

#include "content/sound/game_sounds.h"
#include "content/world/biomes.h"
#include "content/world/level_settings.h"
#include "content/world/obstacles.h"
#include "content/world/reactions.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/input/interactive_elements_config.h"
#include "gameplay/obstacles/breakable.h"
#include "gameplay/obstacles/hazards.h"
#include "gameplay/obstacles/obstacle_systems.h"
#include "gameplay/obstacles/trampoline.h"
#include "gameplay/physics/contact_reporters.h"
#include "gameplay/physics/entity_processors.h"
#include "gameplay/physics/holes.h"
#include "model/layers.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

const Color kNavy = Rgb(0x24305e);
const Color kSteel = Rgb(0xc9d4e8);
const Color kYellow = Rgb(0xffd23f);

/// Levels that begin without the menu never get the settings, so the body has them from the start.
Rigidbody& AddObstacleBody(GameObject& object) {
  // Weight and the two flags come from the obstacles config. The body is returned by reference so
  // that a caller can chain its own values after these, as the brick wall does to become kinematic
  // whatever the config says.
  const auto config = LoadConfig<Ostrid::ObstaclesConfig>("obstacles");
  object.layer(Layers::kObstacles);
  MakeActor(object);
  object.AddComponent<AddRigidBodyComponent>();
  object.AddComponent<AddObstacleComponent>();
  AddSound<SoundOnImpact>(object, Sfx::Crash, 0.15f);
  return object.AddComponent<Rigidbody>()
      .mass(config->weight)
      .useGravity(config->useGravity)
      .isKinematic(config->isKinematic);
}

void MakeLoose(GameObject& object) {
  AddObstacleBody(object).drag(0.3f).angularDrag(0.8f);
  object.AddComponent<RestoreBehaviour>();
  object.AddComponent<FallInHoleController>();
}

// Modelled round its own centre, so that the quarter turns map each side onto the next, and lifted
// by half a side at the end to stand on the origin. For a side of 1.5, edge is 0.63, which puts
// the outer faces of the battens at 0.75.
std::shared_ptr<Mesh> CrateMesh(float side) {
  constexpr float kBatten = 0.24f;
  const Color plank = Rgb(0xd9913f), batten = Rgb(0xf7c56e);
  const float edge = (side - kBatten) / 2;
  MeshBuilder crate, shadow;
  crate.Box(Vec3(side - 0.14f)).Paint(Shade(plank, 0.85f), plank);
  for (float yaw : {0, 90, 180, 270}) {
    crate.Box({kBatten, side - 2 * kBatten, kBatten}).At({edge, 0, edge}).Rotate({0, yaw, 0}).Paint(batten);
    for (float y : {-edge, edge}) {
      // Each rail is one batten short and shifted by half a batten, so the four of them chase each
      // other round the crate. With a side of 1.5 a rail runs from -0.51 to 0.75 and the next one
      // begins where it ends, with no overlapping faces at the corners.
      crate.Box({side - kBatten, kBatten, kBatten})
          .At({kBatten / 2, y, edge})
          .Rotate({0, yaw, 0})
          .Paint(batten);
    }
    // The brace is tilted before it is moved out to the face, and only then turned to its side.
    // Its front lies at side / 2 - 0.02, just behind the battens, so the two never share a plane
    // and flicker.
    crate.Box({side * 1.1f, kBatten * 0.9f, 0.1f})
        .Rotate({0, 0, 45})
        .At({0, 0, side / 2 - 0.07f})
        .Rotate({0, yaw, 0})
        .Paint(Shade(batten, 0.94f));
  }
  // A single plain box stands in for all the battens when shadows are drawn. It is slightly
  // smaller than the planks and is raised by the same half side as the visible mesh, so the two
  // must be moved together.
  shadow.Box(Vec3(side - 0.16f)).At(kUp * (side / 2));
  MeshBuilder standing;
  standing.Add(crate).At(kUp * (side / 2));
  std::shared_ptr<Mesh> mesh = standing.Build();
  mesh->shadowProxy = shadow.Build();
  return mesh;
}

std::shared_ptr<Mesh> TrampolineFrame(const Biome& biome) {
  MeshBuilder frame;
  frame.Torus(1.85f, 0.3f, 20, 6)
      .Scale({1, 0.7f, 1})
      .At({0, 0.26f, 0})
      .PaintFaces([&](Vec3 centre, Vec3) {
        // Cuts the ring into ten stripes of 36 degrees. An angle of 40 gives 1 and is white, and
        // -20 gives -1, whose remainder is -1 and so also counts as white. Ten is even, so the
        // colours still alternate where the angle jumps from 180 to -180.
        return FloorToInt(std::atan2(centre.x, centre.z) * kRadToDeg / 36) % 2 ? kWhite : biome.primary;
      })
      .Glow(biome.neon ? 0.6f : 0.1f);
  for (int leg = 0; leg < 5; ++leg) {
    frame.Cone(0.3f, 0.18f, 0.24f, 6).At({0, 0.12f, 2.02f}).Rotate({0, 72.f * leg, 0}).Paint(kNavy);
  }
  return frame.Build();
}

/// A flat cone, so that scaling its height pulls its middle up and down.
std::shared_ptr<Mesh> TrampolineMat() {
  // Lowers a point by 0.07 at the centre and by nothing at the rim of 1.65, in a straight line
  // between: at half the radius it drops 0.035. All three rings use it with the same rim, so their
  // edges meet.
  const auto sag = [](Vec3 p) { return WithY(p, p.y - 0.07f * (1 - Length(WithY(p, 0)) / 1.65f)); };
  MeshBuilder mat;
  mat.Disc(1.65f, 1.3f, 20).Warp(sag).Paint(kNavy);
  mat.Disc(1.3f, 1.15f, 20).Warp(sag).Paint(Rgb(0x6fd8ff)).Glow(0.5f);
  mat.Disc(1.15f, 0, 20).Warp(sag).Paint(Rgb(0x2f5fd8));
  // An arrow towards +z, the way the ball is thrown. It stays flat at -0.015, while the mat
  // beneath its tip at radius 0.9 has already sunk to about -0.032, so the arrow does not dip into
  // the mat.
  mat.Polygon({{0, 0, 0.9f},
               {0.7f, 0, 0.1f},
               {0.28f, 0, 0.1f},
               {0.28f, 0, -0.75f},
               {-0.28f, 0, -0.75f},
               {-0.28f, 0, 0.1f},
               {-0.7f, 0, 0.1f}})
      .At({0, -0.015f, 0})
      .Paint(kYellow)
      .Glow(0.6f);
  return mat.Build();
}

constexpr float kFanRadius = 1.7f;

/// Blows along y.
std::shared_ptr<Mesh> PropellerMesh() {
  MeshBuilder fan;
  for (int blade = 0; blade < 4; ++blade) {
    // The order matters: the blade is flattened, pitched 8 degrees about its own length, moved
    // outwards and then turned to its place round the hub. Its tip reaches 0.85 + 0.68 = 1.53,
    // inside the fan radius of 1.7.
    fan.Sphere(1, 8)
        .Scale({0.42f, 0.04f, 0.68f})
        .Rotate({0, 0, 8})
        .At({0, 0, 0.85f})
        .Rotate({0, 90.f * blade, 0})
        .Paint(Rgb(0x6fe3ff))
        .Glow(0.4f);
  }
  fan.Sphere(0.36f, 8).Scale({1, 0.45f, 1}).Paint(kYellow);
  return fan.Build();
}

/// The ring and the wires in front of a propeller that blows along y.
MeshBuilder Grille(const Biome& biome) {
  MeshBuilder grille;
  // The backing disc lies at 0.03 and the wires at 0.22. Whoever places the propeller has to keep
  // the blades between them, as the 0.12 of the floor fan does.
  grille.Disc(kFanRadius, 0, 20).At({0, 0.03f, 0}).Paint(kNavy);
  grille.Torus(kFanRadius + 0.08f, 0.18f, 20, 5)
      .At({0, 0.1f, 0})
      .Paint(biome.primary)
      .Glow(biome.neon ? 0.7f : 0);
  grille.Torus(kFanRadius * 0.6f, 0.035f, 14, 3).At({0, 0.22f, 0}).Paint(kWhite);
  for (float yaw : {30, 90, 150}) {
    grille.Rod({-kFanRadius, 0.22f, 0}, {kFanRadius, 0.22f, 0}, 0.035f, 3).Rotate({0, yaw, 0}).Paint(kWhite);
  }
  return grille;
}

std::shared_ptr<Mesh> FloorFanMesh(const Biome& biome) {
  MeshBuilder unit;
  unit.RoundedBox({4.4f, 1, 4.4f}, 0.5f, 2).Scale({1, 0.04f, 1}).Paint(kSteel);
  for (float z : {-1.8f, 1.8f}) unit.Dome(0.16f, 6).At({1.8f, 0.02f, z}).MirrorX().Paint(kNavy);
  unit.Add(Grille(biome));
  return unit.Build();
}

const Vec3 kCabinet{1.6f, 3, 3.6f};
/// Where the grille sits on the cabinet, and how much smaller it is than the one in the ground.
const Vec3 kVent{kCabinet.x / 2, 1.6f, 0};
// At this scale the outer edge of the ring is (1.78 + 0.18) * 0.68, about 1.33, from its centre.
// Around a height of 1.6 that spans 0.27 to 2.93, which fits on the front of the cabinet.
constexpr float kVentScale = 0.68f;

std::shared_ptr<Mesh> CabinetMesh(const Biome& biome) {
  MeshBuilder unit;
  unit.RoundedBox(kCabinet - Vec3(0, 0.2f, 0), 0.3f).At({0, 1.6f, 0}).Paint(kSteel, kWhite);
  unit.RoundedBox({kCabinet.x + 0.14f, 0.3f, kCabinet.z + 0.14f}, 0.14f, 0)
      .At({0, kCabinet.y, 0})
      .Paint(biome.primary);
  for (float side : {-1, 1}) {
    unit.Box({1.4f, 0.24f, 0.5f}).At({0, 0.12f, side * 1.2f}).Paint(kNavy);
    for (float y : {0.8f, 1.15f, 1.5f}) unit.Box({1, 0.14f, 0.08f}).At({0, y, side * 1.8f}).Paint(kNavy);
    for (float roll : {0, 60, 120}) {
      unit.Box({0.75f, 0.1f, 0.06f}).Rotate({0, 0, roll}).At({0, 2.2f, side * 1.8f}).Paint(Rgb(0x2fb4ff));
    }
  }
  // The roll of -90 degrees turns the grille's y axis to +x, so that it faces out of the cabinet.
  // Scaling and turning come before the move, because both work about the origin.
  unit.Add(Grille(biome)).Scale(kVentScale).Rotate({0, 0, -90}).At(kVent);
  for (float z : {-0.6f, 0.f, 0.6f}) {
    // Ribbons, whose loose ends flutter in the stream.
    const Vec3 knot = kVent + Vec3(0.15f, 1 - std::abs(z) * 0.4f, z);
    unit.Surface(4, 1, [&](float u, float v) { return knot + Vec3(u * 1.5f, u * 0.25f + v * 0.2f, 0); })
        .TwoSided()
        .Paint(z == 0 ? kYellow : biome.secondary)
        .Glow(0.5f)
        .Edit([&](Vertex& vertex) {
          // The sway grows from 0 at the knot, which stays tied, to 0.21 at the loose end 1.5
          // away. The last component changes along the ribbon and from one ribbon to the next, so
          // they do not all move as one.
          const float along = vertex.position.x - knot.x;
          vertex.sway = Vec4(0, along * 0.14f, 0, z * 3 - along * 4);
        });
  }
  return unit.Build();
}

/// Streaks that run up its y axis, through a rectangle of the given size.
void AddWind(GameObject& object, Vec2 across, float reach) {
  constexpr float kSpeed = 11;
  // The lifetime is what ties the streaks to the reach: for a reach of 10 they live about 0.91
  // seconds and, at 85 to 115 percent of the speed, cover 8.5 to 11.5. They are transparent at
  // both ends of their life, so none pops in or out.
  object.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                       .playOnAwake = true,
                                                       .rate = 22,
                                                       .shape = EmitShape::Box,
                                                       .angle = 2,
                                                       .box = {across.x, 0, across.y},
                                                       .lifetime = reach / kSpeed,
                                                       .speed = {kSpeed * 0.85f, kSpeed * 1.15f},
                                                       .size = {0.1f, 0.18f},
                                                       .colorOverLife = {{0, WithAlpha(kWhite, 0)},
                                                                         {0.15f, WithAlpha(kWhite, 0.85f)},
                                                                         {0.7f, WithAlpha(kWhite, 0.6f)},
                                                                         {1, WithAlpha(kWhite, 0)}},
                                                       .look = SpriteShape::Disc,
                                                       .aspect = 13,
                                                       .facing = ParticleFacing::Velocity});
}

}  // namespace

void BuildCrate(GameObject& object) {
  constexpr float kSide = 1.5f;
  MakeLoose(object);
  object.AddComponent<BoxCollider>(Vec3(kSide)).center(kUp * (kSide / 2));
  object.AddComponent<MeshRenderer>(SharedMesh("crate", [] { return CrateMesh(kSide); }));
}

void BuildBarrel(GameObject& object) {
  constexpr float kRadius = 0.7f, kHeight = 1.8f;
  MakeLoose(object);
  // The collider is a straight cylinder of radius 0.7, though the drawn barrel narrows to 0.6 at
  // its ends and swells to 0.72 in the middle.
  object.AddComponent<MeshCollider>(CylinderHull(kRadius, 0, kHeight, 12));
  object.AddComponent<BiomeMesh>(
      "barrel",
      [](const Biome& biome) {
        MeshBuilder barrel;
        barrel.Lathe({{0, 0}, {0.6f, 0}, {0.6f, 0}, {kRadius, 0.6f}}).Paint(biome.primary);
        barrel.Lathe({{kRadius, 0.6f}, {kRadius + 0.02f, 0.9f}, {kRadius, 1.2f}}).Paint(kWhite);
        barrel.Lathe({{kRadius, 1.2f}, {0.6f, kHeight - 0.08f}}).Paint(biome.primary);
        barrel.Disc(0.6f, 0, 12).At({0, kHeight - 0.08f, 0}).Paint(Shade(biome.primary, 0.8f));
        for (float y : {0.08f, kHeight - 0.08f}) barrel.Torus(0.6f, 0.08f, 12, 4).At({0, y, 0}).Paint(kSteel);
        barrel.Cylinder(0.13f, 0.12f, 6).At({0.28f, kHeight - 0.04f, 0}).Paint(kYellow);
        return barrel.Build();
      },
      MakeMaterial({.gloss = 0.4f}));
}

void BuildBreakable(GameObject& object, const Json& settings) {
  const Vec3 brickSize{1.4f, 0.75f, 0.9f};
  const Color colors[] = {Rgb(0xff5a4f), kYellow, Rgb(0x3fa9ff), Rgb(0xfff6e8), Rgb(0xb57bff)};
  const Vec2 bricks = settings.Get("bricks", Vec2(3, 3));
  const int across = RoundToInt(bricks.x), up = RoundToInt(bricks.y);
  // Checked after rounding, so 8.4 passes as 8 while 0.4 becomes 0 and fails. The upper limit
  // matters because each brick brings its own body and collider: 8 by 8 already makes 64.
  if (std::min(across, up) < 1 || std::max(across, up) > 8)
    settings["bricks"].Fail("expected 1 to 8 each way");

  const Vec3 size = brickSize * Vec3(across, up, 1);
  // Once broken it has no collider of its own left to stand on.
  AddObstacleBody(object).isKinematic(true).freezeHeight(true).freezeRotation(true);
  // One box covers the whole wall, 4.2 by 2.25 for three bricks each way, apart from the colliders
  // of the single bricks.
  object.AddComponent<BoxCollider>(size).center(kUp * (size.y / 2));
  object.AddComponent<BreakableBehaviour>();
  object.AddComponent<AddBreakableComponent>();
  object.AddComponent<CollisionDetectorBehaviour>();

  const auto brickMesh = SharedMesh("brick", [&] {
    MeshBuilder brick;
    brick.RoundedBox(brickSize, 0.07f, 0).Paint(Shade(kWhite, 0.88f), kWhite);
    brick.Cylinder(0.22f, 0.14f, 8).At({0.35f, brickSize.y / 2 + 0.06f, 0}).MirrorX();
    return brick.Build();
  });
  for (int row = 0; row < up; ++row) {
    for (int column = 0; column < across; ++column) {
      // Centres the columns on the origin: three stand at -1.4, 0 and 1.4, two at -0.7 and 0.7.
      // The division must stay in floating point, or even counts would sit off centre. The extra
      // half row rests the lowest bricks on the ground.
      GameObject& brick =
          object.AddChild("Brick", brickSize * Vec3(column - (across - 1) / 2.f, row + 0.5f, 0));
      // Slightly smaller than the brick, which leaves a gap of 0.04 between neighbours so that
      // their colliders do not start out touching.
      brick.AddComponent<BoxCollider>(brickSize - 0.04f);
      brick.AddComponent<Rigidbody>().mass(0.04f).isKinematic(true);
      // Neighbours in a row differ by one colour and those in a column by two, out of five, so no
      // two bricks side by side or stacked match. The mesh itself is white and takes its tint from
      // the material.
      brick.AddComponent<MeshRenderer>(
          brickMesh, MakeMaterial({.color = colors[(column + 2 * row) % std::size(colors)], .gloss = 0.4f}));
    }
  }
}

void BuildTrampoline(GameObject& object, const Json& settings) {
  // A copy, because the strength may be overwritten below and that must not reach other users of
  // the loaded config.
  auto config = std::make_shared<InteractiveElementsConfig>(
      *LoadConfig<InteractiveElementsConfig>("interactive_elements"));
  const float angle = settings.Get("angle", 45.f);
  // These limits also keep the sine of twice the angle well above 0, at 0.34 or more, for the
  // division below.
  if (angle < 15 || angle > 80) settings["angle"].Fail("expected 15 to 80 degrees");
  if (!settings["range"].IsNull()) {
    const float range = ReadSize(settings, "range", 1.f);
    // Solves range = v * v * sin(2 * angle) / g for the launch speed; gravity points down, hence
    // the minus. With a gravity of 10, a range of 10 at 45 degrees needs a speed of 10. Without a
    // range the strength from the config stands.
    config->trampoline.strength = std::sqrt(-Physics::gravity().y * range / std::sin(2 * angle * kDegToRad));
  }

  object.AddComponent<BiomeMesh>("trampoline", TrampolineFrame, MakeMaterial({.gloss = 0.35f}));
  GameObject& mat = object.AddChild("Mat", {0, 0.28f, 0});
  mat.AddComponent<MeshRenderer>(SharedMesh("trampoline mat", TrampolineMat),
                                 MakeMaterial({.twoSided = true}))
      .castShadows = false;
  // The mat is just 0.07 deep, so a visible bounce takes a large factor. Only the height is
  // punched, and the rim lies at height 0, so it stays put in the frame.
  auto& bounce = mat.AddComponent<TweenAnimation>([](Transform& t) {
    return PunchScale(t, {0, -12, 0}, 0.6f, 12, 0.25f);
  });

  // High enough for the search for a landing to begin clear of the ground.
  GameObject& volume = object.AddChild("Volume", {0, 0.55f, 0}).layer(Layers::kPickups);
  // Seen from the trampoline's origin this spans heights 0 to 0.45, since the volume itself is
  // raised by 0.55. Change one and the other has to follow.
  volume.AddComponent<MeshCollider>(CylinderHull(1.5f, -0.55f, -0.1f, 12)).isTrigger(true);
  auto& trampoline = volume.AddComponent<TrampolineTriggerBehaviour>();
  trampoline.angleOfJump = angle;
  trampoline.landingSurfaceMask = MaskOf(Layers::kGround);
  trampoline.elementsConfig = config;
  trampoline.animationOnJump = {bounce};
  AddSound<PlaySoundOnTriggerBehaviour>(volume, Sfx::Boing, 0.08f).layerToCatch = MaskOf(Layers::kBall);
}

void BuildAirConditioner(GameObject& object, const Json& settings) {
  const bool vertical = settings.Get("vertical", false);
  const float reach = ReadSize(settings, "reach", vertical ? 6.f : 10.f);
  const Quat blowing = vertical ? kNoRotation : Euler(0, 0, -90);

  GameObject& unit = object.AddChild("Unit").layer(Layers::kObstacles);
  // The fan is given the outer Propeller transform, while the fixed turn and scale sit on the
  // Blades child, so that spinning the one does not disturb the other. The offset puts the blades
  // between the backing disc and the wires.
  GameObject& propeller = unit.AddChild("Propeller", vertical ? kUp * 0.12f : kVent + kRight * 0.09f);
  GameObject& blades = propeller.AddChild("Blades");
  blades.transform().localRotation(blowing).localScale(vertical ? 1 : kVentScale);
  blades.AddComponent<MeshRenderer>(SharedMesh("propeller", PropellerMesh)).castShadows = false;
  GameObject& wind = unit.AddChild("Wind", vertical ? kUp * 0.3f : WithY(kVent, 1.3f));
  wind.transform().localRotation(blowing);
  // After the turn towards +x the first extent runs vertically, so the cabinet's wind leaves an
  // area 2 high and 3.2 wide, centred at a height of 1.3.
  AddWind(wind, vertical ? Vec2(2.8f) : Vec2(2, 3.2f), reach);

  GameObject& stream = object.AddChild("Stream").layer(Layers::kPickups);
  if (vertical) {
    unit.AddComponent<BiomeMesh>("floor fan", FloorFanMesh).castShadows = false;
    // Starts at the ground and ends at the reach. The floor fan gets no solid collider, unlike the
    // cabinet, so nothing of it stands in the ball's way.
    stream.AddComponent<BoxCollider>(Vec3(3.6f, reach, 3.6f)).center(kUp * (reach / 2)).isTrigger(true);
  } else {
    unit.AddComponent<BiomeMesh>("air conditioner", CabinetMesh, MakeMaterial({.swaySpeed = 22}));
    unit.AddComponent<BoxCollider>(kCabinet).center(kUp * (kCabinet.y / 2));
    // Begins at the front of the cabinet, not at its middle: a reach of 10 covers x from 0.8 to
    // 10.8.
    stream.AddComponent<BoxCollider>(Vec3(reach, kCabinet.y, kCabinet.z))
        .center({kVent.x + reach / 2, kCabinet.y / 2, 0})
        .isTrigger(true);
  }
  auto& fan = stream.AddComponent<Kestwin::AirConditioner>();
  fan.isVertical = vertical;
  fan.force = settings.Get("force", vertical ? 40.f : 70.f);
  fan.propeller = propeller.transform();
  fan.propellerSpeed = 700;
  AddSound<PlaySoundOnTriggerBehaviour>(stream, Sfx::Whoosh, 0.1f).layerToCatch = MaskOf(Layers::kBall);
}

}  // namespace toepoke

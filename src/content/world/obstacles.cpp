/*
 * Builds the things a ball can meet on a pitch: walls, bumpers, cones, ramps, holes, forcefields
 * and the unseen volumes in which it is out. The builders fit an object with colliders, a layer
 * and behaviours, and most also give it a mesh worked out from the same sizes, so that what is
 * seen agrees with what is touched. Sizes from a level file pass through ReadSize first, which
 * keeps them from 0.1 to 500. Meshes that take colours from the biome go through BiomeMesh, and
 * those with fixed colours through SharedMesh. Named puts the size into the mesh's name in both
 * cases.
 */
#include "content/world/obstacles.h"

#include <fmt/core.h>

#include "content/world/biomes.h"
#include "content/world/goal_net.h"
#include "content/world/level_settings.h"
#include "content/world/pitch.h"
#include "content/world/reactions.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "framework/actors/actor_behaviour.h"
#include "gameplay/effects/effects.h"
#include "gameplay/obstacles/obstacle_systems.h"
#include "gameplay/physics/contact_reporters.h"
#include "gameplay/physics/holes.h"
#include "gameplay/restorable.h"
#include "gameplay/rules/force_field.h"
#include "model/layers.h"

namespace toepoke {
namespace {

// The size belongs in the name because the mesh built under it depends on the size: two sizes must
// not ask for the same name.
std::string Named(std::string_view kind, Vec3 size) {
  return fmt::format("{} {} {} {}", kind, size.x, size.y, size.z);
}

/// Arrowheads that lie flat and point along z, as many abreast as there is room for.
MeshBuilder Chevrons(float width, float room) {
  const float x = width / 2, point = x * 0.7f, thickness = x * 0.42f;
  // An arrow takes 1.4 times its width. A width of 2.75 in a room of 5 gives 5 / 3.85, so one
  // arrow; the lower limit keeps one even where it is too wide for the room.
  const int count = Clamp(FloorToInt(room / (width * 1.4f)), 1, 8);
  MeshBuilder mesh;
  for (int i = 0; i < count; ++i) {
    // The outline runs from -point / 2 to thickness + point / 2 along z, so moving it back by half
    // the thickness centres it.
    mesh.Polygon({{-x, 0, -point / 2},
                  {-x, 0, thickness - point / 2},
                  {0, 0, thickness + point / 2},
                  {x, 0, thickness - point / 2},
                  {x, 0, -point / 2},
                  {0, 0, point / 2}})
        .At({room * ((i + 0.5f) / count - 0.5f), 0, -thickness / 2});
  }
  return mesh;
}

/// Runs its pad's arrows forward, fading them in at the back and out at the front.
class RunningArrows : public Component {
 public:
  explicit RunningArrows(float run) : _run(run) {}

 private:
  void Update() override {
    const int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
      // The arrows share one cycle, spaced evenly by their index, and move at 4 units a second
      // whatever the run. `along` goes from 0 at the back to 1 at the front, so `_run` must not be
      // zero.
      const float along = Repeat(Time::time() * 4 / _run + static_cast<float>(i) / count, 1);
      Transform& arrow = transform().GetChild(i).localPosition({0, 0, (along - 0.5f) * _run});
      // Twice the sine, cut off at 1, gives full strength from a sixth of the way to five sixths.
      // The arrows differ in alpha at any moment, so they cannot share a material.
      arrow.gameObject().GetComponent<Renderer>()->material()->color.a = Clamp01(2 * std::sin(along * kPi));
    }
  }

  float _run;
};

}  // namespace

PhysicsMaterial Springy(float bounciness) {
  // Of the two touching surfaces, these modes take the lower friction and the higher bounce, so a
  // dull ball does not deaden the surface.
  return {.friction = 0.05f,
          .bounciness = bounciness,
          .frictionCombine = MaterialCombine::Minimum,
          .bounceCombine = MaterialCombine::Maximum};
}

// Returns two points a side, bottom then top. They lie on the circle, so the flat faces between
// them fall slightly inside it: with 24 sides and a radius of 1.2, the middle of a face is at
// about 1.19.
std::vector<Vec3> CylinderHull(float radius, float bottom, float top, int sides) {
  std::vector<Vec3> hull;
  for (int side = 0; side < sides; ++side) {
    for (float y : {bottom, top}) hull.push_back(Euler(0, 360.f * side / sides, 0) * Vec3(radius, y, 0));
  }
  return hull;
}

void BuildWall(GameObject& object, const Json& settings) {
  const Vec3 size = ReadSize(settings, "size", Vec3(6, 1.6f, 1));
  object.layer(Layers::kObstacles);
  object.AddComponent<BoxCollider>(size).center({0, size.y / 2, 0}).material(Springy(0.6f));
  object.AddComponent<BiomeMesh>(Named("wall", size), [size](const Biome& biome) {
    const int along = size.x >= size.z ? 0 : 2;
    // Setting the lowest bit makes the number odd, so both ends get the primary colour. A length
    // of 6 gives 3 blocks of 2; a length of 8 gives 4, which becomes 5 blocks of 1.6.
    const int blocks = Clamp(RoundToInt(size[along] / 2), 1, 15) | 1;
    Vec3 block = size, step(0);
    step[along] = block[along] = size[along] / blocks;
    MeshBuilder wall, shadow;
    for (int i = 0; i < blocks; ++i) {
      const Color color = i % 2 ? Lerp(biome.secondary, kWhite, biome.neon ? 0 : 0.85f) : biome.primary;
      // The block is 0.2 taller than the wall and its middle 0.1 lower, so it spans -0.2 to
      // size.y. That buries the rounded bottom edge and leaves the top level with the collider.
      wall.RoundedBox(block + Vec3(0, 0.2f, 0), 0.2f, 0)
          .At(step * (i - (blocks - 1) / 2.f) + kUp * (size.y / 2 - 0.1f))
          .Paint(Shade(color, 0.86f), color)
          .Glow(biome.neon ? 0.35f : 0);
    }
    // Slightly smaller than the blocks at the sides and top, so that the shadow's caster stays
    // beneath the surface that receives it.
    shadow.Box(size - Vec3(0.1f, 0, 0.1f)).At({0, size.y / 2 - 0.05f, 0});
    std::shared_ptr<Mesh> mesh = wall.Build();
    mesh->shadowProxy = shadow.Build();
    return mesh;
  });
}

void BuildBumper(GameObject& object, const Json& settings) {
  constexpr float kHeight = 1.7f;
  const float radius = ReadSize(settings, "radius", 1.2f);
  object.layer(Layers::kObstacles);
  // A plain upright cylinder, though the mesh has a waist. The ring and the cap both reach out to
  // `radius`, so the ball turns back where they appear to be.
  object.AddComponent<MeshCollider>(CylinderHull(radius, 0, kHeight, 24)).material(Springy(1));
  object.AddChild("Look").AddComponent<BiomeMesh>(
      Named("bumper", Vec3(radius)),
      [r = radius](const Biome& biome) {
        MeshBuilder bumper;
        bumper.Lathe({{r, 0}, {r * 0.95f, 0.2f}, {r * 0.7f, 0.3f}, {r * 0.7f, 1.2f}}, 16).Paint(kWhite);
        bumper.Torus(r * 0.8f, r * 0.2f, 16, 5)
            .At({0, 0.6f, 0})
            .Paint(biome.secondary)
            .Glow(biome.neon ? 0.8f : 0);
        bumper.Lathe({{r * 0.9f, 1.05f}, {r, 1.25f}, {r * 0.88f, 1.55f}, {r * 0.5f, kHeight}}, 16)
            .Paint(biome.primary);
        bumper.Lathe({{r * 0.5f, kHeight}, {0, kHeight + 0.06f}}, 16).Paint(kWhite);
        return bumper.Build();
      },
      MakeMaterial({.gloss = 0.4f}));
  object.AddComponent<Flinch>();
}

void BuildCone(GameObject& object) {
  constexpr float kHeight = 1.3f, kHalfBase = 0.5f;
  // On the default layer, so that cones neither hide the ball from the goalkeeper nor block a path.
  object.AddComponent<MeshCollider>(std::vector<Vec3>{{-kHalfBase, 0, -kHalfBase},
                                                      {-kHalfBase, 0, kHalfBase},
                                                      {kHalfBase, 0, kHalfBase},
                                                      {kHalfBase, 0, -kHalfBase},
                                                      {0, kHeight, 0}});
  object.AddComponent<Rigidbody>().mass(0.08f).drag(0.3f).angularDrag(1);
  object.AddComponent<RestoreBehaviour>();
  object.AddComponent<MeshRenderer>(SharedMesh("cone", [] {
    const Color orange = Rgb(0xff7a1f);
    MeshBuilder cone;
    cone.Box({2 * kHalfBase, 0.1f, 2 * kHalfBase}).At({0, 0.05f, 0}).Paint(orange);
    // The three lathes repeat the ring where they meet, so orange and white change at a sharp
    // line.
    cone.Lathe({{0.4f, 0.1f}, {0.29f, 0.52f}}, 10).Paint(orange);
    cone.Lathe({{0.29f, 0.52f}, {0.2f, 0.86f}}, 10).Paint(kWhite);
    cone.Lathe({{0.2f, 0.86f}, {0.09f, kHeight - 0.04f}, {0, kHeight}}, 10).Paint(orange);
    return cone.Build();
  }));
}

void BuildRamp(GameObject& object, const Json& settings) {
  const Vec3 size = ReadSize(settings, "size", Vec3(5, 1.5f, 6)), half = size / 2.f;
  object.layer(Layers::kGround);
  std::vector<Vec3> hull;
  for (float x : {-half.x, half.x})
    hull.insert(hull.end(), {{x, -0.02f, -half.z}, {x, -0.02f, half.z}, {x, size.y, half.z}});
  object.AddComponent<MeshCollider>(hull);
  object.AddComponent<BiomeMesh>(Named("ramp", size), [size, half](const Biome& biome) {
    const std::vector<Vec2> wedge{{-half.z, 0}, {half.z, size.y}, {half.z, 0}};
    MeshBuilder ramp;
    // The wedge is drawn with its length along x, which the turn lays along z. The paint tells the
    // slope from the upright sides by its normal, whose y is about 0.97 at the default size.
    ramp.Extrude(wedge, size.x).Rotate({0, -90, 0}).PaintFaces([&](Vec3, Vec3 normal) {
      return normal.y > 0.1f ? Lerp(biome.primary, kWhite, 0.06f) : Shade(biome.primary, 0.8f);
    });
    ramp.Capsule({half.x, 0, -half.z}, {half.x, size.y, half.z}, 0.2f, 0.2f).MirrorX().Paint(kWhite);
    ramp.Rod({-half.x, size.y - 0.05f, half.z}, {half.x, size.y - 0.05f, half.z}, 0.12f).Paint(kWhite);
    const float width = std::min(size.x * 0.55f, 3.f);
    // At the default size the width is 2.75, so 6 / 1.705 gives 3 arrows. They sit at 0.7, 1.7 and
    // 2.7 out of 3.4 of the way up, which leaves the same margin at both ends.
    const int arrows = Clamp(FloorToInt(size.z / (width * 0.62f)), 1, 6);
    for (int i = 0; i < arrows; ++i) {
      ramp.Add(Chevrons(width, size.x))
          .Rotate({-std::atan2(size.y, size.z) * kRadToDeg, 0, 0})
          .At(Lerp(Vec3(0, 0.03f, -half.z), Vec3(0, size.y + 0.03f, half.z), (i + 0.7f) / (arrows + 0.4f)))
          .Paint(biome.secondary)
          .Glow(0.6f);
    }
    // Sunk a little, or its thin end would shade itself.
    MeshBuilder shadow;
    shadow.Extrude(wedge, size.x).Rotate({0, -90, 0}).At({0, -0.15f, 0});
    std::shared_ptr<Mesh> mesh = ramp.Build();
    mesh->shadowProxy = shadow.Build();
    return mesh;
  });
}

void BuildHole(GameObject& object, const Json& settings) {
  constexpr int kSides = 24, kWalls = 12;
  constexpr float kDepth = 3.4f;
  // At least 1, because the volume below is 0.6 narrower and needs some radius left.
  const float radius = std::max(ReadSize(settings, "radius", 2.2f), 1.f);

  // Narrower than the opening, so that the ball drops only once its middle is over the edge.
  GameObject& volume = object.AddChild("Volume").layer(Layers::kHoles);
  volume.AddComponent<MeshCollider>(CylinderHull(radius - 0.6f, -kDepth, 0.45f, kSides)).isTrigger(true);
  volume.AddComponent<ChangeLayerInHole>().newlayer = Layers::kInHole;
  for (int i = 0; i < kWalls; ++i) {
    GameObject& wall = object.AddChild("Shaft").layer(Layers::kDefault);
    wall.transform().localEulerAngles({0, 360.f * i / kWalls, 0});
    // Twelve boxes in a ring, with their inner faces at `radius`. There a closed ring needs a
    // width of 0.54 * radius, so 0.75 makes them overlap. Their tops stay 0.08 below the pitch,
    // out of the way of a ball rolling past.
    wall.AddComponent<BoxCollider>(Vec3(radius * 0.75f, kDepth, 0.6f))
        .center({0, -kDepth / 2 - 0.08f, radius + 0.3f});
  }
  object.AddComponent<NavMeshObstacle>(radius + 0.3f);
  object.AddComponent<HoleSizeAbTest>();

  const auto pit = [radius](const Biome& biome) {
    MeshBuilder mesh;
    // Profiles that run downwards show their inner side, as the shaft needs; the bumper's run
    // upwards and show the outer one.
    mesh.Lathe({{radius, 0.05f}, {radius, -0.3f}}, kSides).Paint(Shade(biome.pitch.stripe, 0.6f)).Glow();
    mesh.Lathe({{radius, -0.3f}, {radius, -1.1f}, {radius, -kDepth}, {0, -kDepth}}, kSides)
        .Paint(Shade(biome.pitch.soil, 0.8f))
        .Glow();
    int triangle = 0;
    // Two bands of two triangles make four to a side, so the colour changes from side to side if
    // the faces come in that order. An even kSides lets the pattern close without two alike next
    // to each other.
    mesh.Lathe({{radius + 0.3f, 0}, {radius + 0.15f, 0.1f}, {radius - 0.03f, 0.05f}}, kSides)
        .PaintFaces([&](Vec3, Vec3) { return triangle++ / 4 % 2 ? kWhite : biome.primary; })
        .Glow(biome.neon ? 0.7f : 0.2f);
    return mesh.Build();
  };
  const auto gloom = MakeMaterial({.rim = 0});
  // The controller and the mesh have to hold the same material, or changes made through one would
  // not show on the other.
  object.AddComponent<FogMaterialController>().fogMaterials = {gloom};
  object.AddComponent<BiomeMesh>(Named("hole", Vec3(radius)), pit, gloom).castShadows = false;
  const auto lid = SharedMesh(Named("hole lid", Vec3(radius)), [radius] {
    MeshBuilder mesh;
    mesh.Disc(radius + 0.02f, 0, kSides).At({0, 0.04f, 0});
    return mesh.Build();
  });
  // Writes depth but no colour. What is drawn after it and lies lower, such as turf at height 0,
  // is hidden inside the disc, so the pit stays visible only while the orders put the lid after
  // the pit and before the turf.
  object.AddChild("Lid")
      .AddComponent<MeshRenderer>(
          lid, MakeMaterial({.depthOnly = true, .receiveShadows = false, .order = kHoleLidOrder}))
      .castShadows = false;
}

void BuildForcefield(GameObject& object, const Json& settings) {
  const Vec2 size = ReadSize(settings, "size", Vec2(4, 5));
  const Color glow = Rgb(0xffe23f);
  GameObject& field = object.AddChild("Field").layer(Layers::kPickups);
  // A negative pitch raises the +z end, so `lift` tilts the push upwards.
  field.transform().localEulerAngles({-settings.Get("lift", 0.f), 0, 0});
  field.AddComponent<ActorBehaviour>();
  field.AddComponent<ForcefieldEntity>().forcefieldData.force = settings.Get("force", 18.f);
  GameObject& volume = field.AddChild("Volume");
  // Undoes the tilt, so that the trigger lies flat on the pad while the field above it points up.
  // The field's rotation must be set first.
  volume.transform().localRotation(Inverse(field.transform().localRotation()));
  volume.AddComponent<BoxCollider>(Vec3(size.x, 1.4f, size.y) * 0.85f).center({0, 0.6f, 0}).isTrigger(true);
  volume.AddComponent<TriggerDetectorBehaviour>(TriggerType::Forcefield);

  object
      .AddComponent<MeshRenderer>(SharedMesh(
          Named("pad", Vec3(size, 0)),
          [&] {
            MeshBuilder pad;
            // Flattening a box of 1.2 by 0.06 leaves it 0.072 high, with its top at 0.036. The
            // inner one tops out at 0.065 and so shows above it.
            pad.RoundedBox({size.x, 1.2f, size.y}, 0.6f, 2).Scale({1, 0.06f, 1}).Paint(glow).Glow();
            pad.RoundedBox({size.x - 0.4f, 1, size.y - 0.4f}, 0.5f, 2)
                .Scale({1, 0.06f, 1})
                .At({0, 0.035f, 0})
                .Paint(Rgb(0xff6a1f))
                .Glow(0.6f);
            return pad.Build();
          }))
      .castShadows = false;

  // An arrow is 0.56 of its width long, so holding back 0.7 keeps it on the pad at both ends of
  // its run. At 4 by 5 the width is 2.48 and the run about 3.26.
  const float width = std::min(size.x * 0.62f, size.y * 0.6f), run = std::max(size.y - width * 0.7f, 0.1f);
  // The builder captures locals by reference, so it has to run before this function returns.
  const auto arrow =
      SharedMesh(Named("pad arrow", Vec3(size, 0)), [&] { return Chevrons(width, size.x).Build(); });
  GameObject& arrows = object.AddChild("Arrows", {0, 0.09f, 0});
  // The net's plain picture leaves the arrows' colour as it is, and they share the net's shader: the first
  // level with a forcefield compiled one of its own as it arrived.
  for (int i = 0; i < Clamp(RoundToInt(run / (width * 0.45f)), 2, 8); ++i) {
    arrows.AddChild("Arrow").AddComponent<MeshRenderer>(arrow,
                                                        MakeMaterial({.color = Lerp(glow, kWhite, 0.5f),
                                                                      .texture = PlainNetTexture(),
                                                                      .glow = 1,
                                                                      .transparent = true,
                                                                      .order = -2}));
  }
  arrows.AddComponent<RunningArrows>(run);
}

void MakeOutVolume(GameObject& object, Vec3 size) {
  object.layer(Layers::kBallTriggers);
  object.AddComponent<BoxCollider>(size).isTrigger(true);
  object.AddComponent<TriggerDetectorBehaviour>(TriggerType::Out);
}

}  // namespace toepoke

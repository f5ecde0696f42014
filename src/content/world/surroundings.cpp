/*
 * Dresses a level with pitch markings, a stand, flags, islands, clouds, balloons, an out volume
 * below, and weather. On Start, Dresser measures the pitch and finds the goal and ball, then hands
 * both to the markings and to SceneryPlanner, which settles where things stand. Most models go to
 * BiomeMesh as builders that take a biome, so the layout is independent of the look. Atmosphere
 * separately applies lighting and weather whenever the current biome changes.
 */
#include "content/world/surroundings.h"

#include <fmt/core.h>

#include "content/world/goal.h"
#include "content/world/grandstand.h"
#include "content/world/obstacles.h"
#include "content/world/pitch.h"
#include "content/world/props.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "ui/quality/quality.h"

namespace toepoke {
namespace {

constexpr int kIslandVariants = 5;
constexpr int kCloudVariants = 2;
// The radius before scaling. Placement and clearance are worked out from it as well as the mesh.
constexpr float kIslandRadius = 5.5f;

/// Where the level's goal and ball stand at the start.
struct Landmarks {
  // Without a goal, the middle of the far edge stands in for it and away stays +z. With several,
  // the last root that has one wins. The goal's forward points into the field, so its reverse,
  // flattened to the horizontal, leads away from it, and a negative z in FromGoal lies on the
  // field.
  explicit Landmarks(const Scene& level, const Bounds& field) : goal(field.center().x, 0, field.max.z) {
    if (const Ref<GameObject> found = FindWithTag(Tags::kBall)) ball = found->transform().position();
    for (const Transform* root : level.roots()) {
      if (const auto mouth = root->gameObject().GetComponentInChildren<GoalMouth>()) {
        goal = mouth->transform().position();
        away = LookRotation(WithY(-mouth->transform().forward(), 0));
      }
    }
  }

  /// From metres to the right of, above and behind the goal.
  Vec3 FromGoal(Vec3 offset) const { return goal + away * offset; }

  Vec3 goal;
  Quat away = kNoRotation;
  std::optional<Vec3> ball;
};

// Angles are in degrees from forward, and the points are at most 7.5 apart: 127 to 233 takes 15
// steps, so 16 points. The end must lie above the start, or there are no steps to divide by.
std::vector<Vec3> Arc(Vec3 centre, Quat rotation, float radius, float from, float to) {
  const int steps = CeilToInt((to - from) / 7.5f);
  std::vector<Vec3> path;
  for (int i = 0; i <= steps; ++i) {
    path.push_back(centre +
                   rotation * Euler(0, Lerp(from, to, static_cast<float>(i) / steps), 0) * kForward * radius);
  }
  return path;
}

std::shared_ptr<Mesh> MarkingsMesh(const Ground& ground, const Landmarks& marks, const Biome& biome) {
  MeshBuilder mesh;
  constexpr float kBox = kGoalWidth / 2 + 1.6f;
  // The lines are drawn longer than the pitch is likely to need, since PaintLine keeps just the
  // stretches within the touchlines.
  PaintLine(mesh, ground, biome, {marks.FromGoal({-20, 0, 0}), marks.FromGoal({20, 0, 0})});
  PaintLine(mesh, ground, biome,
            {marks.FromGoal({-kBox, 0, 0}), marks.FromGoal({-kBox, 0, -11}), marks.FromGoal({kBox, 0, -11}),
             marks.FromGoal({kBox, 0, 0})});
  const Vec3 spot = marks.FromGoal({0, 0, -8});
  // The spot is a plain disc that PaintLine doesn't clip, so it needs its own test.
  if (ground.Covers(spot))
    mesh.Disc(0.3f, 0, 14).At(spot + kUp * 0.02f).Paint(biome.pitch.line).Glow(biome.neon);
  // The arc has radius 5 about a spot 8 m out. At 127 and 233 degrees it is 3 m further out, at
  // 11, so it begins and ends on the front line of the box.
  PaintLine(mesh, ground, biome, Arc(spot, marks.away, 5, 127, 233));

  // A ball that starts within 25 m of the goal gets no halfway line or circle.
  if (marks.ball && Distance(*marks.ball, marks.goal) > 25) {
    // The ball waits a little above the turf, whose height is whatever piece lies below it.
    Vec3 centre = *marks.ball;
    for (const Ref<PitchPiece>& piece : ground.pieces()) {
      const Vec3 below = WithY(centre, piece->transform().position().y);
      if (piece->Covers(below)) centre = below;
    }
    PaintLine(mesh, ground, biome, {centre - kRight * 20.f, centre + kRight * 20.f});
    PaintLine(mesh, ground, biome, Arc(centre, kNoRotation, 2.3f, 0, 360));
  }
  return mesh.Build();
}

std::shared_ptr<Mesh> IslandMesh(const Biome& biome, int variant) {
  // The seed depends on the variant alone, so a variant keeps its shape and draws each time it is
  // built.
  RandomSource random(variant + 11);
  MeshBuilder island = IslandModel(kIslandRadius, biome, random);
  // Two or three props, or none for a biome without any, which also keeps the modulo below from
  // dividing by zero.
  const int count = biome.props.empty() ? 0 : 2 + variant % 2;
  for (int i = 0; i < count; ++i) {
    const Prop prop = biome.props[(variant * 3 + i) % biome.props.size()];
    island.Add(PropModel(prop, biome, random))
        .Scale(random.Range(0.85f, 1.15f))
        .Rotate({0, random.Range(-25.f, 25.f), 0})
        .At(Euler(0, 70.f * variant + 360.f * i / count, 0) * kForward * (kIslandRadius * 0.42f));
  }
  // The finished island goes into a second builder as one part, so that a single sway moves land
  // and props together.
  MeshBuilder bobbing;
  bobbing.Add(island).Sway({0, 0.35f, 0}, variant * 1.7f);
  return bobbing.Build();
}

/// Scatters the scenery, the same way each time for the same pitch.
class SceneryPlanner {
 public:
  // The seed comes from the field's size and the goal's x: 30 by 60 with the goal at 0 gives 1350.
  // _field must stay declared before _random, whose seed reads it. Ground and marks are kept by
  // reference and must outlive the planner.
  SceneryPlanner(GameObject& root, const Ground& ground, const Landmarks& marks)
      : _root(root),
        _ground(ground),
        _marks(marks),
        _field(ground.bounds()),
        _random(RoundToInt(_field.size().x * 31 + _field.size().z * 7 + marks.goal.x)) {}

  void Plan() {
    // Comes first because it sets _stand, which the islands and the horizon measure from. The
    // later steps share one random source, so their order is part of the layout.
    PlaceGrandstand();
    PlaceCornerFlags();
    for (float side : {-1, 1}) {
      PlaceIslands(side);
      PlaceClouds(side);
    }
    PlaceHorizon();
  }

 private:
  // A builder's result depends on nothing but the biome and what the model's name tells, such as
  // the variant in Island3. Builders are stored, so they capture by value. The transform is
  // returned for the caller to turn.
  Transform& Place(const std::string& model, BiomeMesh::Builder build, Vec3 position, float scale) {
    GameObject& object = _root.AddChild(model, position);
    object.AddComponent<BiomeMesh>(model, std::move(build), _distant).castShadows = false;
    return object.transform().localScale(scale);
  }

  void PlaceIsland(Vec3 position, float scale) {
    const float reach = kIslandRadius * scale;
    // At scale 0.8 the reach is 4.4, so the island must keep 5.9 from the pitch and 24.4 from the
    // stand, measured level. One that is dropped uses up no variant and no turn, so those placed
    // still go through the variants in order.
    if (_ground.IsNear(position, reach + 1.5f) || Distance(WithY(position, 0), WithY(_stand, 0)) < reach + 20)
      return;
    const int variant = _nextIsland++ % kIslandVariants;
    Place(
        fmt::format("Island{}", variant),
        [variant](const Biome& biome) { return IslandMesh(biome, variant); }, position, scale)
        .localEulerAngles({0, _random.Range(-30.f, 30.f), 0});
  }

  void PlaceCloud(Vec3 position, float scale) {
    const int variant = _random.Range(0, kCloudVariants);
    const auto build = [variant](const Biome& biome) {
      RandomSource random(variant + 5);
      MeshBuilder cloud;
      // The second variant is mirrored as well as seeded differently, and sways at another phase.
      cloud.Add(CloudModel(biome, random))
          .Scale({variant ? -1 : 1, 1, 1})
          .Sway({1.2f, 0.1f, 0}, variant * 2.f);
      return cloud.Build();
    };
    Place(fmt::format("Cloud{}", variant), build, position, scale)
        .localEulerAngles({0, _random.Range(-20.f, 20.f), 0});
  }

  void PlaceBalloon(Vec3 position, bool primary) {
    const auto build = [primary](const Biome& biome) {
      MeshBuilder balloon;
      balloon.Add(BalloonModel(primary ? biome.primary : biome.structure, biome.secondary))
          .Sway({0.3f, 0.9f, 0}, primary * 2.f)
          .Glow(biome.neon ? 0.7f : 0.15f);
      return balloon.Build();
    };
    Place(primary ? "Balloon0" : "Balloon1", build, position, 1.2f);
  }

  void PlaceGrandstand() {
    float distance = 20;
    const auto collides = [&] {
      // Tests nine points along the curved front, whose ends come forward by the full curl. The
      // stand backs off a metre at a time until all of them are clear of the pitch, and stops at
      // 200 regardless.
      for (float x = -1; x <= 1; x += 0.25f) {
        const Vec3 front(x * kGrandstandHalfWidth, 0, distance - x * x * kGrandstandCurl);
        if (_ground.IsNear(_marks.FromGoal(front), 9)) return true;
      }
      return false;
    };
    while (distance < 200 && collides()) ++distance;
    _root.AddChild(Grandstand(), _marks.FromGoal({0, 0.8f, distance})).transform().localRotation(_marks.away);
    _stand = _marks.FromGoal({0, 0, distance + 2});
  }

  /// On the outer corners of the field, but not at the near end, where they would stand before the camera.
  void PlaceCornerFlags() {
    const auto build = [](const Biome& biome) { return FlagModel(2.5f, 1.2f, biome.primary, 0).Build(); };
    const auto breezy = MakeMaterial({.swaySpeed = 5, .receiveShadows = false});
    for (const Ref<PitchPiece>& piece : _ground.pieces()) {
      if (piece->outline.size() != 4) continue;
      for (Vec2 corner : piece->outline) {
        // Points outwards from the piece's origin, so the corners must lie in their own quadrants
        // round it. For a corner at (5, 10) the tests below look at (5.3, 9.7) and (4.7, 10.3),
        // just past either edge. Pitch at either means the field runs on there. Otherwise the flag
        // goes 0.3 inside, at (4.7, 9.7).
        const Vec2 out = glm::sign(corner) * 0.3f;
        const auto at = [&](float x, float z) {
          return piece->transform().TransformPoint({corner.x + x, 0, corner.y + z});
        };
        if (at(0, 0).z < _field.min.z + 1 || _ground.Covers(at(out.x, -out.y)) ||
            _ground.Covers(at(-out.x, out.y)))
          continue;
        _root.AddChild("CornerFlag", at(-out.x, -out.y)).AddComponent<BiomeMesh>("CornerFlag", build, breezy);
      }
    }
  }

  float Edge(float side) const { return side < 0 ? _field.min.x : _field.max.x; }

  void PlaceIslands(float side) {
    // The side shifts the start, to 12 m on the left and 20 on the right, so the two rows don't
    // line up.
    for (float z = _field.min.z + 16 + side * 4; z < _field.max.z + 10; z += _random.Range(15.f, 20.f)) {
      const float scale = _random.Range(0.65f, 0.9f);
      // These draws may share an expression because a braced list is evaluated from left to right.
      // The first keeps the island's nominal rim 2 to 4 m outside the field.
      PlaceIsland({Edge(side) + side * (kIslandRadius * scale + _random.Range(2.f, 4.f)),
                   _field.min.y - _random.Range(1.5f, 4.f), z},
                  scale);
    }
  }

  void PlaceClouds(float side) {
    for (float z = _field.min.z - 20 + side * 8; z < _field.max.z + 50; z += _random.Range(20.f, 30.f)) {
      // One draw a statement: the order of a call's arguments differs between compilers.
      const float scale = _random.Range(0.8f, 1.3f);
      const float across = side * _random.Range(4.f, _field.size().x / 2 + 20);
      const float below = _random.Range(17.f, 28.f);
      PlaceCloud({_field.center().x + across, _field.min.y - below, z}, scale);
    }
  }

  /// What shows beside and above the stand.
  void PlaceHorizon() {
    // Offsets are right of, above and behind the stand, each shifted by up to 3 m. The nearest
    // island is about 36 m away, which clears the 27.15 that PlaceIsland asks at scale 1.3.
    const auto beyond = [&](float x, float y, float z) {
      return _stand + _marks.away * (Vec3(x, y, z) + _random.insideUnitSphere() * 3.f);
    };
    for (float side : {-1, 1}) {
      PlaceIsland(beyond(side * 31, -2, 24 + side * 6), 1.3f);
      PlaceIsland(beyond(side * 20 + 4, 13 + side * 4, 75 - side * 12), 1.7f);
      PlaceCloud(beyond(side * 26, 3, 50 + side * 9), 1.7f);
      PlaceCloud(beyond(side * 36 - 8, 27 - side * 7, 120), 2.4f);
      PlaceCloud(beyond(side * 62, -6, 100), 3);
      PlaceBalloon(beyond(side * 12 - 2, 13 - side * 3, 30 + side * 10), side < 0);
    }
  }

  GameObject& _root;
  const Ground& _ground;
  const Landmarks& _marks;
  const Bounds _field;
  RandomSource _random;
  Vec3 _stand{0};
  int _nextIsland = 0;
  // Shared by the islands, clouds and balloons, and drawn after the pitch.
  std::shared_ptr<Material> _distant = MakeMaterial(
      {.gloss = 0.05f, .rim = 0.15f, .swaySpeed = 0.7f, .receiveShadows = false, .order = kPitchOrder + 1});
};

/// Keeps the light and the weather in step with the biome, and the weather in front of the camera.
class Atmosphere : public Component, public IAnyCurrentBiomeListener {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void OnAnyCurrentBiome(MetaEntity&, const std::shared_ptr<BiomeConfig>&) override { Apply(); }

 private:
  void Awake() override {
    // Needs Inject to have run. The look is applied straight away as well, so the scene doesn't
    // wait for a change of biome.
    _contexts->meta.CreateEntity(*this)->AddAnyCurrentBiomeListener(*this);
    Apply();
  }

  void LateUpdate() override {
    // Runs late so that it follows where the camera has moved this frame. Without a main camera
    // the weather stays where it is.
    if (const Ref<Camera> camera = Camera::main())
      transform().position(camera->transform().TransformPoint({0, 0, 22}));
  }

  void Apply() {
    const Biome& biome = CurrentBiomeLook(*_contexts);
    ApplyLighting(biome);
    ParticleSystem& weather = *GetComponent<ParticleSystem>();
    // Drops the particles still wearing the last biome's look. A weather colour with zero alpha
    // means no weather.
    weather.Clear();
    weather.emitting = biome.weather.a > 0;
    weather.settings.colors = {biome.weather};
    weather.settings.look = biome.weatherLook;
    weather.settings.size =
        biome.weatherLook == SpriteShape::Disc ? Spread(0.08f, 0.2f) : Spread(0.18f, 0.36f);
  }

  Contexts* _contexts = nullptr;
};

/// Waits for its start, by when the level has chosen among its variants.
class Dresser : public Component {
  void Start() override {
    const Template scenery("Scenery", [level = Ref<Scene>(gameObject().scene())](GameObject& root) {
      const Ground ground(*level);
      const Landmarks marks(*level, ground.bounds());
      // The builder holds copies of ground and marks because it outlives these locals. The planner
      // can take references, as it is done within its statement.
      root.AddChild("Markings")
          .AddComponent<BiomeMesh>(
              [ground, marks](const Biome& biome) { return MarkingsMesh(ground, marks, biome); },
              MakeMaterial({.gloss = 0, .rim = 0, .order = kPitchOrder}))
          .castShadows = false;
      SceneryPlanner(root, ground, marks).Plan();
      const Bounds field = ground.bounds();
      // Reaches 100 m past the field on every side, centred 9 m below its lowest point.
      MakeOutVolume(root.AddChild("Abyss", WithY(field.center(), field.min.y - 9)),
                    WithY(field.size() + 200.f, 6));
    });
    Instantiate(scenery, transform());
  }
};

}  // namespace

Template Surroundings() {
  return {"Surroundings", [](GameObject& object) {
            object.AddComponent<Dresser>();
            GameObject& air = object.AddChild("Atmosphere");
            // At 28 a second and up to 3 seconds of life, about 84 particles live at once, under
            // the cap of 90.
            air.AddComponent<ParticleSystem>(
                ParticleSettings{.looping = true,
                                 .playOnAwake = true,
                                 .maxParticles = 90,
                                 .rate = 28,
                                 .shape = EmitShape::Box,
                                 .angle = 180,
                                 .box = {22, 20, 26},
                                 .lifetime = {2, 3},
                                 .speed = {0.2f, 0.8f},
                                 .spin = {-60, 60},
                                 .gravity = 0.9f,
                                 .drag = 0.6f,
                                 .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}},
                                 .nearest = 14});
            // Added after the particle system, which Apply fetches from the same object and uses
            // without a check.
            air.AddComponent<Atmosphere>();
            object.AddComponent<FogActivator>(1);
            object.AddComponent<GFXActivator>(2, std::vector<Ref<GameObject>>{air});
          }};
}

}  // namespace toepoke

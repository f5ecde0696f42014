/*
 * Describes a diorama of six segments in one list, Looks(), and builds both the objects and the
 * prices from it. BuildSegment adds the views in list order and MakeDioramaControllerConfig adds
 * the costs in the same order, so a segment and its price share an index. Models are handed over
 * as functions that take a biome, so the meshes can follow its colours. The district itself is a
 * prefab inside the config; BuildDioramaScene sets up just the camera and the spawn container, far
 * from the levels.
 */
#include "content/diorama/stadium_district.h"

#include "content/pickups/pickup_templates.h"
#include "content/ui/widgets.h"
#include "content/world/biomes.h"
#include "content/world/props.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/scene_helpers/ui_images.h"
#include "model/layers.h"

// A football ground that a town grows around: a building site, wooden bleachers, a stand across the pitch,
// floodlights, a grand stand in place of the bleachers, and the streets behind the goal.
namespace toepoke {
namespace {

// Half sizes, measured from the middle of the pitch, which is also the origin of the island: the
// pitch is 9 wide and 14 long.
constexpr float kPitchHalfWidth = 4.5f;
constexpr float kPitchHalfLength = 7;
// Does not follow the pitch constants. The floodlights stand at 8.7 and 8.2 from the middle, about
// 12 away from it, and the far corners of the main stand at about 12.6, so a larger pitch soon
// needs a larger island.
constexpr float kIslandRadius = 13;
/// The diorama stands far from every level.
const Vec3 kFarAway{3000, 0, 0};

const Color kWood = Rgb(0xc98a4b);
const Color kDarkWood = Rgb(0x8f5a34);
const Color kConcrete = Rgb(0xe4e8f2);
const Color kSteel = Rgb(0x8e99c2);
// Partly see-through, which works because BuildSegment gives the plan a transparent material;
// Matte() sets no transparency.
const Color kPlan = Rgb(0x58c8ff, 0.45f);
const Color kRoofRed = Rgb(0xf53f57);
const Color kRoofBlue = Rgb(0x2b8cf5);
const Color kLamp = Rgb(0xfff6c4);
const std::vector<Color> kShirts = {Rgb(0xf53f57), Rgb(0xffffff), Rgb(0xffad1a), Rgb(0x2b8cf5),
                                    Rgb(0x43cb2c)};

std::shared_ptr<Material> Matte() {
  return MakeMaterial({.gloss = 0.1f, .fog = false, .receiveShadows = false});
}

// The name serves twice, for the object and, behind the diorama/ prefix, for the mesh.
// BuildSegment uses the same prefix, so a name here should differ from those of the segments.
GameObject& AddBiomeMesh(GameObject& parent, const std::string& name, BiomeMesh::Builder build,
                         Vec3 at = Vec3(0)) {
  GameObject& object = parent.AddChild(name, at);
  object.AddComponent<BiomeMesh>("diorama/" + name, std::move(build), Matte());
  return object;
}

/// Rows of fans as little heads and shoulders, on steps that rise away from the pitch (towards +x).
void AddCrowd(MeshBuilder& m, int rows, float length, float rise, float depth, uint64_t seed) {
  // A fixed seed per stand gives the same crowd whenever the mesh is built again, for example for
  // another biome.
  RandomSource random(seed);
  for (int row = 0; row < rows; ++row) {
    // Leaves a margin at both ends of the row. With a length of 6, z runs from -2.5 in steps of
    // 0.62 while it is below 2.7, which seats nine fans.
    for (float z = -length / 2 + 0.5f; z < length / 2 - 0.3f; z += 0.62f) {
      // Relies on the integer Range leaving out its upper bound; otherwise the index could reach
      // the size of the list.
      const Color shirt = kShirts[random.Range(0, static_cast<int>(kShirts.size()))];
      // The top of step `row` lies at (row + 1) * rise, and the fan stands 0.28 above it. Rise and
      // depth must therefore be those given to AddSteps, or the crowd floats or sinks.
      const Vec3 seat(row * depth + 0.35f, row * rise + rise + 0.28f, z + random.Range(-0.08f, 0.08f));
      m.Capsule(0.2f, 0.5f, 6).At(seat).Paint(shirt);
      m.Sphere(0.15f, 6).At(seat + Vec3(0, 0.38f, 0)).Paint(Rgb(0xf2c29b));
    }
  }
}

/// Steps that rise away from the pitch along +x, `length` long in z.
void AddSteps(MeshBuilder& m, int rows, float length, float rise, float depth, Color step, Color riser) {
  // Each step is a solid block from the ground up and not a slab. With a rise of 0.4, the third is
  // 1.2 high and centred at 0.6, so nothing hollow shows from the side.
  for (int row = 0; row < rows; ++row) {
    const float height = (row + 1) * rise;
    m.Box({depth, height, length}).At({row * depth + depth / 2, height / 2, 0}).Paint(riser, step);
  }
}

/// Turned so that +x points away from the pitch on the chosen side.
Quat FacingSide(float side) { return Euler(0, side > 0 ? 0 : 180, 0); }

// The segments' models. Each stands where it belongs on the island, which is centred on the pitch.

MeshBuilder BuildingSite() {
  // The ground slab is 0.2 wider than the pitch on all sides and ends at a height of 0.12, above
  // the grass at 0.1, so it hides the grass.
  MeshBuilder m;
  m.Box({kPitchHalfWidth * 2 + 0.4f, 0.12f, kPitchHalfLength * 2 + 0.4f})
      .At({0, 0.06f, 0})
      .Paint(Rgb(0xb98a5a));
  for (const Vec3& cone : {Vec3(-3, 0, -5), Vec3(2.5f, 0, -2), Vec3(-1, 0, 4), Vec3(3.2f, 0, 5.5f)}) {
    m.Cone(0.3f, 0.04f, 0.8f, 8).At(cone + Vec3(0, 0.5f, 0)).Paint(Rgb(0xff7a1f), Rgb(0xffffff));
  }
  m.Box({1.6f, 0.9f, 1.2f}).At({-2.6f, 0.55f, 1.2f}).Paint(Rgb(0x9c6b3c));  // a heap of planks
  m.Dome(1.3f, 8).Scale({1, 0.6f, 1}).At({2, 0.12f, -4.6f}).Paint(Rgb(0xa8743f));
  // A crane that swings over the site.
  m.Box({0.35f, 7, 0.35f}).At({5.8f, 3.5f, -6}).Paint(Rgb(0xffc41f));
  m.Box({7, 0.35f, 0.35f}).At({3.4f, 7, -6}).Paint(Rgb(0xffc41f));
  // The rope ends at 4.2, just inside the load, whose top is at 4.25, so no gap shows between
  // them.
  m.Rod({0.6f, 7, -6}, {0.6f, 4.2f, -6}, 0.04f, 4).Paint(kSteel);
  m.Box({0.8f, 0.5f, 0.8f}).At({0.6f, 4, -6}).Paint(kWood);
  for (float z = -kPitchHalfLength; z <= kPitchHalfLength; z += 1.4f) {
    m.Box({0.1f, 0.9f, 0.1f}).At({-kPitchHalfWidth - 0.5f, 0.45f, z}).Paint(Rgb(0xff7a1f));
  }
  return m;
}

// Modelled with its front edge at x = 0 and rising towards +x. The place and the turn from Looks()
// bring it to the -x side of the pitch. The crowd fills two of the three steps, and the top one
// stays free.
MeshBuilder Bleachers() {
  MeshBuilder m;
  AddSteps(m, 3, 8, 0.4f, 0.8f, kWood, kDarkWood);
  AddCrowd(m, 2, 6, 0.4f, 0.8f, 11);
  // The clubhouse beside them.
  m.Box({2.2f, 1.8f, 2.6f}).At({1.2f, 0.9f, 5.6f}).Paint(Rgb(0xfff4e0));
  // The clubhouse begins at z = 4.3 and its roof at 4.1, just past the steps, which end at 4.
  m.Box({2.6f, 0.25f, 3}).Rotate({0, 0, 8}).At({1.2f, 1.95f, 5.6f}).Paint(kRoofRed);
  m.Box({0.05f, 0.9f, 0.6f}).At({0.08f, 0.45f, 5.6f}).Paint(kDarkWood);
  return m;
}

MeshBuilder EastStand() {
  MeshBuilder m;
  AddSteps(m, 4, 12, 0.55f, 0.8f, kConcrete, kSteel);
  AddCrowd(m, 4, 11, 0.55f, 0.8f, 23);
  for (const float z : {-5.6f, 5.6f}) m.Box({0.2f, 3.6f, 0.2f}).At({3.1f, 1.8f, z}).Paint(kSteel);
  // The turn of -10 lowers the roof on the side away from the pitch.
  m.Box({3.6f, 0.2f, 12.4f}).Rotate({0, 0, -10}).At({1.6f, 3.7f, 0}).Paint(kRoofBlue);
  return m;
}

// Unlike the stands, this model is laid out in the island's own frame, so its segment has neither
// an offset nor a turn.
MeshBuilder Floodlights() {
  MeshBuilder m;
  for (const float x : {-1.f, 1.f}) {
    for (const float z : {-1.f, 1.f}) {
      const Vec3 foot(x * (kPitchHalfWidth + 4.2f), 0, z * (kPitchHalfLength + 1.2f));
      m.Cone(0.3f, 0.12f, 8, 6).At(foot + Vec3(0, 4, 0)).Paint(kSteel);
      const Vec3 head = foot + Vec3(0, 8.3f, 0);
      // The product of the signs picks the yaw: the corners (1, 1) and (-1, -1) get 40 degrees,
      // the other two -40. The lamp below must use the same turn, or it would not lie flat on its
      // housing.
      m.RoundedBox({1.8f, 1.1f, 0.3f}, 0.1f, 0)
          .Rotate({25, x * z > 0 ? 40.f : -40.f, 0})
          .At(head)
          .Paint(kSteel);
      // Moved a little towards the middle of the pitch. Centred on the head, the lamp, 0.1 thick,
      // would vanish inside the housing, which is 0.3 thick.
      m.Box({1.5f, 0.8f, 0.1f})
          .Rotate({25, x * z > 0 ? 40.f : -40.f, 0})
          .At(head + Vec3(-x * 0.1f, -0.05f, -z * 0.12f))
          .Paint(kLamp)
          .Glow();
    }
  }
  return m;
}

// Shares its place and turn with the bleachers and is larger in all directions than their steps:
// 13 long against 8, 4.5 deep against 2.4, and 3.6 high against 1.2.
MeshBuilder MainStand() {
  MeshBuilder m;
  AddSteps(m, 6, 13, 0.6f, 0.75f, Rgb(0xff8fa0), kRoofRed);
  AddCrowd(m, 6, 12, 0.6f, 0.75f, 37);
  // The last step ends at x = 4.5 and the wall starts at 4.45; the small overlap closes the seam.
  m.Box({0.5f, 4.8f, 13}).At({4.7f, 2.4f, 0}).Paint(Rgb(0xb82048));
  m.Box({5.4f, 0.25f, 14}).Rotate({0, 0, 12}).At({2.4f, 5.2f, 0}).Paint(Rgb(0xffffff));
  for (const float z : {-6.f, -2.f, 2.f, 6.f})
    m.Rod({4.6f, 4.8f, z}, {0.4f, 5.7f, z}, 0.07f, 4).Paint(kSteel);
  for (const float z : {-6.5f, 6.5f}) {
    m.Cylinder(0.06f, 2, 4).At({4.8f, 6.2f, z}).Paint(kSteel);
    // The flag is 1 long, so moving its centre by 0.5 makes it begin at the pole.
    m.Box({0.04f, 0.6f, 1}).At({4.8f, 6.9f, z + 0.5f}).Paint(kRoofRed);
  }
  return m;
}

/// Behind the north goal: a fan shop, a row of houses, and a scoreboard that faces the pitch.
MeshBuilder Town(const Biome& biome) {
  MeshBuilder m;
  // Houses and trees draw from this one source in turn. Adding or moving a prop changes the look
  // of those that come after it, while the fixed seed keeps the town the same from one build to
  // the next.
  RandomSource random(5);
  // The gap at x = 2 belongs to the shop, which spans 0.3 to 3.7.
  for (const float x : {-6.f, -2.2f, 6.f})
    m.Add(PropModel(Prop::House, biome, random)).Scale(0.75f).At({x, 0, 11});
  m.Box({3.4f, 2, 2}).At({2, 1, 10.6f}).Paint(Rgb(0xffe04a));
  m.Box({3.8f, 0.2f, 1.2f}).Rotate({-15, 0, 0}).At({2, 2, 9.5f}).Paint(Rgb(0xf53f57));
  m.Sphere(0.6f, 10).At({2, 2.7f, 10.6f}).Paint(Rgb(0xffffff), Rgb(0xdfe6fb));
  m.Box({5, 2.2f, 0.3f}).At({0, 4.4f, kPitchHalfLength + 2.6f}).Paint(Rgb(0x1c2257));
  // The board's front face is at z = 9.45 and the screen reaches from 9.37 to 9.47. It stands out
  // by 0.08 towards the pitch, and its back is sunk into the board.
  m.Box({4.4f, 1.6f, 0.1f}).At({0, 4.4f, kPitchHalfLength + 2.42f}).Paint(Rgb(0x2b3588)).Glow(0.5f);
  for (const float x : {-1.8f, 1.8f})
    m.Box({0.2f, 3.4f, 0.2f}).At({x, 1.7f, kPitchHalfLength + 2.6f}).Paint(kSteel);
  for (const float x : {-8.f, 8.f}) m.Add(PropModel(Prop::Tree, biome, random)).Scale(0.6f).At({x, 0, 8});
  return m;
}

/// A flat outline of what a segment will be, drawn on the ground while it waits for its currency.
MeshBuilder Plan(Vec3 size, Vec3 at) {
  // Takes its height from fixed numbers: a plate on the ground and rails at 0.5 and 1.2. The y of
  // `size` is not used.
  MeshBuilder m;
  m.Box({size.x, 0.08f, size.z}).At(at + Vec3(0, 0.1f, 0)).Paint(kPlan).Glow(0.6f);
  for (const float y : {0.5f, 1.2f}) {
    m.Box({size.x, 0.06f, 0.06f}).At(at + Vec3(0, y, size.z / 2)).Paint(kPlan).Glow().MirrorX();
    m.Box({size.x, 0.06f, 0.06f}).At(at + Vec3(0, y, -size.z / 2)).Paint(kPlan).Glow();
  }
  return m;
}

/// A brick and what the segment still costs, floating over it.
void AddCostCanvas(GameObject& segment, DioramaSegment& view, Vec3 at) {
  // Two objects, so that the widget can be moved in plain island units while the canvas below it
  // carries the small scale. At 0.016, the icon of 110 is 1.76 units wide.
  GameObject& widget = segment.AddChild("CostWidget", at);
  view.costWidgetTransform = widget.transform();
  GameObject& canvas = ui::AddRect(widget, "CostCanvas").gameObject();
  canvas.transform().localScale(0.016f);
  canvas.AddComponent<ui::Canvas>(ui::Space::World).faceCamera = true;
  view.costCanvas = canvas;
  // Whatever belongs to the price has to be added before the loop below, which reaches just the
  // graphics that exist when it runs.
  const LayoutWidget pill = AddPill(canvas, "Cost");
  AddIcon(pill, "brick", 110);
  view.costLabel = AddText(pill, "Amount", "0", theme::kTitle);
  // The menu may move the price off its segment, over the island, which must not hide it.
  for (const Ref<ui::Graphic>& graphic : canvas.GetComponentsInChildren<ui::Graphic>(Inactive::Include)) {
    WorldUiExtensions::SetOnTop(*graphic, DepthComparison::Always);
  }
}

// Place, turn and plan are all given in the island's frame. The plan is not relative to the
// segment; BuildSegment converts it.
struct SegmentLook {
  std::string name;
  int cost;
  // Takes a biome for the sake of the town, whose props need one. The other models ignore it.
  std::function<MeshBuilder(const Biome&)> model;
  Vec3 at;
  Quat turn;
  /// The footprint of the plan, and where its label floats.
  Vec3 planSize;
  Vec3 planAt;
};

// The order is a contract: the position in this list ties the built segment to its price. Both
// callers get a fresh copy, so the content must not vary between calls. The costs add up to 595.
std::vector<SegmentLook> Looks() {
  // The front edge of the stands is 1.3 outside the touchline, at 5.8. The plan of the bleachers
  // is centred at -7 and 2.6 wide, so it covers -8.3 to -5.7, slightly more than the steps do.
  const float side = kPitchHalfWidth + 1.3f;
  return {
      {"Site", 0, [](const Biome&) { return BuildingSite(); }, Vec3(0), kNoRotation, {9, 0, 14}, Vec3(0)},
      {"Bleachers",
       25,
       [](const Biome&) { return Bleachers(); },
       {-side, 0, 0},
       FacingSide(-1),
       {2.6f, 0, 8},
       {-side - 1.2f, 0, 0}},
      {"EastStand",
       60,
       [](const Biome&) { return EastStand(); },
       {side, 0, 0},
       FacingSide(1),
       {3.4f, 0, 12},
       {side + 1.6f, 0, 0}},
      {"Floodlights",
       100,
       [](const Biome&) { return Floodlights(); },
       Vec3(0),
       kNoRotation,
       {19, 0, 17},
       Vec3(0, 0, -8.2f)},
      {"MainStand",
       160,
       [](const Biome&) { return MainStand(); },
       {-side, 0, 0},
       FacingSide(-1),
       {4.6f, 0, 13},
       {-side - 2.2f, 0, 0}},
      {"Town", 250, Town, Vec3(0), kNoRotation, {16, 0, 4}, {0, 0, 10.5f}},
  };
}

void BuildSegment(GameObject& diorama, Diorama& root, const SegmentLook& look) {
  GameObject& segment = diorama.AddChild(look.name, look.at);
  segment.transform().localRotation(look.turn);
  auto& view = segment.AddComponent<DioramaSegment>();
  GameObject& built = segment.AddChild("Built");
  // The model is copied into the function, because `look` belongs to a temporary list that is gone
  // after the loop, while the mesh may be built later.
  built.AddComponent<BiomeMesh>(
      "diorama/" + look.name, [model = look.model](const Biome& biome) { return model(biome).Build(); },
      Matte());
  // The plan is drawn in the island's frame, so it undoes the segment's own place and turn.
  GameObject& plan = segment.AddChild("Plan");
  // For the bleachers, the plan at -7 minus the segment at -5.8 gives -1.2; undoing the half turn
  // makes it 1.2, which is outward in the segment's frame.
  const Vec3 local = Inverse(look.turn) * (look.planAt - look.at);
  // Undoing a half turn makes the size (-2.6, 0, -8), and a box needs positive sides. This works
  // for quarter and half turns; at a slanted angle the result would no longer be the footprint.
  const Vec3 size = glm::abs(Inverse(look.turn) * look.planSize);
  plan.AddChild("Outline").AddComponent<MeshRenderer>(
      Plan(size, local).Build(),
      MakeMaterial({.glow = 0.6f, .transparent = true, .fog = false, .receiveShadows = false}));
  view.animator = segment.AddComponent<Animator>("diorama_segment");
  view.finishedFX = segment.AddChild("Dust", Vec3(0, 0.5f, 0))
                        .AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.2f,
                                                                       .bursts = {{0, 24}},
                                                                       .radius = 3,
                                                                       .lifetime = {0.6f, 1.1f},
                                                                       .speed = {3, 7},
                                                                       .size = {0.7f, 1.4f},
                                                                       .colors = {kWhite, Rgb(0xffe04a)},
                                                                       .drag = 3,
                                                                       .look = SpriteShape::Sparkle});
  // Floats 3 above the plan and not above the segment's origin. For the floodlights, that origin
  // is the middle of the pitch, while the plan lies at z = -8.2.
  AddCostCanvas(segment, view, local + Vec3(0, 3, 0));
  root.segments.push_back(view);
}

void BuildStadiumDistrict(GameObject& diorama) {
  diorama.SetLayerRecursive(Layers::kDiorama);
  auto& root = diorama.AddComponent<Diorama>();
  // The seed is created inside the function, so the island has the same shape each time it is
  // built for a given biome.
  AddBiomeMesh(diorama, "Island", [](const Biome& biome) {
    RandomSource random(3);
    return IslandModel(kIslandRadius, biome, random).Build();
  });
  AddBiomeMesh(diorama, "Pitch", [](const Biome& biome) {
    MeshBuilder m;
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i) {
      // A float division, as the half length is a float: 14 / 8 = 1.75. The first stripe is
      // centred at -7 + 0.875 = -6.125, and grass and stripe colours alternate from there.
      const float length = kPitchHalfLength * 2 / stripes;
      m.Box({kPitchHalfWidth * 2, 0.1f, length})
          .At({0, 0.05f, -kPitchHalfLength + length * (i + 0.5f)})
          .Paint(i % 2 ? biome.pitch.grass : biome.pitch.stripe);
    }
    const Color line = biome.pitch.line;
    // The lines are 0.02 thick and centred at 0.11, so they rest on the grass, whose top is at
    // 0.1.
    m.Box({kPitchHalfWidth * 2, 0.02f, 0.1f}).At({0, 0.11f, 0}).Paint(line);
    m.Disc(1.3f, 1.18f, 20).At({0, 0.11f, 0}).Paint(line);
    for (const float z : {-1.f, 1.f}) {
      m.Box({kPitchHalfWidth * 2, 0.02f, 0.1f}).At({0, 0.11f, z * kPitchHalfLength}).Paint(line);
      // One post is placed at x = -1.3 and the mirror makes its twin. The crossbar is 2.74 long:
      // the 2.6 between the posts' centres plus one post's width, so it ends flush with both.
      m.Box({0.14f, 1, 0.14f}).At({-1.3f, 0.6f, z * (kPitchHalfLength - 0.1f)}).Paint(kWhite).MirrorX();
      m.Box({2.74f, 0.14f, 0.14f}).At({0, 1.1f, z * (kPitchHalfLength - 0.1f)}).Paint(kWhite);
    }
    for (const float x : {-1.f, 1.f}) {
      m.Box({0.1f, 0.02f, kPitchHalfLength * 2}).At({x * kPitchHalfWidth, 0.11f, 0}).Paint(line);
    }
    return m.Build();
  });
  for (const SegmentLook& look : Looks()) BuildSegment(diorama, root, look);
  // Has to come last: the call at the top ran before these children were added and could not reach
  // them.
  diorama.SetLayerRecursive(Layers::kDiorama);
}

}  // namespace

std::shared_ptr<DioramaControllerConfig> MakeDioramaControllerConfig() {
  DioramaConfig district{.prefab = Template("StadiumDistrict", BuildStadiumDistrict),
                         .displayName = "Stadium district"};
  // Must walk the same list in the same order as BuildStadiumDistrict, since a config has no name
  // to match it to its segment.
  for (const SegmentLook& look : Looks()) district.segmentConfigs.push_back({.cost = look.cost});
  return std::make_shared<DioramaControllerConfig>(DioramaControllerConfig{
      .pool = {.configs = {district}}, .scene = kDioramaScene, .dioramaCollectiblePrefab = DioramaPickup()});
}

void BuildDioramaScene(Scene& scene) {
  GameObject& root = scene.Add("Diorama");
  root.transform().localPosition(kFarAway);
  GameObject& eye = root.AddChild("Camera", {0, 46, -50});
  // LookAt wants a point in the world, whereas the camera's own place is given relative to the
  // root. That is why kFarAway is added here and not above.
  eye.transform().LookAt(kFarAway + Vec3(0, -3, 1));
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 40;
  // Stays off after building, so that this scene does not take over the picture; DioramaCamera
  // gets the reference to it.
  camera.enabled(false);
  eye.AddComponent<DioramaCamera>().cam = camera;
  root.AddChild("SpawnContainer").AddComponent<DioramaSpawnContainer>();
}

}  // namespace toepoke

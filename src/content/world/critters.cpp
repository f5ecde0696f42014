/*
 * Builds three obstacles, each on a given object: a robot, a cow and a cactus. Robot and cow go
 * through MakeObstacle, which reads the settings, and then get a collider, a sound and limbs; the
 * cactus is a single mesh that stands still. Each limb is modelled round its own joint, which is
 * its origin, and AddLimb sets it at that joint in its parent, so that it can swing there.
 * Colliders sit on the object itself and meshes under its "Look" child, so the model can turn
 * apart from the physics.
 */
#include "content/world/critters.h"

#include "content/sound/game_sounds.h"
#include "content/world/biomes.h"
#include "content/world/level_settings.h"
#include "content/world/obstacles.h"
#include "content/world/reactions.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "gameplay/effects/effects.h"
#include "gameplay/obstacles/hazards.h"
#include "model/layers.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

const Color kInk = Rgb(0x2b2740);
const Color kPink = Rgb(0xffa3b5);
const Color kBrass = Rgb(0xffc933);

/// Swings round after its parent, which turns on the spot.
class TurnSmoothly : public Component {
  void Start() override { _rotation = transform().rotation(); }
  void LateUpdate() override {
    // The model is a child and would turn at once with its parent, so it keeps a rotation of its
    // own in world space and sets it anew each frame.
    _rotation = Slerp(_rotation, transform().parent()->rotation(), Damp(0.5f, Time::deltaTime()));
    transform().rotation(_rotation);
  }

  Quat _rotation = kNoRotation;
};

/// Returns the object under which the model goes. A walk cycle is made for `stride` metres a second.
GameObject& MakeObstacle(GameObject& object, const Json& settings, const char* clips, float stride) {
  object.layer(Layers::kObstacles);
  GameObject& look = object.AddChild("Look");
  object.AddComponent<Flinch>();
  auto& obstacle = object.AddComponent<Kestwin::Obstacle>();
  // A `to` in the settings makes it walk. Without one the Animator is off, and there is no target
  // or Rigidbody.
  obstacle.isDynamic = !settings["to"].IsNull();
  obstacle.movementSpeed = ReadSize(settings, "speed", stride);
  look.AddComponent<Animator>(clips).enabled(obstacle.isDynamic);
  // Matches the steps to the ground covered: a robot with a stride of 3 and a speed of 4.5 plays
  // its walk at 1.5.
  look.AddComponent<AnimationSpeedSetter>().animationSpeed = obstacle.movementSpeed / stride;
  if (obstacle.isDynamic) {
    obstacle.targetPoint = object.AddChild("Target", settings.Get<Vec3>("to")).transform();
    object.AddComponent<Rigidbody>().isKinematic(true);
    look.AddComponent<TurnSmoothly>();
  }
  return look;
}

GameObject& AddLimb(GameObject& parent, std::string name, Vec3 joint, std::shared_ptr<Mesh> mesh) {
  GameObject& limb = parent.AddChild(std::move(name), joint);
  limb.AddComponent<MeshRenderer>(std::move(mesh));
  return limb;
}

/// A herd or a row of cacti would cost its triangles twice, were its shadows not cast by plain blobs.
std::shared_ptr<Mesh> WithShadowOf(MeshBuilder& model, std::initializer_list<Bounds> blobs) {
  MeshBuilder shadow;
  // Each blob is a unit sphere stretched to fill its box. The robot's first box, 1.7 by 1.3 by 1.4
  // from the ground up, gives radii of 0.85, 0.65 and 0.7 round a centre at 0.65.
  for (const Bounds& blob : blobs) shadow.Sphere(1, 7).Scale(blob.extents()).At(blob.center());
  std::shared_ptr<Mesh> mesh = model.Build();
  mesh->shadowProxy = shadow.Build();
  return mesh;
}

/// A pair, looking along +z.
void AddEyes(MeshBuilder& mesh, Vec3 right, float radius) {
  mesh.Sphere(radius, 8).Scale({1, 1.15f, 0.5f}).At(right).MirrorX().Glow(0.4f);
  // The pupil reaches 0.35 + 0.55 * 0.5 = 0.625 radii forward and the white only 0.5, so the pupil
  // stands out in front. The shift of 0.1 towards the middle makes the eyes converge a little.
  mesh.Sphere(radius * 0.55f, 6)
      .Scale({1, 1.15f, 0.5f})
      .At(right + Vec3(-0.1f, 0, 0.35f) * radius)
      .MirrorX()
      .Paint(kInk);
}

std::shared_ptr<Mesh> RobotBody() {
  const Color tin = Rgb(0xff8a2b), trim = Rgb(0x5a4fd9), pale = Rgb(0xe6f1ff);
  MeshBuilder robot;
  robot.RoundedBox({1.7f, 1.3f, 1.4f}, 0.25f).At({0, 0.65f, 0}).Paint(Shade(tin, 0.85f), tin);
  robot.RoundedBox({1, 0.7f, 0.14f}, 0.06f, 0).At({0, 0.65f, 0.7f}).Paint(pale);
  for (auto [x, color] : {std::pair(-0.28f, trim), std::pair(0.f, kBrass), std::pair(0.28f, Rgb(0x4fd66b))}) {
    robot.Icosphere(0.11f, 0).At({x, 0.65f, 0.78f}).Paint(color).Glow(0.7f);
  }
  robot.Capsule({0.95f, 1, 0}, {1.05f, 0.6f, 0.55f}, 0.2f, 0.16f, 6).MirrorX().Paint(pale);
  robot.Sphere(0.25f, 6).At({1.05f, 0.55f, 0.68f}).MirrorX().Paint(trim);
  robot.RoundedBox({1.45f, 1, 1.2f}, 0.3f).At({0, 1.86f, 0}).Paint(pale);
  // One bar through the head makes both ears: at 1.7 long, it stands out 0.125 on each side of a
  // head 1.45 wide.
  robot.Cylinder(0.24f, 1.7f, 8).Rotate({0, 0, 90}).At({0, 1.86f, 0}).Paint(trim);
  AddEyes(robot, {0.32f, 1.98f, 0.6f}, 0.24f);
  robot.Box({0.6f, 0.1f, 0.06f}).At({0, 1.6f, 0.59f}).Paint(kInk);
  robot.Rod({0, 2.3f, 0}, {0, 2.75f, 0}, 0.05f, 4).Paint(kInk);
  robot.Sphere(0.17f, 6).At({0, 2.82f, 0}).Paint(trim).Glow(0.7f);
  return WithShadowOf(
      robot, {{{-0.85f, 0, -0.7f}, {0.85f, 1.3f, 0.7f}}, {{-0.7f, 1.35f, -0.6f}, {0.7f, 2.35f, 0.6f}}});
}

std::shared_ptr<Mesh> RobotLeg() {
  MeshBuilder leg;
  leg.Rod({0, 0.1f, 0}, {0, -0.35f, 0}, 0.17f).Paint(kInk);
  // The sole is at -0.6 and BuildWalker sets the joint at 0.6, so the foot rests on the ground.
  // Change one with the other.
  leg.RoundedBox({0.62f, 0.32f, 1.05f}, 0.14f, 0).At({0, -0.44f, 0.12f}).Paint(Rgb(0x5a4fd9));
  return leg.Build();
}

std::shared_ptr<Mesh> RobotKey() {
  MeshBuilder key;
  key.Rod({0, 0, 0.1f}, {0, 0, -0.6f}, 0.09f).Paint(kBrass);
  key.Torus(0.26f, 0.1f, 8, 4).At({0.32f, 0, -0.65f}).MirrorX().Paint(kBrass);
  return key.Build();
}

std::shared_ptr<Mesh> CowBody() {
  MeshBuilder cow;
  cow.RoundedBox({1.8f, 1.5f, 2.9f}, 0.6f, 2).Paint(Rgb(0xe9e4ee), kWhite);
  // Position and half sizes. Each patch is a flattened ball sunk in the hide: the first reaches x
  // = 0.98, just past the flank at 0.9.
  const std::pair<Vec3, Vec3> patches[] = {
      {{0.78f, 0.1f, 0.5f}, {0.2f, 0.45f, 0.5f}},     {{0.78f, -0.1f, -0.6f}, {0.18f, 0.3f, 0.36f}},
      {{-0.78f, 0.05f, -0.4f}, {0.2f, 0.45f, 0.55f}}, {{-0.78f, -0.1f, 0.65f}, {0.18f, 0.28f, 0.3f}},
      {{0.15f, 0.64f, -0.55f}, {0.45f, 0.18f, 0.5f}}, {{-0.2f, 0.64f, 0.45f}, {0.3f, 0.16f, 0.32f}}};
  for (auto [at, size] : patches) cow.Sphere(1, 8).Scale(size).At(at).Paint(kInk);
  cow.Sphere(0.38f, 6).At({0, -0.72f, -0.35f}).Paint(kPink);
  cow.Lathe({{0, -0.2f}, {0.25f, -0.2f}, {0.17f, 0.08f}, {0, 0.2f}}, 8).At({0, -0.42f, 1.62f}).Paint(kBrass);
  return WithShadowOf(cow, {{{-0.9f, -0.75f, -1.45f}, {0.9f, 0.72f, 1.45f}}});
}

std::shared_ptr<Mesh> CowHead() {
  MeshBuilder head;
  head.RoundedBox({1.25f, 1.2f, 1.1f}, 0.42f).At({0, 0.3f, 0.35f});
  head.RoundedBox({1.3f, 0.68f, 0.75f}, 0.32f).At({0, -0.05f, 0.9f}).Paint(kPink);
  head.Sphere(0.1f, 5).At({0.26f, 0.04f, 1.23f}).MirrorX().Paint(Shade(kPink, 0.55f));
  AddEyes(head, {0.3f, 0.55f, 0.86f}, 0.22f);
  head.Sphere(1, 6)
      .Scale({0.36f, 0.19f, 0.11f})
      .Rotate({0, 0, -15})
      .At({0.86f, 0.5f, 0.3f})
      .MirrorX()
      .Paint(kInk);
  head.Capsule({0.36f, 0.8f, 0.3f}, {0.55f, 1.22f, 0.35f}, 0.14f, 0.06f, 5).MirrorX().Paint(Rgb(0xffdf94));
  head.Sphere(0.26f, 6).Scale({1, 0.6f, 1}).At({0, 0.9f, 0.45f}).Paint(kInk);
  return WithShadowOf(head, {{{-0.6f, -0.3f, -0.2f}, {0.6f, 0.85f, 1}}});
}

std::shared_ptr<Mesh> CowLeg() {
  MeshBuilder leg;
  leg.Rod({0, 0.25f, 0}, {0, -0.6f, 0}, 0.26f, 7);
  // The hoof ends at -0.85, as far down as BuildCow places the joint above the ground.
  leg.Cone(0.32f, 0.27f, 0.26f, 7).At({0, -0.72f, 0}).Paint(kInk);
  return leg.Build();
}

std::shared_ptr<Mesh> CowTail() {
  MeshBuilder tail;
  tail.Rod({0, 0, 0.1f}, {0, -0.65f, -0.3f}, 0.07f, 4);
  tail.Capsule({0, -0.65f, -0.3f}, {0, -0.85f, -0.34f}, 0.1f, 0.16f, 5).Paint(kInk);
  return tail.Build();
}

/// In a red pot and with a scowl, so that nobody takes it for scenery.
std::shared_ptr<Mesh> CactusMesh() {
  const Color green = Rgb(0x12a05c), clay = Rgb(0xf2543d);
  MeshBuilder cactus;
  cactus
      .Lathe(
          {{0.62f, 0}, {0.8f, 0.45f}, {0.8f, 0.45f}, {0.92f, 0.45f}, {0.92f, 0.7f}, {0.92f, 0.7f}, {0, 0.7f}})
      .Paint(Shade(clay, 0.85f), clay);
  // Colours the 12 sides in turn by sectors of 30 degrees. At 45 degrees the sector is 1 and gets
  // green, at 15 it is 0 and gets the darker shade. Rounding down, not towards zero, keeps the
  // pattern going on the other side: -15 degrees gives -1, which is green again.
  cactus.Capsule(0.62f, 2.7f, 12).At({0, 1.55f, 0}).PaintFaces([&](Vec3 centre, Vec3) {
    return FloorToInt(std::atan2(centre.x, centre.z) * kRadToDeg / 30) % 2 ? green : Shade(green, 0.8f);
  });
  // The cone is 0.36 long and raised by 0.16, which leaves its base 0.02 below the root. It must
  // be turned before it is moved to `root`, or the turn would swing it about the origin.
  const auto spine = [&](Vec3 root, Vec3 direction) {
    cactus.Cone(0.055f, 0, 0.36f, 3)
        .At({0, 0.16f, 0})
        .Rotate(FromToRotation(kUp, direction))
        .At(root)
        .Paint(Rgb(0xfff6d6))
        .Glow(0.6f);
  };
  for (auto [side, y] : {std::pair(-1.f, 1.25f), std::pair(1.f, 1.6f)}) {
    const Vec3 elbow(side * 1.05f, y, 0), tip = elbow + kUp * 0.7f;
    cactus.Rod({0, y, 0}, elbow, 0.27f, 7).Paint(Shade(green, 0.9f));
    cactus.Capsule(elbow, tip, 0.29f, 0.29f, 7).Paint(green);
    for (Vec3 out : {kRight * side, kForward, -kForward}) spine(Lerp(elbow, tip, 0.5f) + out * 0.27f, out);
    spine(tip + kUp * 0.27f, kUp);
  }
  // Steps of 137.5 degrees, the golden angle, wind the spines round the trunk without lining them
  // up in columns, from a height of 0.85 to 2.425.
  for (int i = 0; i < 22; ++i) {
    const Vec3 out = Euler(0, 137.5f * i, 0) * kForward;
    const float y = 0.85f + 0.075f * i;
    // Leaves bare the patch where the face goes, at -z from 1.4 up. Spine 9, at 157.5 degrees and
    // 1.525 high, is left out; spine 1, at 137.5 degrees but only 0.925 high, stays.
    if (out.z > -0.6f || y < 1.4f) spine(out * 0.58f + kUp * y, out + kUp * 0.3f);
  }
  for (int petal = 0; petal < 5; ++petal) {
    // Moved out first and turned after, the other way round from a spine, so that each petal
    // swings about the axis of the trunk, 72 degrees on from the last.
    cactus.Sphere(0.19f, 5)
        .Scale({1, 0.5f, 1})
        .At({0, 2.92f, 0.22f})
        .Rotate({0, 72.f * petal, 0})
        .Paint(Rgb(0xff6fb1));
  }
  cactus.Icosphere(0.14f, 0).At({0, 3, 0}).Paint(kBrass);

  MeshBuilder face;
  AddEyes(face, {0.23f, 2.05f, 0.56f}, 0.18f);
  face.Box({0.4f, 0.1f, 0.1f}).Rotate({0, 0, 24}).At({0.23f, 2.25f, 0.62f}).MirrorX().Paint(kInk);
  face.Tube({{-0.2f, 1.58f, 0.59f}, {0, 1.68f, 0.63f}, {0.2f, 1.58f, 0.59f}}, 0.045f, 4).Paint(kInk);
  // AddEyes works along +z, so the face is made there and then given a half turn to -z, onto the
  // patch without spines.
  cactus.Add(face).Rotate({0, 180, 0});
  return WithShadowOf(cactus, {{{-0.6f, 0, -0.6f}, {0.6f, 2.9f, 0.6f}},
                               {{0.78f, 1, -0.27f}, {1.32f, 2.2f, 0.27f}},
                               {{-1.32f, 1.35f, -0.27f}, {-0.78f, 2.55f, 0.27f}}});
}

Template SmokePuff() {
  return {"SmokePuff", [](GameObject& puff) {
            AddSound<PlaySoundOnEnableBehaviour>(puff, Sfx::Burst);
            GameObject& cloud = puff.AddChild("Cloud", {0, 0.9f, -0.6f});
            auto& smoke = cloud.AddComponent<ParticleSystem>(
                ParticleSettings{.duration = 0.1f,
                                 .playOnAwake = true,
                                 .bursts = {{0, 16}},
                                 .radius = 0.6f,
                                 .lifetime = {0.5f, 0.85f},
                                 .speed = {4, 8},
                                 .size = {1, 1.8f},
                                 .spin = {-90, 90},
                                 .gravity = -3,
                                 .drag = 5,
                                 .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0}},
                                 .look = SpriteShape::Puff});
            // The cloud ends the whole puff, scraps included, once its own particles are gone.
            smoke.onParticleFinished.Add(puff, [&puff] { Destroy(puff); });
            cloud.AddComponent<UnscaledTimeParticle>();
            cloud.AddChild("Scraps").AddComponent<ParticleSystem>(
                ParticleSettings{.duration = 0.1f,
                                 .playOnAwake = true,
                                 .bursts = {{0, 14}},
                                 .shape = EmitShape::Cone,
                                 .angle = 70,
                                 .lifetime = 0.7f,
                                 .speed = {7, 13},
                                 .size = {0.2f, 0.36f},
                                 .spin = {-500, 500},
                                 .colors = {kWhite, kInk},
                                 .gravity = 22,
                                 .drag = 1.5f,
                                 .look = SpriteShape::Square,
                                 .facing = ParticleFacing::Tumble});
          }};
}

}  // namespace

void BuildWalker(GameObject& object, const Json& settings) {
  GameObject& look = MakeObstacle(object, settings, "robot", 3);
  // Reaches from -1 to 3, so that the rounded lower end is below the ground and the ball meets the
  // straight side, from 0 to 2.
  object.AddComponent<CapsuleCollider>(1, 4).center(kUp).material(Springy(0.5f));
  AddSound<SoundOnImpact>(object, Sfx::Boing, 0.1f).pitch = 1.6f;
  GameObject& body = AddLimb(look, "Body", {0, 0.55f, 0}, SharedMesh("robot", RobotBody));
  // The key hangs from the body and moves with it; the legs hang from `look`, so the body can bob
  // without lifting them.
  AddLimb(body, "Key", {0, 0.7f, -0.7f}, SharedMesh("robot key", RobotKey));
  AddLimb(look, "LeftLeg", {-0.45f, 0.6f, 0}, SharedMesh("robot leg", RobotLeg));
  AddLimb(look, "RightLeg", {0.45f, 0.6f, 0}, SharedMesh("robot leg", RobotLeg));
}

void BuildCow(GameObject& object, const Json& settings) {
  GameObject& look = MakeObstacle(object, settings, "cow", 2);
  object.AddComponent<Kestwin::Cow>();
  // Stands on the ground, 2.3 high, and lies 0.25 forward: from the rump at -1.45 to 1.95, which
  // takes in part of the head.
  object.AddComponent<BoxCollider>(Vec3(1.8f, 2.3f, 3.4f)).center({0, 1.15f, 0.25f}).material(Springy(0.4f));
  AddSound<SoundOnImpact>(object, Sfx::Moo, 0.1f);
  GameObject& body = AddLimb(look, "Body", {0, 1.5f, 0}, SharedMesh("cow", CowBody));
  AddLimb(body, "Head", {0, 0.45f, 1.25f}, SharedMesh("cow head", CowHead));
  AddLimb(body, "Tail", {0, 0.4f, -1.42f}, SharedMesh("cow tail", CowTail));
  for (auto [end, z] : {std::pair("Front", 0.9f), std::pair("Hind", -0.9f)}) {
    for (auto [side, x] : {std::pair("LeftLeg", -0.5f), std::pair("RightLeg", 0.5f)}) {
      AddLimb(look, std::string(end) + side, {x, 0.85f, z}, SharedMesh("cow leg", CowLeg));
    }
  }
}

void BuildCactus(GameObject& object) {
  // There are no settings to read, so the layer and the Flinch that MakeObstacle gives the others
  // are set here.
  object.layer(Layers::kObstacles);
  object.AddChild("Look").AddComponent<MeshRenderer>(SharedMesh("cactus", CactusMesh));
  // Runs up to 2.9, the top of the trunk; as with the robot, the rounded bottom is sunk in the
  // ground.
  object.AddComponent<CapsuleCollider>(0.75f, 3.8f).center(kUp);
  object.AddComponent<Flinch>();
  object.AddComponent<Kestwin::Cactus>().ballSmokePuffParticle = SmokePuff();
  // Counts as a hole to the search for safe ground, or a revive would put the ball back on the spines.
  object.AddChild("Danger")
      .layer(Layers::kHoles)
      .AddComponent<MeshCollider>(CylinderHull(2.5f, -0.3f, -0.1f, 8))
      .isTrigger(true);
}

}  // namespace toepoke

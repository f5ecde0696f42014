/*
 * Builds a goal from child objects in a space of its own, where the field lies on +z and the net
 * on -z. BuildGoal passes a standard detector to BuildGoalWith, which turns the object half round,
 * adds the frame, net, glow and confetti, and then two scoring triggers: a ring for a perfect goal
 * and a box behind the line for a plain one. GoalCelebration answers the game's results with the
 * particle systems and the ring that these steps hand to it. BuildChestBoard stands apart, and
 * reuses the ring's mesh.
 */
#include "content/world/goal.h"

#include "content/pickups/pickup_models.h"
#include "content/world/biomes.h"
#include "content/world/goal_net.h"
#include "content/world/obstacles.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/transform_tweens.h"
#include "framework/actors/actor_behaviour.h"
#include "gameplay/goal/goal_views.h"
#include "gameplay/modes/interlude_managers.h"
#include "gameplay/physics/contact_reporters.h"
#include "model/layers.h"
#include "progression/missions/missions.h"

namespace toepoke {
namespace {

constexpr float kHalfWidth = kGoalWidth / 2;
constexpr float kPostRadius = 0.22f;
constexpr float kTargetRadius = 1.05f;
/// A ball's width: the whole ball has to cross the line.
constexpr float kLineToVolume = 0.9f;
// Maximum lets the livelier of the two touching materials decide, so even a dull ball meets a
// bounciness of at least 0.65.
constexpr PhysicsMaterial kWoodwork{
    .friction = 0.2f, .bounciness = 0.65f, .bounceCombine = MaterialCombine::Maximum};

// Traces half of the frame, from the foot of one post to the middle of the bar, and mirrors it.
// The four angles round the corner about (5.05, 3.95): 0 degrees gives (5.5, 3.95), where the post
// ends, and 90 gives (5.05, 4.4), where the bar begins.
std::shared_ptr<Mesh> FrameMesh() {
  constexpr float kBend = 0.45f;
  std::vector<Vec3> half{{kHalfWidth, 0, 0}};
  for (float angle : {0, 30, 60, 90}) {
    half.push_back(Vec3(kHalfWidth - kBend, kGoalHeight - kBend, 0) + Euler(0, 0, angle) * kRight * kBend);
  }
  half.emplace_back(0, kGoalHeight, 0);
  MeshBuilder frame;
  frame.Tube(half, kPostRadius, 10).MirrorX();
  frame.Lathe({{0.36f, 0}, {0.34f, 0.14f}, {kPostRadius, 0.22f}}, 10).At({kHalfWidth, 0, 0}).MirrorX();

  const Vec3 shoulder(kHalfWidth, kNetBackHeight, -kNetRoofDepth), heel(kHalfWidth, 0.08f, -kNetDepth);
  // The first stay starts 0.1 in from the corner, since the bend cuts the corner off. Multiplying
  // by (0, 1, 1) sets x to zero, so the last two run to the middle, and their mirror images
  // complete the rods across the back.
  const std::pair<Vec3, Vec3> stays[] = {{{kHalfWidth - 0.1f, kGoalHeight - 0.1f, 0}, shoulder},
                                         {shoulder, heel},
                                         {heel, {kHalfWidth, 0.08f, 0}},
                                         {heel, heel * Vec3(0, 1, 1)},
                                         {shoulder, shoulder * Vec3(0, 1, 1)}};
  for (auto [from, to] : stays) frame.Rod(from, to, 0.085f, 5).MirrorX().Paint(Rgb(0xdfe6f2));
  return frame.Build();
}

void AddFrame(GameObject& goal) {
  GameObject& frame = goal.AddChild("Frame").layer(Layers::kObstacles);
  frame.AddComponent<MeshRenderer>(SharedMesh("goal/frame", FrameMesh),
                                   MakeMaterial({.glow = 0.3f, .receiveShadows = false}));
  frame.AddComponent<GoalAnimation>(GoalAnimationElement::Gate);
  frame.AddChild("Bar", {0, kGoalHeight, 0})
      .AddComponent<CapsuleCollider>(kPostRadius, kGoalWidth, CapsuleCollider::Direction::X)
      .material(kWoodwork)
      .gameObject()
      .AddComponent<GateCollider>();
  for (auto [tag, side] : {std::pair(Tags::kPostL, -1.f), std::pair(Tags::kPostR, 1.f)}) {
    GameObject& post = frame.AddChild(std::string(tag), {side * kHalfWidth, 0, 0}).tag(tag);
    // The goalkeeper knows that he is between the posts by their right axes, which point inwards.
    post.transform().localEulerAngles({0, side > 0 ? 180 : 0, 0});
    // With its rounded ends the capsule runs from 0.66 under the ground to 4.62, the top of the
    // bar. The lower end is buried so that a rolling ball meets a straight side.
    post.AddComponent<CapsuleCollider>(kPostRadius, kGoalHeight + 4 * kPostRadius)
        .center({0, kGoalHeight / 2 - kPostRadius, 0})
        .material(kWoodwork);
    post.AddComponent<GateCollider>();
  }
}

/// A glow on the turf inside the goal.
void AddGlow(GameObject& goal) {
  GameObject& glow = goal.AddChild("Glow");
  const auto build = [](const Biome& biome) {
    MeshBuilder floor;
    // The front edge gets an alpha of 0.7 and the back edge 0.05, so the glow thins out towards
    // the back of the net.
    floor.Plane({kGoalWidth, kNetDepth}).At({0, 0.03f, -kNetDepth / 2}).Paint([&](Vec3 p) {
      return WithAlpha(Lerp(biome.secondary, kWhite, 0.3f), p.z > -1 ? 0.7f : 0.05f);
    });
    return floor.Build();
  };
  glow.AddComponent<BiomeMesh>(
      "goal/glow", build,
      MakeMaterial({.texture = PlainNetTexture(), .glow = 1, .transparent = true, .order = -2}));
  glow.AddComponent<FadeGoalVolumeAnimation>();
}

void MakeScoringVolume(GameObject& volume, TriggerType type, const AddGoalDetector& addDetector) {
  volume.layer(Layers::kBallTriggers);
  addDetector(volume, type);
  volume.AddComponent<GoalTrigger>().isPerfect = type == TriggerType::Perfect;
}

/// Faces +z, which the goal turns towards the field.
std::shared_ptr<Mesh> TargetMesh() {
  MeshBuilder target;
  const Color red = Rgb(0xff3b4e);
  // A ring reaches in to the radius of the next entry. The last entry is no ring: its 0 closes the
  // yellow middle, which is why the loop stops at 4.
  const std::pair<float, Color> rings[] = {
      {1, red}, {0.76f, kWhite}, {0.52f, red}, {0.28f, Rgb(0xffd92e)}, {0, kClear}};
  for (int i = 0; i < 4; ++i) {
    target.Disc(rings[i].first * kTargetRadius, rings[i + 1].first * kTargetRadius, 20)
        .Rotate({90, 0, 0})
        .Paint(rings[i].second);
  }
  return target.Build();
}

/// Throws the confetti at a goal. The target beats gently, and bursts when it is hit.
class GoalCelebration : public Behaviour, public IAnyGameResultListener {
 public:
  // BuildGoalWith sets the confetti, and AddTarget the other two. They must be in place before
  // Start, which uses the target at once.
  Ref<ParticleSystem> confetti;
  Ref<ParticleSystem> stars;
  Ref<Transform> target;

  void Inject(Contexts& contexts) { contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this); }
  void Start() override { ScaleTo(*target, Vec3(1.08f), 0.55f).Ease(Ease::InOutSine).Yoyo(); }

  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    // A result other than a perfect goal switches the rings on again, so a target that has burst
    // comes back with the next such result.
    target->gameObject().SetActive(result != GameResult::ScoredPerfectly);
    // In an interlude these results stand for a miss.
    if (IsWin(result) && !ActiveInterlude()) confetti->Play();
    if (result == GameResult::ScoredPerfectly) stars->Play();
  }
};

// The cannons stand 0.8 outside the posts, and each throws 60 + 35 + 25 = 120 pieces within half a
// second. The system returned sits on their parent, and gives GoalCelebration one reference for
// the pair.
ParticleSystem& AddConfetti(GameObject& goal) {
  GameObject& confetti = goal.AddChild("Confetti");
  for (float side : {-1, 1}) {
    GameObject& cannon = confetti.AddChild("Cannon", {side * (kHalfWidth + 0.8f), 0.3f, 0.5f});
    cannon.transform().localEulerAngles({12, 0, side * 18});
    cannon.AddComponent<ParticleSystem>(ParticleSettings{
        .duration = 0.6f,
        .bursts = {{0, 60}, {0.25f, 35}, {0.5f, 25}},
        .shape = EmitShape::Cone,
        .angle = 24,
        .lifetime = {1.8f, 2.6f},
        .speed = {12, 36},
        .size = {0.2f, 0.32f},
        .spin = {-330, 330},
        .colors = {Rgb(0xff4d6d), Rgb(0xffd92e), Rgb(0x3ed0ff), Rgb(0x7bf05a), Rgb(0xb97bff), kWhite},
        .gravity = 9,
        .drag = 2.6f,
        .sizeOverLife = {{0, 1}, {0.85f, 1}, {1, 0}},
        .look = SpriteShape::Square,
        .aspect = 1.6f,
        .facing = ParticleFacing::Tumble,
        .order = 1});
  }
  return confetti.AddComponent<ParticleSystem>();
}

// The place is given as the player sees it, but he faces the goal, so its own +x is on his left.
// That is why x changes sign: the default (3.7, 2.7) becomes (-3.7, 2.7).
void AddTarget(GameObject& goal, Vec2 place, GoalCelebration& celebration,
               const AddGoalDetector& addDetector) {
  // It stands ahead of the goal's volume, since the first volume touched decides the kind of goal.
  GameObject& perfect = goal.AddChild("Perfect", {-place.x, place.y, -0.45f});
  MakeScoringVolume(perfect, TriggerType::Perfect, addDetector);
  // Integer division makes the points come in pairs: 0 and 1 both give 0 degrees, 2 and 3 give 30,
  // one 0.1 ahead and one 0.1 behind. The 12 pairs outline a disc with a radius of 0.75, against
  // 1.05 for the drawn rings, so a ball that just brushes the rim does not count as perfect.
  std::vector<Vec3> disc;
  for (int i = 0; i < 24; ++i) {
    disc.push_back(Euler(0, 0, 30.f * (i / 2)) * kUp * (kTargetRadius - 0.3f) +
                   kForward * (i % 2 ? 0.1f : -0.1f));
  }
  perfect.AddComponent<MeshCollider>(disc).isTrigger(true);

  GameObject& rings = perfect.AddChild("Target");
  rings
      .AddComponent<MeshRenderer>(SharedMesh("goal/target", TargetMesh),
                                  MakeMaterial({.glow = 1, .twoSided = true, .receiveShadows = false}))
      .castShadows = false;
  celebration.target = rings.transform();
  // The stars hang on the trigger's object and not on the rings, because the rings are switched
  // off just before the stars play.
  celebration.stars =
      perfect.AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                            .bursts = {{0, 30}},
                                                            .lifetime = {0.7f, 1.2f},
                                                            .speed = {6, 18},
                                                            .size = {0.5f, 1},
                                                            .spin = {-300, 300},
                                                            .colors = {Rgb(0xff3b4e), kWhite, Rgb(0xffd92e)},
                                                            .gravity = 7,
                                                            .drag = 3,
                                                            .sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}},
                                                            .look = SpriteShape::Star,
                                                            .order = 1});
}

void AddVolumes(GameObject& goal, const AddGoalDetector& addDetector) {
  // Clear of the net on every side, so that only a ball that came in by the front can touch it.
  const Vec3 inside(kGoalWidth - 0.4f, kNetBackHeight - 0.1f, kNetRoofDepth - kLineToVolume);
  // The space inside is 10.6 by 3.9 by 1.5, and lies from 0.9 to 2.4 behind the line. The collider
  // is 1 taller with its middle 0.5 lower, so it spans -1 to 3.9 and its top stays where it was.
  GameObject& volume = goal.AddChild("GoalVolume", {0, inside.y / 2, -kLineToVolume - inside.z / 2});
  // It reaches into the ground, because a goalkeeper looks for it along a ray at the height of his soles.
  volume.AddComponent<BoxCollider>(inside + kUp).center(-0.5f * kUp).isTrigger(true);
  MakeScoringVolume(volume, TriggerType::Goal, addDetector);

  // Far larger than the goal, 80 by 20 from the ground up, so that a swipe aimed past the posts
  // still finds a point in this plane.
  goal.AddChild("AimPlane", {0, 10, -0.3f})
      .layer(Layers::kSwipeRaycastCollider)
      .AddComponent<BoxCollider>(Vec3(80, 20, 0.2f));
  // Its edges keep 0.8 from the middles of the posts and 0.7 from that of the bar. Half a ball,
  // 0.45, and the wood's radius, 0.22, take up 0.67, so a ball centred on those edges still clears
  // the frame.
  goal.AddChild("AimTarget", {0, kGoalHeight / 2 - 0.3f, -0.3f})
      .layer(Layers::kCorrectedGoalTarget)
      .AddComponent<BoxCollider>(Vec3(kGoalWidth - 1.6f, kGoalHeight - 0.6f, 0.2f))
      .center({0, -0.1f, 0});
}

/// A board on two posts that shows the target ring beside an open chest of gold, facing -z.
std::shared_ptr<Mesh> ChestBoardMesh() {
  constexpr float kWidth = 7, kHeight = 3, kMiddle = 6.8f;
  MeshBuilder board;
  board.Rod({kWidth / 2 - 0.8f, 0, 0.1f}, {kWidth / 2 - 0.8f, kMiddle, 0.1f}, 0.13f)
      .MirrorX()
      .Paint(Rgb(0xdfe6f2));
  board.RoundedBox({kWidth + 0.36f, kHeight + 0.36f, 0.2f}, 0.3f, 1)
      .At({0, kMiddle, 0.1f})
      .Paint(Rgb(0xffad1a));
  board.RoundedBox({kWidth, kHeight, 0.24f}, 0.2f, 1).At({0, kMiddle, 0}).Paint(Rgb(0x222a6e), Rgb(0x3a49ad));
  const Vec3 chest(-1.6f, kMiddle - 1.05f, -0.55f);
  board.Add(*ChestMesh()).At(chest);
  board.Add(*ChestLidMesh()).Rotate({-35, 0, 0}).At(chest + Vec3(0, kChestSize.y, kChestSize.z / 2));
  // TargetMesh faces +z and the board -z, hence the half turn. At -0.16 the rings stand just ahead
  // of the panel, whose face is at -0.12.
  board.Add(*TargetMesh()).Rotate({0, 180, 0}).Scale(1.15f).At({1.75f, kMiddle, -0.16f});
  return board.Build();
}

}  // namespace

void BuildChestBoard(GameObject& board) {
  board
      .AddComponent<MeshRenderer>(SharedMesh("goal/chest board", ChestBoardMesh),
                                  MakeMaterial({.glow = 0.2f, .transparent = true}))
      .castShadows = false;
  board.AddComponent<ChestBoardBehaviour>();
}

void BuildGoal(GameObject& goal, const Json& settings) {
  BuildGoalWith(goal, settings, [](GameObject& volume, TriggerType type) {
    volume.AddComponent<TriggerDetectorBehaviour>(type);
  });
}

// Calls addDetector twice, first for the ring and then for the plain volume, so a caller can
// change how the ball is reported and keep the same geometry.
void BuildGoalWith(GameObject& goal, const Json& settings, const AddGoalDetector& addDetector) {
  goal.tag(Tags::kGoal).transform().Rotate({0, 180, 0});
  goal.AddComponent<GoalMouth>();
  goal.AddComponent<ActorBehaviour>();
  goal.AddComponent<GoalSizeAbTest>();
  goal.AddComponent<AddGoalEntity>();
  AddFrame(goal);
  AddNet(goal);
  AddGlow(goal);
  goal.AddChild("Gate").transform().localScale({1, 1.02f, 1});  // what in-world ads keep beside

  auto& celebration = goal.AddComponent<GoalCelebration>();
  celebration.confetti = AddConfetti(goal);
  const Vec2 target = settings.Get("target", Vec2(3.7f, 2.7f));
  // It is the ring's middle that is tested, and a point right on the frame's limits passes.
  if (std::abs(target.x) > kHalfWidth || target.y < 0 || target.y > kGoalHeight) {
    settings["target"].Fail("expected a point within the goal");
  }
  AddTarget(goal, target, celebration, addDetector);
  AddVolumes(goal, addDetector);
  if (settings.Get("backstop", true))
    MakeOutVolume(goal.AddChild("Backstop", {0, 15, -kNetDepth - 4.5f}), {90, 50, 3});
}

}  // namespace toepoke

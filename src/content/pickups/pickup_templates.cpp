/*
 * Builds the pickups that levels place by name. Coins, gems, bricks and keys go through
 * BuildTrinket, which adds a hovering model, sparks and the magnet's pull to what MakePickup
 * gives; the chest uses MakePickup directly and adds its lid, clip and gold. The skin present
 * shares neither path, since it carries no resource. Throughout, the collider stays on the
 * pickup's root while the moving model is a child, so the animation never shifts the area that the
 * ball must touch.
 */
#include "content/pickups/pickup_templates.h"

#include "content/levels/level_templates.h"
#include "content/pickups/pickup_models.h"
#include "content/sound/game_sounds.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/picture.h"
#include "gameplay/physics/contact_reporters.h"
#include "model/layers.h"
#include "progression/collectibles/pickup_views.h"
#include "progression/resources/add_resource_component.h"
#include "progression/skin_offers/skin_offers.h"
#include "ui/activators/switch_activators.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

constexpr int kMostWorth = 10'000;
// Keeps four fifths of the size until 60% of the life has passed, then falls to nothing, so that
// particles do not vanish at full size.
const Curve kShrink{{0, 1}, {0.6f, 0.8f}, {1, 0}};

// What sets one small pickup apart from another. The builders fill it by position, so the order of
// the fields matters. The mesh is a function, called only when a pickup is built. The height
// places the model, the trigger and the sparks alike.
struct Trinket {
  ResourceType type;
  std::shared_ptr<Mesh> (*mesh)();
  Sfx sound;
  Color sparks;
  float height = 0.85f;
  /// How near its middle the ball's edge must come.
  float reach = 0.85f;
};

/// Turns and bobs. Neighbours are a little out of step, so that a wave runs along a row.
class Hover : public Component {
  void Start() override {
    _height = transform().localPosition().y;
    // Taken from the world position once, at the start. Two pickups 2 m apart along z differ by
    // 0.44 radians, for as long as they exist.
    _phase = Dot(transform().position(), {0.15f, 0, -0.22f});
  }
  void Update() override {
    // A full turn takes about 2.4 s. The sine below scales the turning speed by 1 - 0.7 cos(2
    // angle): 0.3 when face on and 1.7 when edge on. Its factor of 0.35 must stay below 0.5, or
    // the model would swing backwards at each face.
    const float angle = 2.6f * Time::time() + _phase;
    // Lingers face on, and hurries past the edge.
    const float turn = angle - 0.35f * std::sin(2 * angle);
    // This replaces the whole local position and rotation in every frame. A sideways offset or a
    // tilt must therefore go on the parent, or into the mesh.
    transform()
        .localPosition(kUp * (_height + 0.09f * std::sin(1.3f * angle)))
        .localRotation(AngleAxis(turn * kRadToDeg, kUp));
  }

  float _height = 0;
  float _phase = 0;
};

/// A pickup outlives its model for a moment, and must not chime or pulse again meanwhile.
class UntouchableOnceCollected : public CollectedView {
  void OnCollected(GameEntity&) override { GetComponent<Collider>()->enabled(false); }
};

/// Throws up the chest's gold, to the sound of its latch and lid, when its clip says so.
class Spill : public Component {
 public:
  Ref<ParticleSystem> gold;
  Ref<ChestSoundPlayerBehaviour> sound;

 private:
  void OnMessage(std::string_view message) override {
    // The clip's message must match this word exactly; any other is ignored. Both references have
    // to be set before the clip plays.
    if (message != "Spill") return;
    gold->Play();
    sound->PlayOpen();
  }
};

void MakePickup(GameObject& pickup, const Json& settings, Resource standard, Vec3 middle, float reach,
                Sfx sound) {
  // A level may leave the worth out and get the standard amount. Zero passes the check, as does
  // 10000 itself.
  const int worth = settings.Get("worth", standard.amount);
  if (worth < 0 || worth > kMostWorth) settings["worth"].Fail("expected 0 to " + std::to_string(kMostWorth));

  MakeActor(pickup.layer(Layers::kPickups));
  pickup.AddComponent<AddCollectibleComponent>();
  pickup.AddComponent<AddResourceComponent>().resource = {standard.resourceType, worth};
  pickup.AddComponent<SphereCollider>(reach).center(middle).isTrigger(true);
  pickup.AddComponent<TriggerDetectorBehaviour>();
  pickup.AddComponent<UntouchableOnceCollected>();
  AddSound<CoinSoundPlayerBehaviour>(pickup, sound, 0.06f).ballLayer = MaskOf(Layers::kBall);
}

void BuildTrinket(GameObject& pickup, const Json& settings, const Trinket& trinket) {
  const Vec3 middle = kUp * trinket.height;
  MakePickup(pickup, settings, {trinket.type, 1}, middle, trinket.reach, trinket.sound);
  // Must follow MakePickup, which has just set kPickups. That layer meets only the ball, while
  // kTrinkets meets the magnet as well; the chest stays on the former and has no magnetize
  // component.
  pickup.layer(Layers::kTrinkets).AddComponent<AddMagnetizeComponent>();

  GameObject& model = pickup.AddChild("Model", middle);
  model.AddComponent<MeshRenderer>(trinket.mesh(), MakeMaterial({.gloss = 0.35f, .receiveShadows = false}));
  model.AddComponent<Hover>();

  // The sparks hang beside the model, not under it, so its turning does not carry them round.
  pickup.AddComponent<PickupAnimationView>().particleSystem =
      pickup.AddChild("Sparks", middle)
          .AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                         .bursts = {{0, 7}},
                                                         .lifetime = {0.3f, 0.5f},
                                                         .speed = {5, 10},
                                                         .size = {0.6f, 1.1f},
                                                         .colors = {trinket.sparks, kWhite},
                                                         .drag = 5,
                                                         .sizeOverLife = kShrink,
                                                         .look = SpriteShape::Sparkle});
}

void BuildCoin(GameObject& coin, const Json& settings) {
  BuildTrinket(coin, settings, {ResourceType::Coin, CoinMesh, Sfx::Coin, Rgb(0xffd92e)});
  // The false inverts the switch: the coin shows while the test does not disable coins.
  ShowWhen<DisableCoinsOnLevelsABTestActivator>(coin, false);
}

void BuildExtraCoin(GameObject& coin, const Json& settings) {
  // This condition comes on top of the one that BuildCoin adds, so an extra coin is subject to
  // both.
  coin.AddComponent<ActivateIfAdditionalCoinsOnLevelsEnabled>();
  BuildCoin(coin, settings);
}

void BuildGem(GameObject& gem, const Json& settings) {
  // The gem's point reaches 0.62 below its middle and the bob takes another 0.09, so a height of
  // 0.9 leaves 0.19 m above the ground.
  BuildTrinket(gem, settings, {ResourceType::Gem, GemMesh, Sfx::Gem, Rgb(0xe59fff), 0.9f});
}

void BuildDioramaPickup(GameObject& brick, const Json& settings) {
  BuildTrinket(brick, settings, {ResourceType::Diorama, BrickMesh, Sfx::Gem, Rgb(0x8fdcff)});
}

void BuildKey(GameObject& key, const Json& settings) {
  BuildTrinket(key, settings, {ResourceType::Key, KeysMesh, Sfx::Key, Rgb(0xffd92e), 1.1f, 1.2f});
  // Unlike the sparks, these run from the start without being called. Seven a second, each living
  // 0.8 s, keep five or six in view.
  key.AddChild("Twinkle", kUp)
      .AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                     .playOnAwake = true,
                                                     .rate = 7,
                                                     .radius = 1.1f,
                                                     .lifetime = 0.8f,
                                                     .speed = 0.3f,
                                                     .size = {0.35f, 0.6f},
                                                     .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                                     .look = SpriteShape::Sparkle});
}

void BuildChest(GameObject& chest, const Json& settings) {
  // The radius of 1.3 encloses the chest's corners, which lie about 1.22 from its upright axis, so
  // the ball reaches the trigger before the wood.
  MakePickup(chest, settings, {ResourceType::Coin, 25}, kUp * 0.7f, 1.3f, Sfx::Coin);

  GameObject& model = chest.AddChild("Model");
  const auto varnish = MakeMaterial({.gloss = 0.25f, .glow = 0.25f, .receiveShadows = false});
  model.AddComponent<MeshRenderer>(ChestMesh(), varnish);
  // The lid's mesh has its origin at the hinge, so placing it on the top back edge lets a plain
  // rotation open it.
  model.AddChild("Lid", {0, kChestSize.y, kChestSize.z / 2})
      .AddComponent<MeshRenderer>(ChestLidMesh(), varnish);
  chest.AddComponent<ChestPickupAnimationView>().chestAnimator = model.AddComponent<Animator>("chest");

  // Sits on the same object as the Animator, whose clip sends the message that it waits for.
  auto& spill = model.AddComponent<Spill>();
  spill.sound = AddSound<ChestSoundPlayerBehaviour>(chest.AddChild("Sounds"), Sfx::ChestLid);
  spill.sound->bufferSize = 2;
  spill.sound->clickSound = ClipOf(Sfx::ChestLatch);
  spill.sound->alternativeSounds = {ClipOf(Sfx::Unlock)};
  // Ten coins at once and 40 a second for 0.2 s make about 18, whatever the chest is worth. The
  // gravity equals that of the game's physics: a coin thrown straight up at 9 to 14 m/s climbs 1.6
  // to 3.9 m.
  spill.gold = chest.AddChild("Gold", kUp * 1.5f)
                   .AddComponent<ParticleSystem>(ParticleSettings{.duration = 0.2f,
                                                                  .rate = 40,
                                                                  .bursts = {{0, 10}},
                                                                  .shape = EmitShape::Cone,
                                                                  .radius = 0.4f,
                                                                  .lifetime = {0.7f, 1},
                                                                  .speed = {9, 14},
                                                                  .size = {0.6f, 0.85f},
                                                                  .spin = {-300, 300},
                                                                  .gravity = 25,
                                                                  .sizeOverLife = kShrink,
                                                                  .sprite = ui::ToSprite(ui::Icon("coin"))});
}

/// A wrapped present that the ball opens for a skin.
void BuildSkinPickup(GameObject& pickup, const Json&) {
  // The present takes no settings and sets its layer and trigger itself, because MakePickup would
  // give it a worth and a resource.
  pickup.layer(Layers::kPickups);
  pickup.AddComponent<SphereCollider>(1.3f).center(kUp).isTrigger(true);
  GameObject& root = pickup.AddChild("Root", kUp * 0.9f);
  auto& trigger = pickup.AddComponent<SkinPickupTrigger>();
  trigger.root = root.transform();
  // Hover rewrites the present's own position, so the height of 0.9 belongs to the root above it,
  // which is also what the trigger is given.
  GameObject& present = root.AddChild("Present");
  present.AddComponent<Hover>();
  present.AddComponent<MeshRenderer>(
      SharedMesh("skin present",
                 [] {
                   MeshBuilder mesh;
                   const Color paper = Rgb(0x9f4df2), ribbon = Rgb(0xffd92e);
                   mesh.Box({1.3f, 1.1f, 1.3f}).Paint(paper, Lerp(paper, kWhite, 0.35f));
                   mesh.Box({1.46f, 0.3f, 1.46f}).At({0, 0.62f, 0}).Paint(Lerp(paper, kWhite, 0.2f));
                   // Each ribbon stands 0.02 to 0.03 proud of the paper beneath it. With equal
                   // sizes the two surfaces would flicker.
                   mesh.Box({0.26f, 1.16f, 1.34f}).Paint(ribbon);
                   mesh.Box({1.34f, 1.16f, 0.26f}).Paint(ribbon);
                   mesh.Box({0.3f, 0.34f, 1.5f}).At({0, 0.62f, 0}).Paint(ribbon);
                   mesh.Box({1.5f, 0.34f, 0.3f}).At({0, 0.62f, 0}).Paint(ribbon);
                   mesh.Torus(0.28f, 0.09f).Rotate({0, 45, 90}).At({0.22f, 1.0f, 0}).Paint(ribbon).MirrorX();
                   return mesh.Build();
                 }),
      MakeMaterial({.gloss = 0.4f}));
  pickup.AddChild("Twinkle", kUp * 1.2f)
      .AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                     .playOnAwake = true,
                                                     .rate = 6,
                                                     .radius = 1.2f,
                                                     .lifetime = 0.9f,
                                                     .speed = 0.3f,
                                                     .size = {0.35f, 0.6f},
                                                     .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                                     .look = SpriteShape::Sparkle});
}

}  // namespace

Template DioramaPickup() {
  // Built from empty settings, so the brick is worth the standard 1. AddPickupTemplates does not
  // register it, so code has to ask for this template itself.
  return {"DioramaPickup", [](GameObject& brick) { BuildDioramaPickup(brick, Json::Object()); }};
}

void AddPickupTemplates(LevelTemplates& templates) {
  // The braces name the settings that an entry may carry, and must keep up with what the builder
  // reads.
  templates.Add("Coin", {"worth"}, BuildCoin);
  templates.Add("ExtraCoin", {"worth"}, BuildExtraCoin);
  templates.Add("Gem", {"worth"}, BuildGem);
  templates.Add("Key", {"worth"}, BuildKey);
  templates.Add("Chest", {"worth"}, BuildChest);
  templates.Add("SkinPickup", {}, BuildSkinPickup);
}

}  // namespace toepoke

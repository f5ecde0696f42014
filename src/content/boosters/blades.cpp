/*
 * Builds the saw blades that circle the ball, the list of upgrades that improve them and the
 * pickup that offers them. MakeBallUpgradeVariants puts the RotatingWeapon template and the steps
 * from BladeSteps into one config, which is how the template leaves this code. The orbiting blade
 * and the pickup both draw their saw through AddSaw and so share one mesh.
 */
#include "content/boosters/blades.h"

#include "content/sound/game_sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/boosters/rotating_weapon.h"
#include "gameplay/physics/entity_processors.h"
#include "model/layers.h"
#include "ui/effects/looping_motion.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

// The count a new weapon entity starts with, set by StartingBlades.
constexpr int kBlades = 3;
constexpr float kOrbit = 2;
constexpr float kBladeRadius = 0.8f;
const Color kPurple = Rgb(0xa855ff);

/// A toy saw, lying flat.
std::shared_ptr<Mesh> SawMesh() {
  constexpr int kTeeth = 6;
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    // Each tooth is three points going outwards, followed by a drop to the root of the next. The
    // factor 0.9 turns 1.05 into 0.945 of a tooth, so the tip sits at 56.7 degrees, just before
    // the next root at 60. Without it the tip would pass that root and the outline would double
    // back.
    for (auto [turn, reach] : {std::pair(0.f, 0.62f), std::pair(0.45f, 0.9f), std::pair(1.05f, 1.1f)}) {
      const float angle = 2 * kPi * (tooth + turn * 0.9f) / kTeeth;
      outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * (reach * kBladeRadius));
    }
  }
  MeshBuilder saw;
  // The outline is drawn upright in x and y, and the quarter turn lays it flat. The hub and the
  // knob are squashed or stretched spheres: 0.4 * 0.4 gives a half height of 0.16 and 0.17 * 1.3
  // gives 0.22, so the knob shows above the hub.
  saw.Extrude(outline, 0.12f).Rotate({-90, 0, 0}).Paint(Rgb(0xeef4ff)).Glow(0.35f);
  saw.Sphere(0.4f, 10).Scale({1, 0.4f, 1}).Paint(kPurple).Glow(0.3f);
  saw.Sphere(0.17f, 6).Scale({1, 1.3f, 1}).Paint(Rgb(0xffd23f)).Glow(0.4f);
  return saw.Build();
}

void AddSaw(GameObject& parent, Vec3 position, float degreesASecond) {
  GameObject& saw = parent.AddChild("Saw", position);
  saw.AddComponent<MeshRenderer>(SharedMesh("saw", SawMesh), MakeMaterial({.gloss = 0.6f}));
  // The spin belongs to this child alone, about its own y axis, so a parent can tilt, bob or orbit
  // without disturbing it.
  saw.AddComponent<Tormil::Rotate>().eulerAngles = {0, degreesASecond, 0};
}

/// One saw, and the faint arc that it leaves behind it on its orbit.
void BuildBlade(GameObject& blade) {
  // The blade's origin is the centre of the orbit and the saw sits 2 units out. Turning the blade
  // object carries the saw, its trigger and its arc round together.
  const Vec3 place{0, 0.2f, kOrbit};
  blade.layer(Layers::kBlades);
  // The trigger has a radius of 0.95, slightly beyond the tooth tips at 1.1 * 0.8 = 0.88, so a hit
  // registers just before the teeth visibly touch.
  blade.AddComponent<SphereCollider>(kBladeRadius + 0.15f).center(place).isTrigger(true);
  blade.AddComponent<RotatingWeaponCollisionDetector>();
  AddSound<PlaySoundOnTriggerBehaviour>(blade, Sfx::Punch, 0.15f).layerToCatch = MaskOf(Layers::kRagdolls);
  AddSaw(blade, place, 800);
  const auto arc = SharedMesh("saw arc", [&] {
    MeshBuilder mesh;
    // A band 0.6 wide centred on the orbit, from 100 degrees behind the saw up to the saw itself.
    mesh.Disc(kOrbit + 0.3f, kOrbit - 0.3f, 10, -100, 0).At({0, place.y - 0.1f, 0}).Paint([](Vec3 p) {
      // Opacity follows the angle: 1 at the saw, 0.5 at -50 degrees and 0 at the tail.
      return WithAlpha(Lerp(kPurple, kWhite, 0.3f), InverseLerp(-100, 0, std::atan2(p.x, p.z) * kRadToDeg));
    });
    return mesh.Build();
  });
  blade.AddComponent<MeshRenderer>(arc, MakeMaterial({.glow = 1, .transparent = true})).castShadows = false;
}

// Writes the starting count as the entity is created, so the weapon does not depend on an upgrade
// to have its first blades.
class StartingBlades : public Behaviour, public IGameObjectEntityProcessor {
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.ReplaceCount(kBlades); }
};

Template RotatingWeapon() {
  return {"RotatingWeapon", [blade = Template("Blade", BuildBlade)](GameObject& weapon) {
            weapon.AddComponent<DetachFromParent>();
            // Kinematic, so collisions and gravity do not push the weapon about while its triggers
            // still move as part of a body.
            weapon.AddComponent<Rigidbody>().isKinematic(true);
            MakeActor(weapon);
            weapon.AddComponent<AddRigidBodyComponent>();
            weapon.AddComponent<AddRotatingWeaponComponent>();
            weapon.AddComponent<StartingBlades>();
            // The template adds a single blade and gives it to the count listener, which is the
            // component that deals with the number of blades.
            weapon.AddComponent<RotatingWeaponCountListener>().weaponObject = weapon.AddChild(blade);
            weapon.AddComponent<SizeListener>();
            AddSound<PlaySoundOnEnableBehaviour>(weapon, Sfx::FeverStage);
          }};
}

}  // namespace

namespace {

// Returns the concrete type, not the base, so that BladeSteps can still set the amount particular
// to each upgrade.
template <class Upgrade>
std::shared_ptr<Upgrade> Step(std::string info) {
  auto upgrade = std::make_shared<Upgrade>();
  upgrade->upgradeDoneInfo = std::move(info);
  return upgrade;
}

/// Blades first, then one more, bigger or faster in turn.
std::vector<std::shared_ptr<BallMetaUpgrade>> BladeSteps() {
  // Getting the blades comes first because the later steps change a weapon that must already
  // exist. Each round then adds speed, size and one count step, 1 + 4 * 3 = 13 in all. The speed
  // steps add up to 120 and the size steps to 0.6.
  std::vector<std::shared_ptr<BallMetaUpgrade>> steps = {Step<AddRotatingWeaponUpgrade>("Blades!")};
  for (int round = 0; round < 4; ++round) {
    auto faster = Step<IncreaseRotatingWeaponSpeedUpgrade>("Faster blades!");
    faster->degressPerSecondIncrease = 30;
    auto bigger = Step<IncreaseRotatingWeaponSizeUpgrade>("Bigger blades!");
    bigger->sizeIncrease = 0.15f;
    steps.push_back(faster);
    steps.push_back(bigger);
    steps.push_back(Step<IncreaseRotatingWeaponCountUpgrade>("One more blade!"));
  }
  return steps;
}

}  // namespace

BallMetaUpgradesConfigVariants MakeBallUpgradeVariants() {
  return {{std::make_shared<BallMetaUpgradesConfig>(
      BallMetaUpgradesConfig{.name = "BallMetaUpgradesConfigV1",
                             .rotatingWeaponPrefab = RotatingWeapon(),
                             .upgrades = BladeSteps()})}};
}

void BuildWeaponPickup(GameObject& object) {
  object.layer(Layers::kPickups);
  // Centred one unit up, the trigger spans heights from -0.4 to 2.4.
  object.AddComponent<SphereCollider>(1.4f).center(kUp).isTrigger(true);
  object.AddComponent<RotatingWeaponPickupTrigger>();

  GameObject& prize = object.AddChild("Prize", {0, 1.4f, 0});
  prize.transform().localEulerAngles({-65, 0, 0}).localScale(1.25f);
  // Bobs between heights 1.4 and 1.8. The tween moves this parent while the saw spins below it, so
  // the two motions do not write to the same transform.
  prize.AddComponent<TweenAnimation>(
      [](Transform& t) { return LocalMoveYTo(t, 1.8f, 0.8f).Ease(Ease::InOutSine).Yoyo(); }, true);
  AddSaw(prize, Vec3(0), 200);

  const auto halo = SharedMesh("weapon halo", [] {
    MeshBuilder mesh;
    // The disc has the trigger's radius of 1.4, which shows the player where the pickup takes
    // effect. It lies 0.04 up, since a surface level with the ground would flicker against it.
    mesh.Disc(1.4f, 0, 20).At({0, 0.04f, 0}).Paint(WithAlpha(kPurple, 0.7f));
    mesh.Disc(1.55f, 1.4f, 20).At({0, 0.04f, 0});
    // A wall of light that leans outwards and fades to nothing at the top. It needs both sides
    // because the far half is seen from within.
    mesh.Lathe({{1.4f, 0.04f}, {1.55f, 1.5f}}, 20)
        .Paint(WithAlpha(kPurple, 0.6f), WithAlpha(kPurple, 0))
        .TwoSided();
    return mesh.Build();
  });
  object.AddComponent<MeshRenderer>(halo, MakeMaterial({.glow = 1, .transparent = true})).castShadows = false;
  object.AddChild("Sparkles")
      .AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                     .playOnAwake = true,
                                                     .rate = 7,
                                                     .shape = EmitShape::Cone,
                                                     .radius = 1.3f,
                                                     .angle = 4,
                                                     .speed = {2, 3},
                                                     .size = {0.35f, 0.6f},
                                                     .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                                     .look = SpriteShape::Sparkle});
}

}  // namespace toepoke

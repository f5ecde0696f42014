/*
 * Builds the magnet booster: an invisible reach, a swaying horseshoe, rings that close in and
 * sparks. MagnetTemplate puts everything together switched off, with the collider disabled and the
 * model, field and sparks inactive, and gives the Magnet component references to the visible
 * parts. Their tweens, sounds and particles sit on those children, so nothing is seen or heard
 * until they are activated.
 */
#include "content/boosters/magnet_template.h"

#include "content/sound/game_sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/boosters/magnet.h"
#include "model/layers.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

// Sets both the trigger's radius and the outer edge of the rings, so the picture keeps to the true
// reach when this changes.
constexpr float kReach = 6.5f;
const Color kField = Rgb(0x7fe6ff);

/// A horseshoe, upright, with its poles at the bottom.
std::shared_ptr<Mesh> HorseshoeMesh() {
  constexpr float kBend = 0.45f, kThickness = 0.21f;
  std::vector<Vec3> path{{kBend, -0.3f, 0}};
  // Nine points, 22.5 degrees apart, run from the right over the top to the left. Step 0 is at x
  // 0.45, step 4 at the crown and step 8 at x -0.45, so each end meets the leg added before or
  // after the loop.
  for (int step = 0; step <= 8; ++step) path.push_back(Euler(0, 0, 22.5f * step) * kRight * kBend);
  path.emplace_back(-kBend, -0.3f, 0);
  MeshBuilder magnet;
  magnet.Tube(path, kThickness, 8).Paint(Rgb(0xf53f57)).Glow(0.3f);
  // The tips are 0.02 thicker than the tube, so they cover its ends instead of sharing a surface
  // with them.
  magnet.Cylinder(kThickness + 0.02f, 0.32f, 8).At({kBend, -0.46f, 0}).MirrorX().Glow(0.5f);
  return magnet.Build();
}

GameObject& AddModel(GameObject& magnet) {
  GameObject& model = magnet.AddChild("Model", {0, 1.5f, 0});
  model.transform().localEulerAngles({30, 0, -10});
  model.AddComponent<MeshRenderer>(SharedMesh("magnet", HorseshoeMesh), MakeMaterial({.gloss = 0.5f}));
  model.AddComponent<TweenAnimation>(
      [](Transform& t) {
        // Sways from the starting -10 degrees to 10 and back. The x angle repeats the 30 set
        // above, so the lean towards the camera's side does not change.
        return LocalRotateTo(t, {30, 0, 10}, 0.5f).Ease(Ease::InOutSine).Yoyo();
      },
      true);
  // Placed on the model, so the sound goes with each activation of the model and not with the
  // creation of the magnet.
  AddSound<PlaySoundOnEnableBehaviour>(model, Sfx::FeverStage);
  return model.SetActive(false);
}

/// Rings that close in on the ball from the edge of its reach.
GameObject& AddField(GameObject& magnet) {
  GameObject& field = magnet.AddChild("Field", {0, -0.36f, 0});
  const auto ring = SharedMesh("magnet ring", [] {
    MeshBuilder mesh;
    mesh.Disc(kReach, kReach * 0.88f, 32).Paint([](Vec3 p) {
      // Colours are set per vertex: the outer edge at 6.5 lies beyond 6.175 and is clear, the
      // inner one at 5.72 is white. The ring fades outwards between them.
      return Length(p) > kReach * 0.95f ? WithAlpha(kField, 0) : kWhite;
    });
    return mesh.Build();
  });
  // Delays a third of the 1.2 second loop apart keep the three waves evenly spaced.
  for (float delay : {0.f, 0.4f, 0.8f}) {
    GameObject& wave = field.AddChild("Wave");
    // One material for each wave, because the tween writes its colour and a shared one would make
    // all three fade together. It starts clear, which hides a wave during its delay.
    const auto material = MakeMaterial({.color = kClear, .glow = 1, .transparent = true});
    wave.AddComponent<MeshRenderer>(ring, material).castShadows = false;
    const auto closeIn = [material, delay](Transform& t) {
      const auto show = [material, &t](float progress) {
        t.localScale(Lerp(1.f, 0.1f, progress));
        // The sine is 0 at both ends and 1 halfway, so opacity peaks at 0.9 and is gone when the
        // loop jumps from a tenth of the size back to full. That hides the jump.
        material->color = WithAlpha(kField, 0.9f * std::sin(progress * kPi));
      };
      return TweenProgress(t, 1.2f, show).Ease(Ease::InSine).Delay(delay).Loops(kLoopForever);
    };
    wave.AddComponent<TweenAnimation>(closeIn, true);
  }
  return field.SetActive(false);
}

GameObject& AddSparks(GameObject& magnet) {
  GameObject& sparks = magnet.AddChild("Sparks", kUp * 0.9f);
  // With worldSpace off the sparks travel with the magnet. At 14 a second and 0.35 seconds each,
  // about five are alive at once.
  sparks.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                       .playOnAwake = true,
                                                       .worldSpace = false,
                                                       .rate = 14,
                                                       .radius = 0.6f,
                                                       .lifetime = 0.35f,
                                                       .speed = 1,
                                                       .size = {0.3f, 0.55f},
                                                       .colors = {kField, kWhite},
                                                       .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                                       .look = SpriteShape::Sparkle});
  return sparks.SetActive(false);
}

}  // namespace

Template MagnetTemplate() {
  return {"Magnet", [](GameObject& object) {
            object.layer(Layers::kMagnet);
            // Disabled at first, so the reach notices nothing until it is switched on.
            object.AddComponent<SphereCollider>(kReach).isTrigger(true).noticesTriggers(true).enabled(false);
            auto& magnet = object.AddComponent<Magnet>();
            magnet.constraint = object.AddComponent<ParentConstraint>();
            magnet.magnetModel = AddModel(object);
            magnet.magnetParticles = {AddField(object), AddSparks(object)};
          }};
}

}  // namespace toepoke

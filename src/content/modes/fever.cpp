/*
 * Builds what the player sees while fever lasts: particle effects at the ball and a heads-up
 * display. AddFeverParticles makes one emitter per stage and registers it with FeverParticle under
 * its stage number. AddFeverHud puts a glow in the underlay, and a word and a gauge on the dribble
 * screen, under parents with EnableOnFever.
 */
#include "content/modes/fever.h"

#include "content/ui/game_ui.h"
#include "content/ui/zone_hud.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "gameplay/fever/fever_config.h"
#include "gameplay/fever/fever_views.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;

const theme::Tone kFire{Rgb(0xffe04a), Rgb(0xff5a1f), Rgb(0xb82048)};

// Each puff swells from half size to full at 40% of its life and then shrinks to nothing, so none
// vanishes abruptly.
ParticleSettings Smoke() {
  return {.looping = true,
          .rate = 12,
          .rateOverDistance = 1.2f,
          .shape = EmitShape::Cone,
          .radius = 0.15f,
          .lifetime = {0.45f, 0.7f},
          .speed = {0.8f, 1.8f},
          .size = {0.35f, 0.55f},
          .spin = {-90, 90},
          .colors = {Rgb(0xffffff, 0.7f), Rgb(0xd5d9e6, 0.7f)},
          .sizeOverLife = {{0, 0.5f}, {0.4f, 1}, {1, 0}},
          .look = SpriteShape::Puff};
}

ParticleSettings Sparks() {
  return {.looping = true,
          .rate = 45,
          .rateOverDistance = 2,
          .shape = EmitShape::Cone,
          .radius = 0.25f,
          .angle = 55,
          .lifetime = {0.3f, 0.55f},
          .speed = {2.5f, 5},
          .size = {0.2f, 0.36f},
          .colors = {kFire.light, Rgb(0xff9d1c), kFire.base},
          .gravity = 8,
          .sizeOverLife = {{0, 1}, {1, 0}},
          .look = SpriteShape::Sparkle};
}

/// They keep low, because whatever rises behind the ball hides it from the camera.
ParticleSettings Flames() {
  return {
      .looping = true,
      .rate = 70,
      .rateOverDistance = 7,
      .shape = EmitShape::Ring,
      .radius = 0.24f,
      .angle = 35,
      .lifetime = {0.28f, 0.45f},
      .speed = {0.3f, 0.9f},
      .size = {0.35f, 0.55f},
      .spin = {-160, 160},
      .sizeOverLife = {{0, 0.8f}, {0.25f, 1}, {1, 0}},
      .colorOverLife = {{0, Rgb(0xfff3a0)}, {0.25f, Rgb(0xffb81f)}, {0.6f, kFire.base}, {1, Rgb(0xd8233c)}},
      .look = SpriteShape::Puff};
}

// The emitter sits 0.12 below its parent, so one nested in another, as the sparks are, ends up
// 0.24 below the outermost object.
GameObject& AddEmitter(GameObject& parent, const std::string& name, const ParticleSettings& settings) {
  return parent.AddChild(name, {0, -0.12f, 0}).AddComponent<ParticleSystem>(settings).gameObject();
}

/// Bursts out when it is enabled, and soon shrinks away again.
class Shout : public Behaviour {
  void OnEnable() override {
    // A second start within the 1.2 seconds of the sequence (0.3 + 0.7 + 0.2) would otherwise
    // leave two sequences fighting over the scale.
    KillTweens(this);
    Sequence(this)
        .Append(ScaleTo(transform(), 1, 0.3f).From(0).Ease(Ease::OutBack, 3))
        .AppendInterval(0.7f)
        .Append(ScaleTo(transform(), 0, 0.2f).Ease(Ease::InBack));
  }
};

void AddGlow(Widget layer) {
  const Widget glow = AddBox(layer, "FeverGlow").With<EnableOnFever>();
  const Widget edges = AddGroup(glow, "Edges").With<FadeIn>();
  const ImageWidget top = AddImage(edges, "Top", {}, WithAlpha(kFire.base, 0.6f)).Dock(ui::kTop, 300);
  top->shade = WithAlpha(kWhite, 0);
  // The same gradient turned half round, so the two edges fade in opposite directions.
  const ImageWidget bottom = AddImage(edges, "Bottom", {}, top->color).Dock(ui::kBottom, 380).Tilt(180);
  bottom->shade = top->shade;
}

}  // namespace

void AddFeverParticles(GameObject& upright) {
  const int stages = LoadConfig<FeverConfig>("fever")->numberOfStages;
  auto& view = upright.AddComponent<FeverParticle>();
  // With three stages, 1 is smoke, 2 is smoke with sparks and 3 is flames with sparks. With a
  // single stage it is flames alone, because the last stage takes the flames and the first gets no
  // sparks.
  for (int stage = 1; stage <= stages; ++stage) {
    GameObject& effect = AddEmitter(upright, "FeverStage", stage == stages ? Flames() : Smoke());
    // Nested in the stage's own emitter, since the view is given just that one system for the
    // stage.
    if (stage > 1) AddEmitter(effect, "Sparks", Sparks());
    view.tresholds.push_back({stage, effect.GetComponent<ParticleSystem>()});
  }
}

void AddFeverHud(GameUi& ui) {
  AddGlow(ui.underlay);
  const Widget hud = AddBox(ui.screen(GameState::Dribble), "FeverHud").With<EnableOnFever>();
  // The word for the result lands in the same place.
  const Widget word = Toned(AddLabel(AddUntilDecided(hud), "FEVER", kHeadline), kFire);
  word.At(ui::kBottom, {0, 220}).Tilt(5).With<Shout>();

  const Bar bar = AddBar(AddBox(hud, "Gauge").With<SlideIn>(Vec2(-200, 0)), "FeverBar", {64, 520}, kFire);
  bar.root.At(ui::kLeft, {kLargeGap, -80});
  bar.fill.With<FeverProgressBar>()->fillMethod = ui::FillMethod::FromBottom;
  AddIcon(bar.root, "flame", 140).At(ui::kBottom, {0, -84}).With<UIScaleWave>(12, 0.08f);
}

}  // namespace toepoke

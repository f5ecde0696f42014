/*
 * Builds the collectable star and its displays. BuildLevelStar places one in a level and
 * AddDefenderStar hangs one over a footballer, both with the look from AddStarLook; AddLevelStars
 * adds markers to the zone display and the award to the game-over screen. With LevelStarsConfig
 * off, the stars and the award are not built, but the markers still are.
 */
#include "content/modes/stars.h"

#include "content/opponents/footballer.h"
#include "content/sound/game_sounds.h"
#include "content/ui/game_ui.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/transform_tweens.h"
#include "framework/remote_config/levels.h"
#include "gameplay/stars/level_stars.h"
#include "gameplay/stars/star_views.h"
#include "model/layers.h"
#include "ui/effects/cue.h"
#include "ui/effects/looping_motion.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kStarRadius = 0.95f;
/// The success screen's ribbon has arrived by then.
constexpr float kAwardAt = 1;

// A ten-corner outline with points at radius 0.95 and notches at 0.52 of that, about 0.49, set 36
// degrees apart. Corner 10 falls on corner 0 and closes the ring. Each edge is joined to a peak in
// front and one behind.
std::shared_ptr<Mesh> StarMesh() {
  const auto corner = [](int i) {
    return Euler(0, 0, -36.f * static_cast<float>(i)) * kUp * kStarRadius * (i % 2 ? 0.52f : 1);
  };
  const Vec3 front(0, 0, -0.36f);
  MeshBuilder star;
  for (int i = 0; i < 10; ++i) {
    const Color facet = i % 2 ? Rgb(0xffe23c) : Rgb(0xffb014);
    star.Polygon({front, corner(i), corner(i + 1)}).Paint(facet).Glow(0.75f);
    // The corners go in the reverse order so that the back faces outwards too.
    star.Polygon({-front, corner(i + 1), corner(i)}).Paint(facet).Glow(0.75f);
  }
  return star.Build();
}

/// Rocks from side to side, and so never turns its thin edge to the player.
class Rocking : public Component {
  // The swing takes 1.8 seconds there and back and the bob 1.2, so the joint motion repeats after
  // 3.6.
  void Start() override {
    LocalRotateTo(transform(), {0, 40, 0}, 0.9f).From(Vec3(0, -40, 0)).Ease(Ease::InOutSine).Yoyo();
    LocalMoveYTo(transform(), 0.25f, 0.6f).Ease(Ease::InOutSine).Yoyo();
  }
};

/// A restart in place takes the zone's stars away, so this one is there to be won again.
class StarStand : public Behaviour, public IRestorable {
 public:
  Ref<GameObject> star;

  // Off and on again, so the star is enabled afresh even if it was not taken. This component is on
  // the foot and not on the star, which may be inactive by then.
  void RestorePosition() override { star->SetActive(false).SetActive(true); }
};

void AddStarLook(GameObject& star) {
  // The look has an object of its own, so the rocking does not move whatever sits on the star
  // itself, such as its collider.
  GameObject& model = star.AddChild("Model");
  model.AddComponent<MeshRenderer>(SharedMesh("level star", StarMesh));
  model.AddComponent<Rocking>();
  model.AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                      .playOnAwake = true,
                                                      .rate = 9,
                                                      .radius = kStarRadius * 1.2f,
                                                      .lifetime = {0.5f, 0.8f},
                                                      .speed = 0.5f,
                                                      .size = {0.45f, 0.8f},
                                                      .rotation = 0,
                                                      .colors = {kWhite, Rgb(0xfff3b0)},
                                                      .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                                                      .look = SpriteShape::Sparkle});
}

void AddIndicators(Widget hud) {
  const Transform& markers = hud.Part("Levels").object().transform();
  const auto starOn = [&markers](int level) {
    const Widget marker = markers.GetChild(level).gameObject();
    return AddIcon(marker, "star", 88).At(ui::kCenter, {0, -22}).With<UIScaleWave>(5, 0.08f).Hidden();
  };
  auto& indicators = hud.Add<LevelStarsEnabled>();
  indicators.leftStar = starOn(kLeftStarLevel);
  indicators.rightStar = starOn(kRightStarLevel);
}

void AddAward(Widget window) {
  const Widget place = window.Part("LevelStars");
  const Widget award = AddBox(place, "Award").Hidden();
  // The cue is on the parent because the award itself is inactive until then. Closing the window
  // hides it again for the next opening.
  place.Add<Cue>(kAwardAt).onCue.Add(award.object(), [&object = award.object()] { object.SetActive(true); });
  window.object().GetComponent<GUI::Window>()->Closed().Add(
      award.object(), [&object = award.object()] { object.SetActive(false); });

  award.Add<AudioSource>().clip = ClipOf(Sfx::Star);
  auto& animator = award.Add<GameOverLevelStarsAnimator>();
  const Widget slots = AddBox(award, "Slots").With<PopIn>();
  animator.starSlotsContainer = slots;
  animator.sequenceDelay = 0.35f;
  // Left, middle and right come out at x = -236, 0 and 236; squaring the side lowers both outer
  // slots by 44, and the tilts are 14, 0 and -14.
  for (const float side : {-1, 0, 1}) {
    const float size = side == 0 ? 260 : 204;
    const Widget slot =
        AddIcon(slots, "star_slot", size).At(ui::kCenter, {side * 236, side * side * -44}).Tilt(side * -14);
    animator.stars.push_back(AddIcon(slot, "star", size).Named("LevelStar"));
  }
  window.Part("SuccessScreen").Part("Dim").Add<ChangeImageAlphaOnLevelStarsABTest>().alpha = 225;
}

}  // namespace

void BuildLevelStar(GameObject& foot) {
  if (!Remote<LevelStarsConfig>().isEnabled) return;
  GameObject& star = foot.AddChild("LevelStar", {0, 1.3f, 0}).layer(Layers::kPickups);
  // Centred 1.3 up with a radius of 1.3, the sphere reaches down to the foot's own height, where a
  // ball on the ground can touch it; it is also wider than the visible 0.95.
  star.AddComponent<SphereCollider>(1.3f).isTrigger(true);
  star.AddComponent<LevelStarTriggerBehaviour>();
  foot.AddComponent<StarStand>().star = star;
  AddSound<PlaySoundOnTriggerBehaviour>(star, Sfx::Star).layerToCatch = MaskOf(Layers::kBall);
  AddStarLook(star);
}

void AddDefenderStar(FootballerFigure& figure) {
  if (!Remote<LevelStarsConfig>().isEnabled) return;
  GameObject& star = AddOverhead(figure, "StarHolder").AddChild("LevelStar", {0, 2.3f, 0});
  star.AddComponent<AudioSource>().clip = ClipOf(Sfx::Star);
  star.AddComponent<DefenederLevelStarView>();
  AddStarLook(star);
}

void AddLevelStars(GameUi& ui) {
  AddIndicators(ui.screen(GameState::Dribble).Part("ZoneHud"));
  if (Remote<LevelStarsConfig>().isEnabled) AddAward(ui.screen(GameState::GameOver));
}

}  // namespace toepoke

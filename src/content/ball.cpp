/*
 * Builds the ball and the level-file entries that place it or show tutorial hints. BallTemplate
 * assembles one object from a body, looks, a marker, effects and sounds, and the helpers fill in
 * the references that BallBehaviour holds to its child objects. BuildKickOffSpot wraps that
 * template with a spawn point and the score particles. AddBallTemplates registers the builders,
 * each with the setting names it accepts.
 */
#include "content/ball.h"

#include "content/levels/level_templates.h"
#include "content/modes/fever.h"
#include "content/sound/game_sounds.h"
#include "content/world/ball_look.h"
#include "content/world/fence.h"
#include "content/world/level_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbons.h"
#include "engine/ui/picture.h"
#include "framework/actors/actor_behaviour.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/ball/ball_config.h"
#include "gameplay/ball/ball_views.h"
#include "gameplay/effects/effects.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/goal/goal_views.h"
#include "gameplay/physics/contact_reporters.h"
#include "gameplay/physics/holes.h"
#include "gameplay/score/score_views.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/views/scene_helpers.h"
#include "model/layers.h"
#include "progression/skins/skin_views.h"

namespace toepoke {
namespace {

/// Grass halves the bounce, and the net and the walls have their own say.
constexpr PhysicsMaterial kLeather{.friction = 0.7f, .bounciness = 0.65f};
// Grips like leather but keeps less of its bounce, 0.3 against 0.65. BallTemplate gives both
// materials to BallBehaviour.
constexpr PhysicsMaterial kSteel{.friction = 0.7f, .bounciness = 0.3f};

constexpr float kHintZoneHeight = 12;

/// Shows where the ball is while a wall, a ledge or an opponent hides it from the camera.
class HiddenBallMarker : public Behaviour {
 public:
  Ref<SpriteRenderer> picture;

  // IsHidden uses the contexts unchecked, so this must run before the first LateUpdate.
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  static constexpr float kOpacity = 0.65f;
  static constexpr float kFadeSeconds = 0.12f;

  void LateUpdate() override {
    float& alpha = picture->color.a;
    // The step is a change of opacity, and kFadeSeconds is the time for a full 0 to 1. Reaching
    // 0.65 therefore takes about 0.08 seconds. Moving from the current value lets a fade turn back
    // midway without a jump.
    alpha = MoveTowards(alpha, IsHidden() ? kOpacity : 0, Time::deltaTime() / kFadeSeconds);
    picture->enabled(alpha > 0);
  }

  bool IsHidden() const {
    const Ref<Camera> camera = Camera::main();
    const Ref<GameEntity> ball = _contexts->game.ballEntity();
    // A ball in the air, or a match that is not in play, counts as not hidden, so the marker fades
    // out instead of vanishing at once.
    if (!camera || !ball || !ball->isGrounded() || !IsInPlay(_contexts->meta)) return false;
    // Aimed at its top, since a ball that peeps over needs no help.
    const auto hit = Physics::Linecast(camera->transform().position(), transform().position() + kUp * 0.2f,
                                       MaskOf(Layers::kGround, Layers::kObstacles, Layers::kRagdolls),
                                       QueryTriggers::Ignore);
    // A hit on something marked SeeThrough does not hide the ball, and a ball on the in-hole layer
    // gets no marker.
    return hit && !hit->collider->GetComponent<SeeThrough>() && gameObject().layer() != Layers::kInHole;
  }

  Contexts* _contexts = nullptr;
};

// The body uses continuous collision, which keeps a hard kick from passing through a thin collider
// between two physics steps, and interpolation, which smooths the drawn motion between those
// steps.
void AddBody(GameObject& ball) {
  ball.AddComponent<SphereCollider>(kBallUnitRadius).material(kLeather);
  // No drag in the air, where an aimed kick counts on a true parabola. On the grass a ball that is let go at
  // dribbling speed stops within six metres.
  ball.AddComponent<Rigidbody>()
      .mass(0.5f)
      .rollingDrag(2)
      .angularDrag(0.3f)
      .maxAngularVelocity(40)
      .continuous(true)
      .interpolate(true);
}

void AddLooks(GameObject& ball, BallBehaviour& behaviour) {
  // The skin and both reinforced looks share this parent, so the squish below can deform whichever
  // is showing while the ball's own transform, and with it the collider, is left alone.
  GameObject& graphics = ball.AddChild("Graphics");
  GameObject& skin = graphics.AddChild("Skin");
  skin.AddComponent<SkinBehaviour>();
  behaviour.skin = skin.transform();
  behaviour.reinforcedBall = graphics.AddChild(ReinforcedLook()).SetActive(false);
  behaviour.reinforcedBallV2 = graphics.AddChild(ReinforcedLookV2()).SetActive(false);

  auto& squish = ball.AddComponent<BallSquishBehaviour>();
  squish.graphics = graphics.transform();
  squish.depth = 0.22f;
  squish.minImpactSpeed = 4;
}

void AddMarker(GameObject& ball) {
  auto& picture = ball.AddChild("HiddenBallMarker").AddComponent<SpriteRenderer>();
  picture.sprite = ui::ToSprite(ui::Icon("ball"));
  // Starts fully clear, so the marker does not flash before its first fade.
  picture.color.a = 0;
  // 2.3 radii is 1.15 times the ball's diameter, so the picture reaches a little past the ball's
  // outline.
  picture.size = Vec2(2.3f * kBallUnitRadius);
  picture.billboard = picture.onTop = true;
  ball.AddComponent<HiddenBallMarker>().picture = picture;
}

void AddEffects(GameObject& ball, BallBehaviour& behaviour) {
  // Anything that must not roll with the ball hangs under this child, whose rotation is locked.
  // The grass trail gets a separate child with its own behaviour.
  GameObject& upright = ball.AddChild("Effects");
  upright.AddComponent<LockRotation>();
  GameObject& onTheGrass = ball.AddChild("OnTheGrass");
  onTheGrass.AddComponent<GrassTrailBehaviour>();
  AddFeverParticles(upright);
  behaviour.airTrailRenderer = upright.AddChild(AirTrail()).GetComponent<TrailRenderer>();
  behaviour.grassTrailRenderer =
      onTheGrass.AddChild(GrassTrail(), kUp * 0.015f).GetComponent<TrailRenderer>();
  behaviour.ballKickParticle = upright.AddChild(KickParticles()).GetComponent<ParticleSystem>();
  // A second particle system, made from the tackle template and driven by its own component. It is
  // not the one in behaviour.ballKickParticle.
  ball.AddComponent<BallKickParticle>().particleSystem =
      upright.AddChild(TackleParticles()).GetComponent<ParticleSystem>();
}

void BuildKickOffSpot(GameObject& spot) {
  // Raised by the configured radius because the ball's origin is its middle. At this height its
  // underside touches the spot, and the spawn point shares the same place.
  const Vec3 middle = kUp * LoadConfig<BallConfig>("ball")->radius();
  spot.AddChild("SpawnPoint", middle).AddComponent<BallSpawnPointView>();
  spot.AddChild(BallTemplate(), middle);
  // Both versions of the score effect are built, each labelled with its isV2 value so that
  // ScoreVFXABTestDestroyer can tell them apart.
  for (bool isV2 : {false, true}) {
    GameObject& effect = spot.AddChild(isV2 ? ScoreParticlesV2() : ScoreParticles());
    effect.AddComponent<ScoreParticleView>();
    effect.AddComponent<ScoreVFXABTestDestroyer>().isV2 = isV2;
  }
}

/// A hint zone only ever shows its gesture. This takes it away when the try or the level ends.
class HintSweeper : public Behaviour, public IAnyGameResultListener {
 public:
  void Inject(Contexts& contexts, TutorialManager& tutorials) {
    _tutorials = &tutorials;
    contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  }
  void OnAnyGameResult(MetaEntity&, GameResult) override { _tutorials->HideTutorial(); }

 private:
  // Covers a level that goes away without a game result, which would otherwise leave the gesture
  // on the screen.
  void OnDisable() override { _tutorials->HideTutorial(); }

  TutorialManager* _tutorials = nullptr;
};

void BuildHintZone(GameObject& zone, const Json& settings) {
  const Vec2 size = ReadSize(settings, "size", Vec2(30, 2));
  zone.layer(Layers::kPickups);
  // The second number of "size" is the length along z, not a height. The default gives a box 30
  // wide, 12 high and 2 long, and raising its centre by 6 stands it on the object's origin.
  zone.AddComponent<BoxCollider>(Vec3(size.x, kHintZoneHeight, size.y))
      .center(kUp * (kHintZoneHeight / 2))
      .isTrigger(true);
  auto& trigger = zone.AddComponent<TutorialTrigger>();
  trigger.isEnter = !settings.Get("onLeaving", false);
  trigger.enable = !settings["gesture"].IsNull();
  // Without a gesture there is no type to parse and nothing of its own to sweep away, so the zone
  // is finished here.
  if (!trigger.enable) return;
  trigger.tutorialType = FromJson<TutorialType>(settings["gesture"]);
  zone.AddComponent<HintSweeper>();
}

}  // namespace

Template BallTemplate() {
  return {"Ball", [](GameObject& ball) {
            ball.tag(Tags::kBall).layer(Layers::kBall);
            AddBody(ball);
            ball.AddComponent<ActorBehaviour>();
            auto& behaviour = ball.AddComponent<BallBehaviour>();
            // Both materials are handed over at build time, and AddLooks and AddEffects below fill
            // in more of the same behaviour. It has to exist before they run.
            behaviour.ballPhysicsMat = kLeather;
            behaviour.reinforcedBallPhysicsMat = kSteel;
            ball.AddComponent<AddBallEntity>();
            ball.AddComponent<CollisionDetectorBehaviour>();
            ball.AddComponent<FallInHoleController>();
            AddLooks(ball, behaviour);
            AddMarker(ball);
            AddEffects(ball, behaviour);
            AddBallSounds(ball);
          }};
}

void AddBallTemplates(LevelTemplates& templates) {
  templates.Add("Ball", BuildKickOffSpot);
  // "gesture" is read unconditionally here, whereas a hint zone may leave it out.
  templates.Add("Hint", {"gesture"}, [](GameObject& hint, const Json& settings) {
    hint.AddComponent<EnableTutorialUI>().type = FromJson<TutorialType>(settings["gesture"]);
  });
  templates.Add("HintZone", {"size", "gesture", "onLeaving"}, BuildHintZone);
}

}  // namespace toepoke

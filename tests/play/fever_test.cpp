/*
 * Fells defenders in quick succession to bring on fever, then checks what it does to the ball, the
 * victims, the camera, the haptics and the screen. Most tests call Begin for a level with three
 * defenders and a victim, mark defenders dead to climb the stages, and fly the ball at the victim.
 * The ball's forward speed afterwards tells whether he was solid. Restarts in place bring the
 * felled back, so a loop can go through the same level twice.
 */
#include "content/levels/level_templates.h"
#include "content/opponents/opponent_templates.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "gameplay/fever/fever_systems.h"
#include "gameplay/fever/fever_views.h"
#include "gameplay/obstacles/breakable.h"
#include "opponents/opponent_rig.h"
#include "opponents/ragdoll/hips.h"
#include "play/dribbling.h"
#include "ui/haptics/haptics.h"

namespace toepoke {
namespace {

class FeverTest : public DribblingTest {
 protected:
  // The numbers that the tests count on: the third fall starts fever, which lasts 4 s. Setting
  // them in the constructor puts them in place before any Boot, and a test can still replace the
  // asset before it calls Begin.
  FeverTest() { SetAsset("config/fever.json", R"({"feverDuration": 4, "numberOfStages": 3})"); }

  /// Three defenders who can be made to fall, and "Victim", who stands still in the ball's way.
  void Begin(const std::string& victim = "Bystander") {
    Module<LevelTemplates>().Add("Bystander", BuildBystander);
    SetLevel("a", R"({"template": "Defender", "name": "First", "at": [-8, 0, 26]},
                     {"template": "Defender", "name": "Second", "at": [8, 0, 26]},
                     {"template": "Defender", "name": "Third", "at": [8, 0, 34]},
                     {"template": ")" +
                      victim + R"(", "name": "Victim", "at": [0, 0, 14]})");
    Boot();
    StartPlay();
    RunSeconds(1);
  }

  static GameEntity& Find(std::string_view name) {
    return *FindObject(name)->GetComponent<GameObjectEntity>()->entity();
  }

  void Fell(std::string_view name) {
    // Sets the flag directly, without any contact, and gives the systems two frames to count the
    // fall before the next one.
    Find(name).isDead(true);
    RunFrames(2);
  }

  void StartFever() {
    for (const char* name : {"First", "Second", "Third"}) Fell(name);
    ASSERT_TRUE(meta().isFever());
  }

  /// Flies the ball at the victim at 20 m/s, and gives its forward speed once it must have got there.
  float SpeedAfterTheVictim() {
    // From z 11.5 to the victim at z 14 is 2.5 m, or 0.125 s at 20 m/s, so 0.25 s is twice the
    // time needed. A result near 20 means that the ball went through him, a negative one that it
    // bounced back.
    body().position({0, 1.6f, 11.5f}).velocity({0, 2, 20});
    RunSeconds(0.25);
    return body().velocity().z;
  }

  int stage() const { return meta().feverStage().value; }
};

TEST_F(FeverTest, ThreeDodgedSlidesStartFeverAndTheBallKeepsItsSpeedThroughADefender) {
  SetAsset("levels/a.json", R"({"objects": [
      {"template": "Ball"}, {"template": "Pitch", "at": [0, 0, 70], "size": [40, 160]},
      {"template": "Defender", "name": "First", "at": [0, 0, 24]},
      {"template": "Defender", "name": "Second", "at": [4, 0, 48]},
      {"template": "Defender", "name": "Third", "at": [0, 0, 72]},
      {"template": "Defender", "name": "Victim", "at": [4, 0, 96]},
      {"template": "Goal", "at": [0, 0, 140]}]})");
  Boot();
  float side = -1;
  for (const char* name : {"First", "Second", "Third"}) {
    EXPECT_FALSE(meta().isFever());
    // The side flips before each use, so the three are passed at 1, -1 and 1. The check above runs
    // before every dodge, which proves that two are not yet enough.
    ASSERT_TRUE(Dodge(Find(name), side *= -1)) << name;
  }
  RunFrames(2);
  ASSERT_TRUE(meta().isFever());

  const GameEntity& victim = Find("Victim");
  // Starts at infinity so that the first sample replaces it.
  float slowest = INFINITY;
  const auto him = [&] { return victim.actor().instance->GetTransform().position(); };
  ASSERT_TRUE(SteerUntil(him, [&] { return Distance(him(), position()) < 5; }));
  const float speed = Length(body().velocity()), beyond = him().z + 3;
  // The target lies ahead along the ball's own velocity, so steering does not bend its path. The
  // condition doubles as a sampler: each time it is asked it records the lowest speed, until the
  // ball is 3 m beyond where the victim stood.
  EXPECT_TRUE(SteerUntil([&] { return position() + body().velocity(); },
                         [&] {
                           slowest = std::min(slowest, Length(body().velocity()));
                           return position().z > beyond;
                         }));
  thumb.Lift();
  EXPECT_GT(slowest, speed * 0.9f);
  EXPECT_TRUE(victim.isDead() && victim.isDefeatedByFever());
  EXPECT_GT(FindObject("Victim")->FindChild("Hips")->transform().position().y, 2.5f) << "he flies";

  const float timeLeft = meta().feverTimer().value;
  // Fever lasts 4 s, so a timer renewed by the knock-down would still read close to 4 here. The
  // bar must show the same remainder as a share of those 4 s.
  EXPECT_LT(timeLeft, 3) << "a knock-down does not prolong fever";
  EXPECT_NEAR(FindObjectOfType<FeverProgressBar>()->GetComponent<ui::Image>()->fillAmount, timeLeft / 4,
              0.05);
  const auto& particles = FindObjectOfType<FeverParticle>()->tresholds;
  // At full fever only the last threshold's particles play; those of the first stage must have
  // stopped.
  EXPECT_FALSE(particles.front().particleSystem->isPlaying());
  EXPECT_TRUE(particles.back().particleSystem->isPlaying());

  RunSeconds(timeLeft + 0.1f);
  EXPECT_FALSE(meta().isFever());
  EXPECT_EQ(stage(), 0);
  EXPECT_FALSE(FindObjectOfType<FeverProgressBar>());
}

TEST_F(FeverTest, OnlyQuickSeparateFallsWithoutATouchClimbTheStages) {
  Begin();
  // No frame runs between this fall and the next, so the two arrive together and count as one
  // stage.
  Find("First").isDead(true);
  Fell("Second");
  EXPECT_EQ(stage(), 1);
  // A defender whom the ball has touched does not count as dodged, so his fall leaves the stage at
  // 1.
  Find("Victim").isIntercepted(true);
  Fell("Victim");
  EXPECT_EQ(stage(), 1);
  // After 4 s the earlier fall has lapsed: the third defender starts again at 1 instead of making
  // it 2.
  RunSeconds(4);
  Fell("Third");
  EXPECT_EQ(stage(), 1);
}

TEST_F(FeverTest, AKeeperHitInTheAirHasAKnockbackOfHisOwn) {
  // With the ordinary force at 0, a strong push can come only from the keeper's own force.
  SetAsset("config/fever.json", R"({"knockbackForce": 0, "goalieKnockbackForce": 45})");
  Begin("Goalkeeper");
  for (const bool inTheAir : {false, true}) {
    if (inTheAir) body().position(position() + kUp * 3.f);
    StartFever();
    // Reports the collision as an input entity, so that the hit does not depend on the ball really
    // reaching him.
    input().CreateEntity()->AddCollision(ball(), Find("Victim"), {.isEnter = true});
    RunFrames(3);
    ASSERT_TRUE(Find("Victim").isDefeatedByFever());
    EXPECT_EQ(HipsOf(Find("Victim"))->velocity().z > 3, inTheAir);
    // Brings the defenders and the keeper back, so that the second pass can start fever anew with
    // the ball 3 m up.
    input().isRestartZoneRequest(true);
    AwaitLoad();
    StartPlay();
  }
}

TEST_F(FeverTest, TheStagesTickAndFeverThumps) {
  Boot();
  // A container layered over the scene's rebinds only the haptic service, and the system under
  // test takes its services from there.
  di::Container services(&Scenes::active().container());
  services.Bind<BuzzwellHapticFeedbackService>().As<IHapticFeedbackService>();
  services.FinishInstalling();
  FeverSystem fever(contexts());
  fever.IncjectSelfAndChildren(services);
  std::vector<HapticPattern> felt;
  Device::onVibrate().Add(services, [&](HapticPattern pattern) { felt.push_back(pattern); });
  // Execute is called by hand after each fall and no frames run, so each fall is counted alone.
  // The first two give a light tick, the third starts fever with a heavy one, and the fourth is
  // silent because fever is already on.
  for (int fall = 0; fall < 4; ++fall) {
    const Ref<GameEntity> defender = contexts().game.CreateEntity();
    defender->isDefender(true);
    defender->isDead(true);
    fever.Execute();
  }
  using enum HapticPattern;
  EXPECT_EQ(felt, std::vector({LightImpact, LightImpact, HeavyImpact}));
}

TEST_F(FeverTest, OnlyTheLastStageShakesTheCamera) {
  Begin();
  RunSeconds(1);
  const Transform& camera = Camera::main()->transform();
  // A copy, taken once the camera has settled, while the reference above keeps following the live
  // position.
  const Vec3 still = camera.position();
  const auto shakes = [&] {
    return RunUntil([&] { return Distance(camera.position(), still) > 0.1f; }, 0.3);
  };
  Fell("First");
  Fell("Second");
  EXPECT_FALSE(shakes());
  Fell("Third");
  EXPECT_TRUE(shakes());
}

TEST_F(FeverTest, AfterARestartInPlaceTheFelledAreSolidAgain) {
  Begin();
  for (const bool skipsMenu : {false, true}) {
    StartFever();
    ASSERT_GT(SpeedAfterTheVictim(), 19);
    meta().isSkipMainMenuAfterLevelLoaded(skipsMenu);
    input().isRestartZoneRequest(true);
    AwaitLoad();
    EXPECT_EQ(meta().isFever(), skipsMenu) << "only the menu ends fever early";
    StartPlay();
    // As long as fever lasts, so it is over even on the pass where the restart kept it. Only then
    // can the ball bounce off the victim, which shows that he is solid again.
    RunSeconds(4);
    EXPECT_LT(SpeedAfterTheVictim(), 0);
    input().isRestartZoneRequest(true);
    AwaitLoad();
    StartPlay();
  }
}

TEST_F(FeverTest, WhatCanBurnIsBrokenAndCharredUntilARestart) {
  Module<LevelTemplates>().Add("Crate", [](GameObject& crate) {
    MakeActor(crate);
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>(Vec3(2, 6, 1));
    GameObject& plank = crate.AddChild("Plank", {0, 3, 0});
    plank.AddComponent<Rigidbody>().mass(0.1f);
    plank.AddComponent<BoxCollider>(Vec3(0.4f));
    plank.AddComponent<MeshRenderer>();
    crate.AddComponent<BreakableBehaviour>();
    crate.AddComponent<AddBreakableComponent>();
    crate.AddComponent<AddChildCollidersComponent>();
    // Short enough for the charring to be complete within the 0.25 s that SpeedAfterTheVictim
    // runs.
    crate.AddComponent<BurnBehaviour>().burnTime = 0.1f;
  });
  Begin("Crate");
  EXPECT_FALSE(Find("Victim").hasBurnBehaviour() || Find("First").hasBurnBehaviour()) << "it is switched off";
  BurnBehaviour& burn = *FindObject("Victim")->GetComponent<BurnBehaviour>();
  // The component was switched off when the entity was made and so left no mark on it. Enabling it
  // alone would not register it, hence the call by hand.
  burn.enabled(true);
  burn.OnEntityCreated(contexts(), Find("Victim"));
  GameObject& plank = *FindObject("Plank");
  const Material& material = *plank.GetComponent<Renderer>()->material();

  StartFever();
  // The ball must break through without losing speed, while the plank is thrown and set spinning.
  EXPECT_GT(SpeedAfterTheVictim(), 19);
  EXPECT_GT(std::abs(plank.GetComponent<Rigidbody>()->velocity().z), 0.5);
  EXPECT_GT(Length(plank.GetComponent<Rigidbody>()->angularVelocity()), 1);
  EXPECT_EQ(material.GetFloat("_Desaturate"), 1);

  input().isRestartZoneRequest(true);
  AwaitLoad();
  EXPECT_LT(Distance(plank.transform().localPosition(), Vec3(0, 3, 0)), 0.01);
  EXPECT_EQ(material.GetFloat("_Desaturate"), 0);
}

}  // namespace
}  // namespace toepoke

#include "content/levels/level_templates.h"
#include "content/opponents/opponent_templates.h"
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "gameplay/fever/fever_views.h"
#include "gameplay/obstacles/breakable.h"
#include "opponents/opponent_rig.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

class FeverTest : public MatchTest {
 protected:
  /// Three defenders who can be made to fall, and "Victim", who stands still in the ball's way.
  void Begin(const std::string& victim = "Bystander") {
    Module<LevelTemplates>().Add("Bystander", BuildBystander);
    SetAsset("config/fever.json", R"({"feverDuration": 4, "numberOfStages": 3})");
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
    Find(name).isDead(true);
    RunFrames(2);
  }

  void StartFever() {
    for (const char* name : {"First", "Second", "Third"}) Fell(name);
    ASSERT_TRUE(meta().isFever());
  }

  /// Flies the ball at the victim at 20 m/s, and gives its forward speed once it must have got there.
  float SpeedAfterTheVictim() {
    Rigidbody& body = ball().rigidBody().value->position({0, 1.6f, 11.5f}).velocity({0, 2, 20});
    RunSeconds(0.25);
    return body.velocity().z;
  }

  int stage() const { return meta().feverStage().value; }
};

TEST_F(FeverTest, ThreeDodgedSlidesStartFeverAndTheBallKeepsItsSpeedThroughADefender) {
  Begin();
  Rigidbody& body = *ball().rigidBody().value;
  for (const char* name : {"First", "Second", "Third"}) {
    EXPECT_FALSE(meta().isFever());
    GameEntity& defender = Find(name);
    body.position(defender.actor().instance->GetTransform().position() + Vec3(0, 0.5f, -6)).Stop();
    ASSERT_TRUE(RunUntil([&] { return defender.isIntercepting() || defender.isDead(); }, 3)) << name;
    body.position({0, 0.5f, 3}).Stop();
    ASSERT_TRUE(RunUntil([&] { return defender.isDead(); }, 3)) << name;
    RunFrames(2);
  }
  ASSERT_TRUE(meta().isFever());
  RunSeconds(1);
  EXPECT_NEAR(FindObjectOfType<FeverProgressBar>()->GetComponent<ui::Image>()->fillAmount, 0.75, 0.15);
  const auto& particles = FindObjectOfType<FeverParticle>()->tresholds;
  EXPECT_FALSE(particles.front().particleSystem->isPlaying());
  EXPECT_TRUE(particles.back().particleSystem->isPlaying());

  const float timeLeft = meta().feverTimer().value;
  EXPECT_NEAR(SpeedAfterTheVictim(), 20, 0.5);
  EXPECT_GT(State().ball.z, 15);
  EXPECT_TRUE(Find("Victim").isDead() && Find("Victim").isDefeatedByFever());
  EXPECT_LT(meta().feverTimer().value, timeLeft) << "a knock-down does not prolong fever";

  RunSeconds(timeLeft);
  EXPECT_FALSE(meta().isFever());
  EXPECT_EQ(stage(), 0);
  EXPECT_FALSE(FindObjectOfType<FeverProgressBar>());
}

TEST_F(FeverTest, OnlyQuickSeparateFallsWithoutATouchClimbTheStages) {
  Begin();
  Find("First").isDead(true);
  Fell("Second");
  EXPECT_EQ(stage(), 1);
  Find("Victim").isIntercepted(true);
  Fell("Victim");
  EXPECT_EQ(stage(), 1);
  RunSeconds(4);
  Fell("Third");
  EXPECT_EQ(stage(), 1);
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
    crate.AddComponent<BurnBehaviour>().burnTime = 0.1f;
  });
  Begin("Crate");
  EXPECT_FALSE(Find("Victim").hasBurnBehaviour() || Find("First").hasBurnBehaviour()) << "it is switched off";
  BurnBehaviour& burn = *FindObject("Victim")->GetComponent<BurnBehaviour>();
  burn.enabled(true);
  burn.OnEntityCreated(contexts(), Find("Victim"));
  GameObject& plank = *FindObject("Plank");
  const Material& material = *plank.GetComponent<Renderer>()->material();

  StartFever();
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

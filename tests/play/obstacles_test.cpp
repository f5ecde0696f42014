/*
 * Plays short levels that hold one or two obstacles each and checks what these do to the ball, to
 * the match result and to themselves after a restart. A level is described in JSON before the
 * boot, then the ball is dribbled into the obstacle, or placed and given a speed where the hit
 * must be exact. The breaking tests add their own feature to the running level and drive it from
 * collisions. The last tests cover particle effects: the camera flashes, the magnet burst and the
 * cactus smoke.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "gameplay/effects/effects.h"
#include "gameplay/effects/move_particles_by_magnet.h"
#include "gameplay/fever/fever_views.h"
#include "gameplay/obstacles/breakable.h"
#include "gameplay/obstacles/breakable_systems.h"
#include "gameplay/obstacles/hazards.h"
#include "gameplay/obstacles/obstacle_systems.h"
#include "gameplay/obstacles/trampoline.h"
#include "play/dribbling.h"

namespace toepoke {
namespace {

constexpr char kCactus[] = R"({"template": "Cactus", "at": [0, 0, 14]})";

class ObstaclesTest : public DribblingTest {
 protected:
  void PlayWith(const std::string& objects) {
    SetLevel("a", objects);
    Boot();
    StartPlay();
  }
  // A popped ball is not removed but scaled to zero, so whatever brings it back must also restore
  // its scale.
  void PopTheBall() {
    ASSERT_TRUE(DribbleUntil([this] { return State().state == GameState::GameOver; }));
    EXPECT_EQ(State().result, GameResult::Out);
    EXPECT_EQ(body().transform().localScale(), Vec3(0));
  }
  // Scale, result and rest are checked before the drag, since the drag itself moves the ball. The
  // finger then goes a tenth of the screen to the right, which must carry the ball more than 3
  // units.
  void ExpectAWholeBallThatDribbles() {
    RunSeconds(1.5f);
    EXPECT_EQ(body().transform().localScale(), Vec3(1.5f));
    EXPECT_EQ(State().result, GameResult::InProgress);
    EXPECT_LT(Length(body().velocity()), 0.1f) << "the taps on the buttons are no flick";
    const float from = position().x;
    Press({0.5, 0.2});
    Move({0.6, 0.2}, 0.1);
    RunSeconds(0.4f);
    Release();
    EXPECT_GT(position().x, from + 3);
  }
  /// By the fail screen's button, declining the popup that follows.
  void TapRestart() {
    TapWhenShown("Restart");
    TapWhenShown("StrengthOfferClose");
    RunSeconds(0.5f);
  }
};

TEST_F(ObstaclesTest, ATrampolineLandsTheBallOnItsPlatformFromWhereverItWasTouched) {
  PlayWith(R"({"template": "Trampoline", "at": [1.2, 0, 10], "range": 20, "angle": 60},
              {"template": "Pitch", "at": [1.2, 3, 29], "size": [4, 6]})");
  ASSERT_TRUE(DribbleUntil([this] { return input().hasTrampolineMode(); }));
  ASSERT_TRUE(RunUntil([this] { return !input().hasTrampolineMode(); }, 3));
  // The height is the platform's 3 plus 0.45, the height at which other tests here set the ball
  // down on the ground.
  EXPECT_LT(Distance(position(), {1.2f, 3.45f, 28.2f}), 1);
}

TEST_F(ObstaclesTest, ATrampolineWithNowhereToLandLeavesTheBallAlone) {
  PlayWith(R"({"template": "Trampoline", "at": [0, 0, 10], "range": 90})");
  EXPECT_TRUE(DribblePast(15));
  EXPECT_LT(position().y, 0.5f);
  EXPECT_EQ(log.Count("Parabolic cast did not find a target. No action taken."), 1);

  // At 45 degrees a path climbs at most as far as it goes forward, so a point 11 up and 10 away is
  // out of reach. The other two have no horizontal distance at all. Each must give a zero velocity
  // instead of a division by zero or the root of a negative number.
  for (const Vec3& unreachable : {Vec3(0, 11, 10), Vec3(0), Vec3(0, -3, 0)}) {
    EXPECT_EQ(TrampolineTriggerBehaviour::CalculateRequiredVelocity(Vec3(0), unreachable, 45), Vec3(0));
  }
}

// The streams work in sequence: the first pushes the ball from the middle towards x = 3, where the
// second one lifts it. A height above 4 together with x above 2 therefore needs both.
TEST_F(ObstaclesTest, AirStreamsCarryTheBallAsideAndUp) {
  PlayWith(R"({"template": "AirConditioner", "at": [-4, 0, 10]},
              {"template": "AirConditioner", "at": [3, 0, 18], "vertical": true})");
  EXPECT_TRUE(DribbleUntil([this] { return position().y > 4; }));
  EXPECT_GT(position().x, 2);
}

TEST_F(ObstaclesTest, AReviveAfterACactusGivesABallThatDribbles) {
  SetRemoteConfig(R"({"GameOverConfig": {"reviveInsteadOfSkip": true}})");
  PlayWith(kCactus);
  PopTheBall();
  TapWhenShown("Revive");
  ASSERT_TRUE(RunUntil([this] { return State().state == GameState::Dribble; }, 5));
  ExpectAWholeBallThatDribbles();
}

TEST_F(ObstaclesTest, ARestartInPlaceAfterACactusGivesABallThatDribblesAndPopsAgain) {
  PlayWith(kCactus);
  // The second round proves that the restored ball can still be popped, and the check after the
  // loop that it can be restored more than once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PopTheBall();
    TapRestart();
  }
  ExpectAWholeBallThatDribbles();
}

TEST_F(ObstaclesTest, ARestartFromALaterLevelAfterACactusGivesABallThatDribbles) {
  SetLevel("b", kCactus);
  Boot();
  Skip();
  RunSeconds(1);
  PopTheBall();
  TapRestart();
  ExpectAWholeBallThatDribbles();
}

TEST_F(ObstaclesTest, ACactusDoesNotFailALevelThatIsWon) {
  PlayWith(kCactus);
  // The goal comes first, so the match is already won when the ball covers the 2 units to the
  // cactus at speed 12, in about 0.17 s.
  Touch(TriggerType::Goal);
  body().position({0, 0.45f, 12}).velocity({0, 0, 12});
  RunSeconds(1.5f);
  EXPECT_EQ(State().result, GameResult::Scored);
  EXPECT_EQ(log.Count("Level Failed"), 0);
}

TEST_F(ObstaclesTest, ACowWalksThereAndBackAndOneThatStandsIsNotAnimated) {
  PlayWith(R"({"template": "Cow", "name": "Daisy", "at": [-5, 0, 20], "to": [10, 3, 0], "speed": 2},
              {"template": "Cow", "name": "Dozy", "at": [0, 0, 30]})");
  const Transform& daisy = FindObject("Daisy")->transform();
  // The cow has been walking since the level loaded, so its start is worked back from its
  // position: at x = -4 it has gone 1 unit, which took 0.5 s at speed 2.
  const float start = Time::time() - (daisy.position().x + 5) / 2;
  ASSERT_TRUE(RunUntil([&] { return daisy.forward().x < -0.9f; }, 6));
  // The way is 10 units along x at speed 2, hence 5 s. The 3 units of height in "to" are ignored:
  // the cow turns at y = 0.
  EXPECT_NEAR(Time::time() - start, 5, 0.1f);
  EXPECT_LT(Distance(daisy.position(), {5, 0, 20}), 0.1f);
  EXPECT_TRUE(daisy.gameObject().GetComponentInChildren<Animator>()->enabled());
  EXPECT_FALSE(FindObject("Dozy")->GetComponentInChildren<Animator>()->enabled());
}

TEST_F(ObstaclesTest, SwitchesRemoveWalkersAndShrinkHoles) {
  SetRemoteConfig(R"({"ObstaclesConfig": {"isEnabled": false}, "HoleConfig": {"isEnabled": true}})");
  PlayWith(
      R"({"template": "Walker", "at": [0, 0, 10]}, {"template": "Hole", "at": [5, 0, 20], "scale": 1.2})");
  EXPECT_TRUE(DribblePast(15));
  // The hole's switch halves the scale that the level asks for, from 1.2 to 0.6.
  EXPECT_FLOAT_EQ(FindObject("Hole")->transform().localScale().x, 0.6f);
}

TEST_F(ObstaclesTest, ARestartPutsShovedCratesBackAndTheMenuAppliesTheirSettings) {
  PlayWith(R"({"template": "Crate", "at": [0, 0, 10]}, {"template": "Breakable", "at": [6, 0, 30]})");
  Rigidbody& crate = *FindObject("Crate")->GetComponent<Rigidbody>();
  Rigidbody& wall = *FindObject("Breakable")->GetComponent<Rigidbody>();
  EXPECT_TRUE(DribbleUntil([&] { return crate.position().z > 12; }));

  // Far from its place, and left there for 10 s, the crate can only be back at z = 10 because the
  // restart moved it. The references stay in use across the load, so the restart must reuse these
  // objects.
  crate.position({40, 0, 0});
  RunSeconds(10);
  Resolve<Ostrid::ObstaclesConfig>().weight = 7;
  input().isRestartZoneRequest(true);
  AwaitLoad();
  RunSeconds(1);
  EXPECT_LT(Distance(crate.position(), {0, 0, 10}), 0.05f);
  EXPECT_EQ(crate.mass(), 7);
  EXPECT_EQ(wall.mass(), 7);
  EXPECT_TRUE(wall.isKinematic());
}

/// Runs a feature that is in no step list, on each contact as it is reported.
class BreakingTest : public ObstaclesTest {
 protected:
  // The level must be loaded first, because this looks up its Breakable and injects from the
  // active scene. The holder keeps the feature alive and lets AfterContact, which is created
  // without arguments, reach it.
  template <class Feature>
  void AddBreaking() {
    auto& breaking = Module<Holder>().feature = std::make_unique<Feature>(contexts());
    breaking->IncjectSelfAndChildren(Scenes::active().container());
    FindObject("Breakable")->AddComponent<AfterContact>();
  }

 private:
  struct Holder {
    std::unique_ptr<InjectableFeature> feature;
  };
  class AfterContact : public Behaviour {
    void OnCollisionEnter(const Collision&) override {
      // As the physics feature would have done by the time that this one runs.
      GameEntity& ball = *Contexts::sharedInstance().game.ballEntity();
      ball.ReplaceVelocity(ball.rigidBody().value->velocity());
      Module<Holder>().feature->Execute();
    }
  };
};

TEST_F(BreakingTest, OnlyAHardHitBreaksAPropAndARestartMendsIt) {
  PlayWith(R"({"template": "Breakable", "at": [0, 0, 10]})");
  AddBreaking<BreakableSystems>();
  const Transform& brick = FindObject("Breakable")->transform().GetChild(1);
  const Vec3 place = brick.position();

  // The soft hit goes first, while the wall is still whole. Both start 2.5 units in front of it,
  // and the ball gets beyond z = 11 only if the wall gives way.
  for (const auto& [speed, breaks] : {std::pair(6.f, false), std::pair(25.f, true)}) {
    body().position({0, 0.45f, 7.5f}).velocity({0, 0, speed});
    RunSeconds(1);
    EXPECT_EQ(position().z > 11, breaks) << speed;
    EXPECT_EQ(Distance(brick.position(), place) > 1, breaks) << speed;
  }
  input().isRestartZoneRequest(true);
  AwaitLoad();
  RunSeconds(0.5f);
  EXPECT_LT(Distance(brick.position(), place), 0.01f);
}

TEST_F(BreakingTest, TheBurningRuleBreaksOnlyWhatCanBurn) {
  struct Burning : InjectableFeature {
    explicit Burning(Contexts& contexts) { Add<BurnObjectSystem>(contexts); }
  };
  PlayWith(R"({"template": "Breakable", "at": [0, 0, 10]})");
  AddBreaking<Burning>();
  GameObject& wall = *FindObject("Breakable");
  // The same hard hit is made twice, so the added BurnBehaviour alone accounts for the difference.
  // At speed 25 the ball needs about 0.1 s to the wall, within the 0.2 s allowed.
  for (const bool canBurn : {false, true}) {
    if (canBurn)
      wall.GetComponent<GameObjectEntity>()->entity()->AddBurnBehaviour(wall.AddComponent<BurnBehaviour>());
    body().position({0, 0.45f, 7.5f}).velocity({0, 0, 25});
    RunSeconds(0.2f);
    EXPECT_EQ(wall.GetComponent<Rigidbody>()->isKinematic(), !canBurn);
  }
}

TEST_F(ObstaclesTest, EffectsWithNothingToPlayOrNowhereToClimbEndQuietly) {
  PlayWith("");
  GameObject& bare = CreateObject("Bare");
  bare.AddComponent<FlashesBehaviour>().PlayFlashes();
  auto& burst = bare.AddComponent<MoveParticlesByMagnet>();
  burst.particleSystem = bare.AddComponent<ParticleSystem>(ParticleSettings{});
  burst.PlayAndMove(Vec3(0), bare.transform(), 5);
  RunSeconds(0.5f);
  EXPECT_FALSE(burst.particleSystem->isPlaying());

  // Level with their destination, so the pull would divide by zero.
  burst.particleSystem->settings = {.bursts = {{}}, .radius = 0, .lifetime = 5, .speed = 0};
  // The particles would live for 5 s, so age cannot be what empties the system within 0.2 s.
  burst.killDistance = burst.startDelay = 0;
  burst.PlayAndMove(Vec3(0), CreateObject("Beside").transform().position({500, 0, 0}), 5);
  RunSeconds(0.2f);
  EXPECT_TRUE(burst.particleSystem->particles().empty());
}

TEST_F(ObstaclesTest, CamerasFlashForAPlainGoalOnly) {
  PlayWith("");
  // Looks the flashes up on each call, so it also works after the load between the two goals.
  const auto flashing = [] {
    const auto flashes = FindObjectOfType<FlashesBehaviour>()->GetComponentsInChildren<ParticleSystem>();
    return std::ranges::any_of(flashes, [](const auto& flash) { return flash->isPlaying(); });
  };
  Touch(TriggerType::Perfect);
  EXPECT_FALSE(RunUntil(flashing, 1));
  AwaitLoad();
  Touch(TriggerType::Goal);
  EXPECT_TRUE(RunUntil(flashing, 0.2f));
  RunSeconds(1.6f);
  EXPECT_FALSE(flashing());
}

TEST_F(ObstaclesTest, TheCactusSmokeDriftsOnThroughAPauseAndThenGoes) {
  PlayWith(kCactus);
  ASSERT_TRUE(DribbleUntil([] { return static_cast<bool>(FindObject("SmokePuff")); }));
  // Scaled time stands still from here, so the smoke can only finish if it runs on unscaled time.
  Time::timeScale(0);
  EXPECT_TRUE(RunUntil([] { return !FindObject("SmokePuff"); }, 2));
}

}  // namespace
}  // namespace toepoke

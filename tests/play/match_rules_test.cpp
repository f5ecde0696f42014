/*
 * Checks the rules that decide a match: triggers, bounds, defenders, interludes, shots and slow
 * motion. Begin writes level a, boots and starts play, so remote config has to be set before it. A
 * test then places the ball with Launch, or puts trigger, collision or input entities straight
 * into the contexts, and runs frames so that the systems can answer. What it reads back is the
 * game result and state, the ball's body, and the components the systems have set.
 */
#include "engine/physics/physics.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "gameplay/flow/slow_motion.h"
#include "gameplay/flow/state_systems.h"
#include "gameplay/modes/interlude_managers.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

class MatchRulesTest : public MatchTest {
 protected:
  void Begin(const std::string& objects = "") {
    SetLevel("a", objects);
    Boot();
    StartPlay();
  }
  Rigidbody& body() const { return *ball().rigidBody().value; }
  void Launch(Vec3 from, Vec3 velocity) { body().position(from).velocity(velocity); }
  // Meant for levels with a single defender, since it asks the group for its one entity.
  GameEntity& defender() const {
    return *Ref<GameEntity>(contexts().game.GetGroup(GameMatcher::Defender).GetSingleEntity());
  }
  /// Reports a touch with a defender who is nothing but an entity.
  GameEntity& MeetBareDefender() {
    GameEntity& bare = *contexts().game.CreateEntity();
    // Has just the defender flag and a position, with no body, collider or model, so the systems
    // that handle the collision must do without them. Each call leaves another such entity behind.
    bare.isDefender(true);
    bare.AddPosition(State().ball - kForward);
    input().CreateEntity()->AddCollision(ball(), bare, {.isEnter = true});
    RunFrames();
    return bare;
  }
  /// Puts the ball at the defender's feet, rolling at him.
  void RunIntoDefender() {
    // Starts 1.6 units in front of him at 14 units a second, which takes little more than a tenth
    // of a second, so the limit of one second is ample.
    Launch(WithY(defender().position().value, 0.5f) - kForward * 1.6f, kForward * 14.f);
    ASSERT_TRUE(RunUntil([this] { return defender().isIntercepted(); }, 1));
    // The extra frames let the answer to the collision reach the ball's velocity before a test
    // reads it.
    RunFrames(2);
  }
};

TEST_F(MatchRulesTest, TheFirstTriggerDecidesAndNothingUndoesAGoal) {
  Boot();
  Touch(TriggerType::Goal);
  EXPECT_EQ(State().result, GameResult::InProgress) << "not in the menu";
  StartPlay();
  // This trigger waits in the context when Touch adds the goal, so both are handled together, and
  // the first one decides.
  input().CreateEntity()->AddTrigger(false, nullptr, nullptr, TriggerType::Perfect);
  Touch(TriggerType::Goal);
  EXPECT_EQ(State().result, GameResult::ScoredPerfectly);

  Touch(TriggerType::Out);
  // Far below the pitch, where the ball would normally be lost. Neither this nor the Out trigger
  // may change a result that is already won.
  Launch({0, -30, 0}, Vec3(0));
  RunSeconds(1);
  EXPECT_EQ(State().result, GameResult::ScoredPerfectly);
  EXPECT_EQ(State().score, 50);
  EXPECT_EQ(meta().winsInARow().value, 1);
}

TEST_F(MatchRulesTest, TheBallIsLostAboveTheLevelAndDownAHole) {
  Begin(R"({"template": "Hole", "at": [0, 0, 20]})");
  int failures = 0;
  BusSystem::OnLevelFailed().Add(engine(), [&] { ++failures; });
  // One place above the upper bound and one over the hole. Each loses the ball, and each is
  // followed by a revive.
  for (const Vec3& place : {Vec3(0, 21, 10), Vec3(0, 0.5f, 20)}) {
    Launch(place, Vec3(0));
    RunSeconds(2);
    EXPECT_EQ(State().result, GameResult::Out);
    input().isReviveRequest(true);
    RunSeconds(1);
    EXPECT_EQ(State().result, GameResult::InProgress);
    EXPECT_TRUE(ball().isGrounded());
  }
  EXPECT_EQ(failures, 2);
  // The first game, and one more for each of the two revives.
  EXPECT_EQ(meta().gamesCount().value, 3);
}

TEST_F(MatchRulesTest, WithFailureOnGroundAnOutBallIsJudgedWhenItLands) {
  SetRemoteConfig(R"({"FailureOnGroundConfig": {"isEnabled": true}})");
  Begin();
  Launch({0, 4, 15}, Vec3(0));
  Touch(TriggerType::Out);
  // With this switch the trigger doesn't decide; it leaves a mark on the ball that is judged on
  // landing.
  EXPECT_TRUE(ball().hasOnOut());
  // A second Out trigger, now with the goal entity and the ball in it, takes the mark off again,
  // so the landing costs nothing.
  input().CreateEntity()->AddTrigger(false, contexts().game.goalEntity(), ball(), TriggerType::Out);
  RunSeconds(1.5);
  EXPECT_EQ(State().result, GameResult::InProgress) << "it came back in before it landed";

  Launch({0, 4, 15}, Vec3(0));
  Touch(TriggerType::Out);
  EXPECT_EQ(State().result, GameResult::InProgress);
  RunSeconds(1.5);
  EXPECT_EQ(State().result, GameResult::Out);
  EXPECT_TRUE(body().isKinematic());

  // Without a stored safe position the revive has to fall back on the start of the level, at z =
  // 5.
  ball().RemoveLastSafeGroundedPosition();
  input().isReviveRequest(true);
  RunSeconds(1);
  EXPECT_EQ(State().result, GameResult::InProgress);
  EXPECT_NEAR(State().ball.z, 5, 0.1) << "with no safe place it goes back to the start";
  // The lost ball was made kinematic, so the revive must hand it back to physics, or it would hang
  // where it was put.
  EXPECT_TRUE(body().useGravity() && !body().isKinematic());
}

TEST_F(MatchRulesTest, BoundsThatPutTheBallOutAtOnceStillLeaveTheMenuAndAWayOn) {
  // The ball is above a top of 0 and below a bottom of 3e38, which is near the largest float, so
  // it is out wherever it is.
  SetRemoteConfig(R"({"LevelBoundsConfig": {"killZTop": 0, "killZBottom": 3e38},
                      "FailureOnGroundConfig": {"isEnabled": true}})");
  SetLevel("a");
  Boot();
  RunSeconds(2);
  EXPECT_EQ(State().state, GameState::MainMenu);
  EXPECT_EQ(State().result, GameResult::InProgress) << "nothing is lost before play starts";

  for (const char* wayOn : {"Play", "Restart", "Restart"}) {
    TapWhenShown(wayOn);
    RunSeconds(3);
    // The offer may or may not come up after a loss. Where it does, it has to be closed before
    // Restart can be seen.
    if (CanTap("StrengthOfferClose")) {
      Tap("StrengthOfferClose");
      RunSeconds(3);
    }
    EXPECT_EQ(State().result, GameResult::Out) << "after " << wayOn;
    EXPECT_THAT(State().buttons, testing::Contains("Restart")) << "after " << wayOn;
  }
}

TEST_F(MatchRulesTest, AnInterludeGivesASecondChanceAndNeverCountsAsLost) {
  Begin();
  PenaltyManager& penalty = *GameManager::Instance().penaltyManager;
  FreekickManager& freekick = *GameManager::Instance().freekickManager;
  std::vector<GameState> states;
  for (bool isPenalty : {true, false}) {
    // The inner assignment sets the penalty flag and passes its value on, so exactly one of the
    // two interludes is active.
    freekick.isFreekickLevelActive = !(penalty.isPenaltyLevelActive = isPenalty);
    for (TriggerType type : {TriggerType::PenaltyMiss, TriggerType::FreekickMiss, TriggerType::PenaltyGoal}) {
      // For the second trigger the reward ad counts as already shown. A miss then ends the
      // interlude instead of offering another try.
      penalty.isRewardAdShown = freekick.isRewardAdShown = type == TriggerType::FreekickMiss;
      meta().ReplaceGameResult(GameResult::InProgress);
      StartPlay();
      Touch(type);
      states.push_back(State().state);
    }
  }
  // The active interlude picks the state, not the trigger's name: during the free kick,
  // PenaltyMiss leads to FreekickTryAgain.
  EXPECT_THAT(states, ElementsAre(GameState::PenaltyTryAgain, GameState::PenaltyGameOver,
                                  GameState::PenaltyScore, GameState::FreekickTryAgain,
                                  GameState::FreekickGameOver, GameState::FreekickScore));
  // A miss that counted as lost would set the run to 0, and it could not have reached 4 by the
  // end.
  EXPECT_EQ(meta().winsInARow().value, 4);
}

TEST_F(MatchRulesTest, AForceFieldThrowsTheBallAlongItsArrow) {
  Begin(R"({"template": "Forcefield", "at": [0, 0, 15], "yaw": 90, "force": 12})");
  Launch({0, 0.5f, 15}, Vec3(0));
  RunFrames(3);
  // A yaw of 90 degrees turns the arrow from z to x, so the speed must appear along x and hardly
  // at all along z.
  EXPECT_GT(body().velocity().x, 8);
  EXPECT_NEAR(body().velocity().z, 0, 0.5);
  EXPECT_GT(input().blockInput().endTime, Time::time());
}

TEST_F(MatchRulesTest, ADefenderBouncesAPlainBallBack) {
  Begin(R"({"template": "Defender", "at": [0, 0, 30]})");
  EXPECT_EQ(defender().collider().value->gameObject().name(), "Defender");
  RunIntoDefender();
  EXPECT_LT(body().velocity().z, 0);
  EXPECT_FALSE(defender().isDead());
  EXPECT_EQ(State().result, GameResult::InProgress);
}

TEST_F(MatchRulesTest, AReinforcedBallKnocksHimDown) {
  Begin(R"({"template": "Defender", "at": [0, 0, 30]})");
  meta().isIsBallReinforced(true);
  // One step for the flag to take effect before the ball meets the defender.
  RunFrames();
  RunIntoDefender();
  // The ball arrives at 14 and keeps rolling forward, where a plain one would be thrown back.
  EXPECT_GT(body().velocity().z, 5);
  EXPECT_TRUE(defender().isDead());
  EXPECT_EQ(meta().killedEnemiesStreak().value, 1);
}

TEST_F(MatchRulesTest, BySwitchAFlyingBallKnocksHimDownEvenIfHeHasNoBones) {
  SetRemoteConfig(R"({"InterceptionConfig": {"ballReinforcedWhileNotGrounded": true}})");
  Begin();
  Launch({0, 4, 5}, Vec3(0));
  // Two frames at a height of 4 settle that the ball is off the ground, which the switch depends
  // on.
  RunFrames(2);
  EXPECT_TRUE(MeetBareDefender().isDead());
}

TEST_F(MatchRulesTest, ABounceCanMakeTheBallUntouchableForAWhile) {
  SetRemoteConfig(R"({"InterceptionConfig": {"invincibilityTimeAfterInterception": 1}})");
  Begin();
  EXPECT_TRUE(MeetBareDefender().isIntercepted());
  // The first bounce starts one second of immunity. At 0.9 the next defender has no effect; after
  // another 0.1, and the frames run by the meetings themselves, the second is over.
  RunSeconds(0.9);
  EXPECT_FALSE(MeetBareDefender().isIntercepted());
  RunSeconds(0.1);
  EXPECT_TRUE(MeetBareDefender().isIntercepted());
}

TEST_F(MatchRulesTest, AShotIsCountedAndAJumpIsSteeredOnceItsLockHasPassed) {
  Begin();
  const Ref<GameEntity> stats = contexts().game.playerLevelStatsEntity();
  ASSERT_TRUE(stats);
  input().ReplaceSwipe(Vec2(0, 0.1f));
  RunSeconds(0.5);
  EXPECT_EQ(stats->shotsCount().value, 1);
  EXPECT_NEAR(stats->playerAirborneStartPosition().value.z, 5, 0.01f);

  Launch({0, 3, 5}, kUp * 14.f);
  input().ReplaceTrampolineMode(0);
  input().ReplaceDirectionInput(Vec2(0, 1));
  // Feeds one drag into each of 20 frames and returns the forward speed. The drag itself is zero:
  // the steering comes from the direction set above.
  const auto speedAfterDragging = [this] {
    for (int frame = 0; frame < 20; ++frame, RunFrames()) input().CreateEntity()->AddDragInput(Vec2(0));
    return body().velocity().z;
  };
  // The order matters: the first 20 frames fall within the lock and change nothing, and the next
  // 20 run past its end.
  EXPECT_EQ(speedAfterDragging(), 0);
  EXPECT_GT(speedAfterDragging(), 0.1f);
  EXPECT_TRUE(RunUntil([this] { return !input().hasTrampolineMode(); }, 2));
}

TEST_F(MatchRulesTest, ASystemCanAnswerTheEndOfAState) {
  struct AfterTheMenu : ExitGameStateSystem {
    explicit AfterTheMenu(Contexts& contexts) : ExitGameStateSystem(contexts, GameState::MainMenu) {}
    void OnExit(GameState current) override { heard.push_back(current); }
    std::vector<GameState> heard;
  };
  Boot();
  AfterTheMenu system(contexts());
  // Hooked up by hand, since the test's own system isn't among those the game runs.
  OnPhase(Phase::Update).Add(system, [&] { static_cast<ecs::System&>(system).Execute(); });
  StartPlay();
  Touch(TriggerType::Out);
  // OnExit gets the state that follows, here Dribble after the menu. Leaving Dribble through the
  // Out trigger isn't reported, as the system was made for MainMenu.
  EXPECT_THAT(system.heard, ElementsAre(GameState::Dribble));
}

TEST_F(MatchRulesTest, RemoteConfigurationThinsOutTheDefenders) {
  SetRemoteConfig(R"({"FieldDefenderConfig": {"defendersPercentageSpawned": 0.75}})");
  SetLevel("a", R"({"template": "Defender", "at": [-7, 0, 30], "repeat": 8, "step": [2, 0, 0]},
                   {"template": "Goalkeeper", "at": [0, 0, 38]})");
  Boot();
  RunFrames(2);
  std::vector<int> places;
  for (GameEntity* left : contexts().game.GetGroup(GameMatcher::Defender)) {
    places.push_back(RoundToInt(left->position().value.x));
  }
  // Of eight defenders at x = -7 to 7, six remain, which is 0.75; those at -3 and 5 are gone. The
  // goalkeeper at 0 is in the same group but isn't thinned out.
  EXPECT_THAT(places, ElementsAre(-7, -5, -1, 1, 3, 7, 0));
}

TEST_F(MatchRulesTest, AShotIsMeasuredToTheGoalsPlane) {
  Begin();
  std::vector<float> distances;
  BusSystem::OnDistanceShot().Add(engine(), [&](float distance) { distances.push_back(distance); });
  const float goal = contexts().game.goalEntity()->position().value.z;
  std::vector<Ref<GameEntity>> shots;
  for (const Vec3& velocity : {Vec3(3, 9, 4), Vec3(0, 0, -1), Vec3(0)}) {
    shots.emplace_back(contexts().game.CreateEntity())->AddShoot({0, 1, goal - 20}, velocity);
  }
  RunFrames();
  // For the first shot, 20 units at a forward speed of 4 take 5 seconds. In that time it drifts 3
  // * 5 = 15 sideways, and 15 and 20 make a distance of 25. The vertical speed plays no part. A
  // shot away from the goal gives a negative distance, and one without speed gives 0.
  EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(0.01f), {25.f, -20.f, 0.f}));
  EXPECT_LT(Distance(shots[0]->targetPosition().value, Vec3(15, 1, goal)), 0.01f);
  // Shots that never reach the goal's plane get no target.
  EXPECT_FALSE(shots[1]->hasTargetPosition() || shots[2]->hasTargetPosition());
}

TEST_F(MatchRulesTest, SlowMotionDipsAndRecovers) {
  Begin();
  SlowmotionConfig config{.scoreDefault = {.enabled = true}};
  di::Container container;
  container.BindInstance(config);
  container.FinishInstalling();
  SlowMotionSystem slowMotion(contexts());
  // Injection comes before the system is hooked to Update, so its config is in place at the first
  // step.
  slowMotion.IncjectSelfAndChildren(container);
  OnPhase(Phase::Update).Add(slowMotion, [&] { slowMotion.Execute(); });

  Touch(TriggerType::Goal);
  RunSeconds(0.4);
  EXPECT_EQ(Time::timeScale(), config.scoreDefault.slowmotionTargetSpeed);
  RunSeconds(0.6);
  // One second after the goal, time runs at full speed again and the task has been removed.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(meta().hasSlowmotionTask());
}

}  // namespace
}  // namespace toepoke

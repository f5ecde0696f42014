/*
 * Drives the ball with a simulated finger and measures what physics makes of it: speeds, landing
 * points and the outcome of the level. Typically a test boots into play, places the ball by hand,
 * then presses, moves and releases; since the helpers advance the game as they go, the order of
 * waits and readings is part of the test. Distances for the finger are in inches, so that a
 * gesture has one meaning whatever the screen's size and density. Aimed kicks swipe to the screen
 * position of a point in the world instead.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/controls.h"
#include "model/layers.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

/// The finger, on a level whose ball starts at z = 5 and whose goal line is at z = 40.
class BallControlTest : public MatchTest {
 protected:
  static inline const Vec2 kThumb{0.5f, 0.2f};

  void BootIntoPlay() {
    Boot();
    StartPlay();
    RunSeconds(1.5);
  }
  /// A place on the screen, measured from the thumb's.
  static Vec2 Inches(float right, float up) {
    // Inches times dots per inch are pixels, and dividing by the screen's size makes them a
    // fraction of it. On a screen 2000 pixels high at 400 dpi, half an inch up is 200 pixels, so y
    // goes from 0.2 to 0.3.
    return kThumb + Vec2(right, up) * Screen::dpi() / Screen::size();
  }
  static Vec2 OnScreen(Vec3 point) { return Camera::main()->WorldToViewportPoint(point); }
  void Flick(float right = 0, float up = 1) { Swipe(kThumb, Inches(right, up), 0.1); }

  Rigidbody& body() const { return *ball().rigidBody().value; }
  Vec3 shown() const { return body().transform().position(); }
  GameResult Outcome() {
    // Gives up after 4 seconds and then returns InProgress, so a shot that decides nothing fails
    // the comparison instead of hanging the test.
    RunUntil([this] { return !IsUndecided(); }, 4);
    return meta().gameResult().value;
  }
  bool IsUndecided() const { return meta().gameResult().value == GameResult::InProgress; }

  /// The ball's positions from the kick until it comes down.
  std::vector<Vec3> Flight() {
    std::vector<Vec3> path;
    RunFrames();
    for (bool falling = false; path.size() < 300; RunFrames()) {
      path.push_back(body().position());
      // A frame that fell faster than 0.5 followed by one that hardly falls means the ball has met
      // the ground. The position is already stored, so the last entry is the landing place; 300
      // entries end the loop if it never comes down.
      if (falling && body().velocity().y > -0.1f) break;
      falling = body().velocity().y < -0.5f;
    }
    return path;
  }
};

TEST_F(BallControlTest, ADragStartsPlayAndTheBallAnswersTurnsAndStops) {
  Boot();
  RunSeconds(1);
  ASSERT_EQ(State().state, GameState::MainMenu);
  Press(kThumb);
  Move(Inches(0, 0.28f), 0);
  RunFrames(2);
  EXPECT_EQ(State().state, GameState::Dribble);
  EXPECT_GT(shown().z, 5.02f) << "it is seen to move within two frames";

  RunSeconds(0.5);
  EXPECT_NEAR(body().velocity().z, 12, 1);
  const float turningPoint = body().position().z;
  Move(Inches(0, -0.3f), 0.1);
  RunSeconds(0.2);
  EXPECT_LT(body().velocity().z, -10);
  EXPECT_LT(body().position().z, turningPoint + 1);

  // This covers 1.1 inches in 0.5 seconds, 2.2 inches a second against the 10 of Flick, so the
  // release must leave the ball rolling rather than kick it.
  Move(Inches(0, 0.8f), 0.5);
  RunSeconds(0.3);
  const float letGo = body().position().z;
  Release();
  RunSeconds(3);
  EXPECT_LT(Length(body().velocity()), 0.1f);
  EXPECT_NEAR(body().position().z - letGo, 6, 1) << "a slow drag that ends is no kick";
}

TEST_F(BallControlTest, AStraightFlickScoresFromTenToThirtyMetresAndTheNextLevelFollows) {
  BootIntoPlay();
  for (const float distance : {10, 30}) {
    body().position({0, 0.45f, 40 - distance});
    RunSeconds(1.5);
    Flick();
    EXPECT_EQ(Outcome(), GameResult::Scored) << distance;
    const int level = State().level;
    RunSeconds(1.9);
    EXPECT_GT(body().position().z, 40) << "the net keeps the ball";
    RunSeconds(0.5);
    EXPECT_EQ(State().level, level + 1);
  }
}

TEST_F(BallControlTest, AFingerHeldThroughAGoalIsLetGoOfAndTheNextLevelWaitsForAFreshTouch) {
  BootIntoPlay();
  Press(kThumb);
  Move(Inches(0, 0.3f), 0.2);
  Touch(TriggerType::Goal);
  AwaitLoad();
  ASSERT_EQ(State().level, 1);
  ASSERT_EQ(State().state, GameState::Dribble);
  const Vec3 start = body().position();
  Move(Inches(0.2f, 0.6f), 0.5);
  RunSeconds(0.5);
  EXPECT_LT(Distance(body().position(), start), 0.05f) << "the held finger steers nothing";
  // An inch in 0.08 seconds is faster than Flick, so lifting the finger would kick if the finger
  // from before the goal still counted.
  Move(Inches(0.2f, 1.6f), 0.08);
  Release();
  RunSeconds(1);
  EXPECT_LT(Distance(body().position(), start), 0.05f) << "nor does its lifting kick";

  Press(kThumb);
  Move(Inches(0, 0.3f), 0.2);
  RunSeconds(0.5);
  EXPECT_GT(body().position().z, start.z + 1) << "a fresh touch dribbles";
}

TEST_F(BallControlTest, ABallThatComesToRestOnAWallCanBeDribbledOffIt) {
  SetLevel("a", R"({"template": "Wall", "at": [0, 0, 10], "size": [11, 2.4, 1]})");
  BootIntoPlay();
  body().position({0, 3, 10}).Stop();
  RunSeconds(1);
  Swipe(kThumb, Inches(0, 0.3f), 1.5);
  EXPECT_GT(body().position().z, 12);
}

TEST_F(BallControlTest, OnlyAHardForwardFlickOfAGroundedBallLifts) {
  BootIntoPlay();
  const auto kick = [this](Vec2 direction, float height = 0.45f) {
    body().position({0, height, 5}).Stop();
    RunFrames(3);
    const Vec3 before = body().velocity();
    input().ReplaceSwipe(Vec2(-1, 0));
    input().ReplaceSwipe(direction);
    RunFrames();
    return body().velocity() - before;
  };
  const Vec3 full = kick({0, 1});
  EXPECT_NEAR(full.z, 40, 0.2f);
  // The kick gives 12 upwards, and one frame of gravity has already taken 25 / 60, about 0.42,
  // leaving 11.58.
  EXPECT_NEAR(full.y, 12 - 25 / 60.f, 0.2f);
  EXPECT_NEAR(kick({1, 0}).y, 0, 0.1f);
  EXPECT_NEAR(kick({0, 0.12f}).y, 0, 0.1f);
  EXPECT_EQ(contexts().game.GetGroup(GameMatcher::Shoot).count(), 1);

  EXPECT_NEAR(kick({0, 1}, 4).z, 0, 0.01f);
  GameManager::Instance().BlockInput(true);
  EXPECT_NEAR(kick({0, 1}).z, 0, 0.01f);
}

TEST_F(BallControlTest, AFlickInTheMenuShootsButATapThereLeavesNothingBehind) {
  Boot();
  RunSeconds(1);
  Swipe({0.1f, 0.3f}, {0.1f, 0.3f}, 0.1);
  StartPlay();
  RunSeconds(0.5);
  Swipe({0.6f, 0.6f}, {0.6f, 0.6f}, 0);
  RunFrames(2);
  EXPECT_LT(Length(body().velocity()), 0.1f);

  Restart();
  RunSeconds(1);
  Flick();
  EXPECT_EQ(Outcome(), GameResult::Scored);
}

TEST_F(BallControlTest, ADragInTheAirBendsTheShot) {
  BootIntoPlay();
  Flick();
  RunSeconds(0.2);
  Press(kThumb);
  Move(Inches(0.2f, 0), 0.1);
  RunFrames();
  // The camera looks down, so its forward direction flattened to the ground is shorter than 1 and
  // scales the bend. Tilted by 30 degrees the share is 0.87, and 0.2 inches give 0.2 * 35 * 0.87 =
  // 6.1.
  const float levelShare = Length(WithY(Camera::main()->transform().forward(), 0));
  EXPECT_NEAR(body().velocity().x, 0.2f * 35 * levelShare, 0.3f);
  EXPECT_TRUE(IsWin(Outcome()));
  EXPECT_GT(body().position().x, 1.5f);
}

TEST_F(BallControlTest, ABallDribbledIntoAHoleFallsOutAndARestartBringsItBack) {
  SetLevel("a", R"({"template": "Hole", "at": [0, 0, 15]})");
  BootIntoPlay();
  Press(kThumb);
  Move(Inches(0, 0.28f), 0.2);
  EXPECT_EQ(Outcome(), GameResult::Out);
  EXPECT_LT(Distance(WithY(body().position(), 0), Vec3(0, 0, 15)), 4);
  EXPECT_LT(ball().lastSafeGroundedPosition().value.z, 11) << "well short of the hole";
  Release();

  input().isRestartZoneRequest(true);
  RunSeconds(2);
  EXPECT_TRUE(IsUndecided());
  EXPECT_EQ(body().gameObject().layer(), Layers::kBall);
  EXPECT_LT(Distance(body().position(), Vec3(0, 0.45f, 5)), 0.05f);
}

TEST_F(BallControlTest, ADribbleUpARampBecomesAJump) {
  SetLevel("a", R"({"template": "Ramp", "at": [0, 0, 15]})");
  BootIntoPlay();
  Press(kThumb);
  Move(Inches(0, 0.28f), 0.2);
  ASSERT_TRUE(RunUntil([this] { return !ball().isGrounded(); }, 2));
  EXPECT_GT(body().position().z, 16) << "it does not trip at the foot";
  EXPECT_GT(body().velocity().z, 9);
  EXPECT_GT(body().velocity().y, 1);
}

TEST_F(BallControlTest, AnAimedKickLandsWhereTheSwipeEnded) {
  SetRemoteConfig(R"({"SwipeConfig": {"swipeV3": true}})");
  BootIntoPlay();
  const Vec3 target{4, 0, 30};
  // The camera has to stand still for the finger to end over the spot.
  input().isPenaltyMode(true);
  Swipe(kThumb, OnScreen(target), 0.15);
  const std::vector<Vec3> flight = Flight();
  // The height is dropped because the path holds the ball's centre, which lies 0.45 above the
  // ground while the target is at 0.
  EXPECT_LT(Distance(WithY(flight.back(), 0), target), 0.9f);
  EXPECT_GT(flight[flight.size() / 2].y, 2);

  body().position({0, 0.45f, 20}).Stop();
  RunSeconds(2);
  Swipe(kThumb, OnScreen({3.7f, 2.7f, 40.3f}), 0.15);
  EXPECT_EQ(Outcome(), GameResult::ScoredPerfectly);
}

TEST_F(BallControlTest, AnAimedKickAtTheFootOfTheGoalSkimsIn) {
  SetRemoteConfig(R"({"SwipeConfig": {"swipeV3": true}})");
  BootIntoPlay();
  input().isPenaltyMode(true);
  Swipe(kThumb, OnScreen({-2, 0.3f, 39.6f}), 0.15);
  EXPECT_EQ(Outcome(), GameResult::Scored);
}

TEST_F(BallControlTest, AnAimedKickUnderASpeedLimitOfNoneOrLessKeepsTheDefaultWithAWarning) {
  for (const char* limit : {"0", "-5"}) {
    SetRemoteConfig(fmt::format(R"({{"SwipeConfig": {{"swipeV3": true, "maxShootSpeed": {}}}}})", limit));
    Restart();
    StartPlay();
    RunSeconds(1.5);
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("SwipeConfig.maxShootSpeed")))
        << limit;
    EXPECT_EQ(Remote<SwipeConfig>().maxShootSpeed, SwipeConfig().maxShootSpeed);
    input().isPenaltyMode(true);
    Swipe(kThumb, OnScreen({-2, 2, 39.6f}), 0.15);
    EXPECT_EQ(Outcome(), GameResult::Scored) << limit;
  }
}

TEST_F(BallControlTest, AnAimedKickCurvesWithTheSwipe) {
  SetRemoteConfig(R"({"SwipeConfig": {"swipeV3": true, "swipeV3Curved": true}})");
  BootIntoPlay();
  input().isPenaltyMode(true);
  const Vec3 target{0, 0, 32};
  for (const float side : {1, -1}) {
    body().position({0, 0.45f, 5}).Stop();
    RunSeconds(2);
    Press(kThumb);
    // The finger passes beside the midpoint, 0.3 of the screen's width to one side, before it
    // reaches the target. The ball must bulge to that side and still come down on the target;
    // multiplying by side lets one comparison serve both.
    Move((kThumb + OnScreen(target)) / 2.f + Vec2(0.3f * side, 0), 0.1);
    Move(OnScreen(target), 0.1);
    Release();
    const std::vector<Vec3> flight = Flight();
    EXPECT_GT(flight[flight.size() / 2].x * side, 1);
    EXPECT_LT(Distance(WithY(flight.back(), 0), target), 0.9f);
  }
}

TEST_F(BallControlTest, AnAimedKickBesideTheGoalIsDrawnInWhenCorrectionIsOn) {
  SetRemoteConfig(R"({"SwipeConfig": {"swipeV3": true, "correctGoalShoot": true}})");
  BootIntoPlay();
  Swipe(kThumb, OnScreen({-9, 5, 40}), 0.15);
  EXPECT_EQ(Outcome(), GameResult::Scored);
}

TEST_F(BallControlTest, TheSameGestureGivesTheSamePathAtAnyFrameRate) {
  // Every stretch is a whole number of frames at each rate.
  const auto play = [this](double rate) {
    frameRate = rate;
    Restart();
    StartPlay();
    RunSeconds(1.5);
    std::vector<Vec3> path;
    // Sampling in the fixed step gives points at the same spacing in time whatever the frame rate.
    OnPhase(Phase::FixedUpdate).Add(body(), [&] { path.push_back(body().position()); });
    Press(kThumb);
    // At 30, 60 and 144 frames a second these stretches take 10, 20 and 48 frames, then 15, 30 and
    // 72, then 5, 10 and 24.
    Move(Inches(0.2f, 0.4f), 1 / 3.0);
    Move(Inches(-0.2f, 0.9f), 1 / 2.0);
    Move(Inches(-0.1f, 2.4f), 1 / 6.0);
    Release();
    RunUntil([this] { return body().position().z > 36; }, 3);
    // The handler writes into a local vector, so it has to be gone before this function returns.
    OnPhase(Phase::FixedUpdate).Remove(body());
    return path;
  };
  const std::vector<Vec3> reference = play(60);
  ASSERT_GT(reference.back().z, 36);

  for (const double rate : {30, 144}) {
    float worst = 0;
    for (const Vec3& point : play(rate)) {
      // The reference stops soon after 36, so points beyond it would have nothing to compare with.
      if (point.z > 36) continue;
      float nearest = 1e9f;
      for (size_t i = 1; i < reference.size(); ++i) {
        const Vec3 from = reference[i - 1], way = reference[i] - from;
        // Measures to the nearest point of the segment, not of its endless line. From z = 0 to z =
        // 2, a point at z = 3 projects to 6 / 4 = 1.5, which is clamped to 1, the segment's end.
        nearest =
            std::min(nearest, Distance(point, from + way * Clamp01(Dot(point - from, way) / SqrLength(way))));
      }
      worst = std::max(worst, nearest);
    }
    RecordProperty(fmt::format("metres_off_at_{}", rate), std::to_string(worst));
    EXPECT_LT(worst, 0.9f) << rate;
  }
}

TEST_F(BallControlTest, TheCameraKeepsAWeavingBallInViewWithoutJudder) {
  frameRate = 144;
  BootIntoPlay();
  Vec2 last = OnScreen(shown()), lastStep{0};
  float jolt = 0, stray = 0;
  OnPhase(Phase::Draw).Add(body(), [&] {
    if (!IsUndecided()) return;
    const Vec2 now = OnScreen(shown());
    // A ball that crosses the screen evenly has equal steps and no jolt. Going 0.50, 0.51, 0.53
    // its steps are 0.01 and 0.02, which makes a jolt of 0.01, above the limit of 0.004.
    jolt = std::max(jolt, Length(now - last - lastStep));
    stray = std::max({stray, std::abs(now.x - 0.5f), std::abs(now.y - 0.5f)});
    lastStep = now - std::exchange(last, now);
  });
  Press(kThumb);
  for (const float side : {0.4f, -0.8f, 0.8f, -0.4f}) Move(Inches(side, 0.2f), 0.6);
  OnPhase(Phase::Draw).Remove(body());
  EXPECT_LT(stray, 0.35f);
  EXPECT_LT(jolt, 0.004f);
}

TEST_F(BallControlTest, ASecondFingerDoesNotSteer) {
  BootIntoPlay();
  Press(kThumb);
  // The thumb is already down and still, so any speed could only come from this second finger.
  InputFeed::Press({100, 500}, 1);
  RunFrames();
  InputFeed::Move({400, 500}, 1);
  RunSeconds(0.3);
  EXPECT_LT(Length(body().velocity()), 0.1f);
}

}  // namespace
}  // namespace toepoke

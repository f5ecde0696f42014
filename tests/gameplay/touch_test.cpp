/*
 * Feeds made-up touches to the input components and checks the swipes, angles and aims that come
 * out, then tests the planning of aimed kicks directly. Strokes are given in inches and turned
 * into pixels with the screen's dpi, so the limits hold for physical distance. Swipes are read
 * from the input context, while the touch pad and the two-axis aim report through static events.
 * Results that depend on time rest on the fixed number of frames run between touches.
 */
#include "engine/di/container.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/features.h"
#include "gameplay/input/aimed_kick.h"
#include "gameplay/input/input_widgets.h"
#include "gameplay/input/swipe_detectors.h"
#include "gameplay/input/trajectory_calculator.h"
#include "model/layers.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TouchTest : public EngineTest {
 protected:
  TouchTest() {
    Spawn<FeatureManager>();
    container().BindInstance(contexts);
    // The fixture puts the match in the Dribble state, so the detectors are tested as during play.
    contexts.meta.ReplaceGameState(GameState::Dribble, GameState::MainMenu);
  }

  /// The swipe that an upward stroke gives, if any.
  std::optional<Vec2> Stroke(float inches, int frames) {
    // Clears the previous swipe, so that a result can only come from this stroke.
    if (contexts.input.hasSwipe()) contexts.input.RemoveSwipe();
    InputFeed::Press({100, 100});
    for (int frame = 1; frame <= frames; ++frame) {
      RunFrames();
      // Spreads the distance evenly over the frames, so fewer frames mean a faster stroke of the
      // same length.
      InputFeed::Move({100, 100 + inches * Screen::dpi() * frame / frames});
    }
    InputFeed::Release();
    RunFrames(2);
    return contexts.input.hasSwipe() ? std::optional(contexts.input.swipe().direction) : std::nullopt;
  }

  Contexts& contexts = Contexts::sharedInstance();
};

TEST_F(TouchTest, AFlicksStrengthComesFromItsLastTenthOfASecond) {
  Spawn<SwipeDetectorContinuous>();
  EXPECT_FALSE(Stroke(0.2f, 4));
  EXPECT_NEAR(Stroke(0.4f, 4).value().y, 2 / 3.f, 1e-3);
  EXPECT_NEAR(Stroke(0.525f, 4).value().y, 1, 1e-3);
  // At 60 frames a second the last tenth of a second is 6 frames of the 60, or 2 * 6 / 60 = 0.2
  // inch, the length that was too short above.
  EXPECT_FALSE(Stroke(2, 60)) << "long, but slow";

  // With equal limits there is no range to scale the length by. The swipe still comes, with
  // strength 0 and not the result of a division by zero.
  Remote<SwipeConfig>().maxDistance = Remote<SwipeConfig>().minDistance;
  EXPECT_EQ(Stroke(1, 4).value().y, 0);
  contexts.meta.isMainMenuFullscreenViewVisible(true);
  EXPECT_FALSE(Stroke(1, 4));
}

TEST_F(TouchTest, ATinyScreenCountsAsSeventyTwoDotsAnInch) {
  Screen::Resize(200, 360);
  Spawn<SwipeDetectorContinuous>();
  // The two lengths enclose the limit narrowly. They are in inches by Screen::dpi(), whereas the
  // detector reckons with 72 dots an inch here.
  EXPECT_FALSE(Stroke(0.35f, 4));
  EXPECT_TRUE(Stroke(0.37f, 4));
}

TEST_F(TouchTest, TheVelocitySwipeFiresOnTheWay) {
  Spawn<SwipeDetector>();
  // One inch in 5 frames at 60 frames a second is 12 inches a second; the expected swipe is twice
  // that speed in pixels. The slow stroke below makes only 1 inch a second.
  EXPECT_NEAR(Stroke(1, 5).value().y, 2 * 12 * Screen::dpi(), 5);
  EXPECT_FALSE(Stroke(1, 60));
}

TEST_F(TouchTest, TheTouchPadReportsAngleAndPower) {
  GameObject& object = Spawn("Pad", [](GameObject& pad) {
    pad.AddChild("Cursor");
    pad.AddComponent<DribbleInputUI>();
  });
  DribbleInputUI& pad = *object.GetComponent<DribbleInputUI>();
  std::vector<Vec3> heard;
  DribbleInputUI::OnInputChanged().Add(
      pad, [&](float angle, float power, Vec2 velocity) { heard.emplace_back(angle, power, velocity.x); });
  RunFrames();

  ui::PointerEvent finger{.position = {100, 100}};
  pad.OnPointerDown(finger);
  // One centimetre to the right, which is to read as angle 90 and power 0.5.
  finger.position.x += Screen::dpi() / 2.54f;
  pad.OnDrag(finger);
  // Repeats the same position within the frame; together the two moves give one report, and
  // lifting the finger adds none.
  pad.OnDrag(finger);
  RunFrames();
  pad.OnPointerUp(finger);
  RunFrames();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_LT(Distance(heard[0], Vec3(90, 0.5f, 0)), 1e-3f) << "two moves in no time have no velocity";
}

TEST_F(TouchTest, TwoTapsAimUpAndToTheRight) {
  Spawn<Camera>();
  auto& aim = Spawn<TwoAxisShootInputUI>();
  aim.aimCursorArea = ui::AddRect(aim.gameObject(), "Area");
  aim.aimCursorArea->transform().position(Vec3(Screen::size() / 2.f, 0));
  aim.aimCursor = aim.gameObject().AddChild("Cursor").transform();
  std::vector<Vec3> aims;
  TwoAxisShootInputUI::OnInputConfirmed().Add(aim, [&](Vec3 direction) { aims.push_back(direction); });

  ui::PointerEvent finger;
  for (int tap = 0; tap < 3; ++tap) {
    RunSeconds(0.5);
    aim.OnPointerDown(finger);
  }
  // Three presses confirm one aim, so a single press is not enough and the third does not confirm
  // again.
  ASSERT_EQ(aims.size(), 1u);
  EXPECT_NEAR(aims[0].x, 0.06f, 0.005f);
  EXPECT_NEAR(aims[0].y, 0.06f, 0.005f);
}

TEST_F(TouchTest, AimedKicksChooseTheirArcOrSayWhyNot) {
  Physics::gravity({0, -25, 0});
  const Camera& camera = Spawn<Camera>();
  Collider& surface = Spawn<BoxCollider>();
  const std::vector<Vec2> path{{0, 0}, {0, 50}, {0, 100}};
  const auto plan = [&](int layer, Vec3 point) {
    // The same collider plays both surfaces: its layer alone tells the planner whether the ground
    // or the goal side was hit.
    surface.gameObject().layer(layer);
    return PlanAimedKick({camera, path, path.back(), {surface, point}, {0, 0.45f, 0}, 0.5f, Vec3(0, 0, 40)});
  };
  const auto apex = [&](float length) {
    // The height of a throw is v^2 / (2g); with gravity at 25 that is v^2 / 50.
    return std::pow(plan(Layers::kGround, {0, 0, length})->velocity.y, 2) / 50;
  };
  Remote<SwipeConfig>().swipeV3Curved = true;

  EXPECT_NEAR(apex(10), 0.1f, 1e-3);
  // The arc rises with distance between a floor of 0.1 and a ceiling of 3: here 0.1 + 2.9 * 0.6875
  // is about 2.09.
  EXPECT_NEAR(apex(27.5f), 0.1f + 2.9f * 0.6875f, 1e-3);
  EXPECT_NEAR(apex(60), 3, 1e-3);
  EXPECT_EQ(plan(Layers::kGround, {0, 0, 30})->curveForce, Vec3(0)) << "the swipe was straight";
  Remote<SwipeConfig>().maxShootSpeed = 10;
  EXPECT_NEAR(plan(Layers::kGround, {0, 0, 24})->duration, 3, 1e-3);

  // Covering 30 in 2 s takes a speed of 15 forward. Upwards it takes 2 / 2 for the height plus 25
  // * 2 / 2 against gravity, 26 in all.
  EXPECT_EQ(TrajectoryCalculator::CalculateKickByTime(Vec3(0), {0, 2, 30}, 2).initialVelocity,
            Vec3(0, 26, 15));

  EXPECT_LT(plan(Layers::kSwipeRaycastCollider, {0, 0.2f, 40}).value().duration, 6) << "a low shot skims in";
  Remote<SwipeConfig>().correctGoalShoot = true;
  // With the correction on, this target yields no kick at all, and the reason goes to the error
  // log.
  EXPECT_FALSE(plan(Layers::kSwipeRaycastCollider, {0, 2, 40}));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("corrected goal target")));
}

}  // namespace
}  // namespace toepoke

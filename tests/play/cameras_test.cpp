/*
 * Checks which virtual camera is live in each phase of a match, where it stands and what it keeps
 * in view. Most tests set the ball down at rest, let the camera settle and compare the eye of the
 * main camera's brain with the expected place. Others cover the blends between cameras, the shake,
 * the footage settings, the aim target and the choice of the canvas's camera. The camera config is
 * read from the remote config, so it has to be in place before Boot.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gameplay/cameras/camera_controllers.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/cameras/camera_shake.h"
#include "gameplay/cameras/camera_targets.h"
#include "gameplay/cameras/marketing_camera.h"
#include "gameplay/cameras/ui_camera_controller.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

/// The ball starts at z = 5 and the goal is at z = 40.
class CamerasTest : public MatchTest {
 protected:
  void BootWith(std::string_view cameraConfig) {
    // Doubled braces come out as single ones and the lone pair takes the argument:
    // {"cameraVersion": 2} becomes {"CameraConfig": {"cameraVersion": 2}}.
    SetRemoteConfig(fmt::format(R"({{"CameraConfig": {}}})", cameraConfig));
    Boot();
    RunSeconds(1);
  }

  static CameraBrain& brain() { return *Camera::main()->GetComponent<CameraBrain>(); }
  static std::string Live() { return brain().liveCamera()->name(); }
  static Vec3 Eye() { return brain().transform().position(); }

  static bool Sees(Vec3 point) {
    // The viewport runs from 0 to 1 both ways, and z is the distance in front of the camera.
    // Without the check on z, a point behind the camera could project into the picture and pass as
    // seen.
    const Vec3 seen = Camera::main()->WorldToViewportPoint(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  }

  void PutBall(float x, float z) {
    // The ball is stopped so that it stays where it is put. The wait gives the camera time to
    // follow and to end a blend.
    ball().rigidBody().value->position({x, 0.45f, z}).Stop();
    RunSeconds(1.5);
  }
};

TEST_F(CamerasTest, EachPhaseOfALevelHasItsCamera) {
  BootWith(R"({"useCameraToGoalDistanceChange": true})");
  EXPECT_EQ(Live(), "Menu Camera");

  StartPlay();
  EXPECT_EQ(Live(), "Dribble Camera");
  EXPECT_TRUE(brain().isBlending());
  // Only 3 m from the goal and with the distance switch on, yet the first version keeps its
  // dribble camera.
  PutBall(0, 37);
  EXPECT_EQ(Live(), "Dribble Camera") << "the first version has no camera for the shot";

  Touch(TriggerType::Goal);
  RunSeconds(1.6);
  EXPECT_EQ(Live(), "Goal Camera");
  for (const float post : {-5.5f, 5.5f}) EXPECT_TRUE(Sees({post, 2, 40}));

  AwaitLoad();
  EXPECT_EQ(Live(), "Dribble Camera");
  EXPECT_FALSE(brain().isBlending()) << "a new level is cut to";
  EXPECT_TRUE(Sees(State().ball));
}

TEST_F(CamerasTest, ADragUpTheScreenLeadsToTheGoalFromTheWingAndTheCameraLetsALostBallGo) {
  Boot();
  StartPlay();
  PutBall(8, 30);
  const Vec3 ahead = Resolve<CameraService>().TransformDirection(kForward);
  // An upward drag points from the ball at (8, 30) to (0, 47), 7 m behind the goal line. That is
  // (-8, 0, 17) scaled to length 1, about (-0.43, 0, 0.90).
  EXPECT_LT(Distance(ahead, Normalized(Vec3(0 - 8, 0, 47 - 30))), 0.01f);

  Touch(TriggerType::Out);
  // The eye is noted after the result. The ball then jumps 16 m across and 20 m back, and a camera
  // that still followed would move far more than 0.1 m.
  const Vec3 eye = Eye();
  PutBall(-8, 10);
  EXPECT_LT(Distance(Eye(), eye), 0.1f);
}

TEST_F(CamerasTest, TheSecondVersionSetsOffBehindTheBallAndTracksItUntilTheResult) {
  BootWith(R"({"cameraVersion": 2})");
  StartPlay();
  EXPECT_EQ(Live(), "Dribble Camera V2");

  Skip();
  // Read straight after the level change, before the camera has risen to the 7 m above the ball
  // that the next check expects.
  EXPECT_LT(Eye().y, State().ball.y + 6) << "still rising from five metres";
  PutBall(6, 10);
  EXPECT_LT(Distance(Eye(), State().ball + Vec3(0, 7, -14)), 0.1f);

  Touch(TriggerType::Out);
  PutBall(-6, 10);
  // The ball is now at x = -6, but the eye stays at the 6 it had when the try ended.
  EXPECT_NEAR(Eye().x, 6, 0.1f);
}

TEST_F(CamerasTest, TheShotCameraServesNearTheGoalAndNeverTurnsTheControlsRound) {
  BootWith(R"({"cameraVersion": 2, "useCameraToGoalDistanceChange": true, "cameraToGoalDistanceChange": 9})");
  StartPlay();
  // The goal is at z = 40 and the switch is set to 9 m: at 32 the ball is 8 m away and gets the
  // shot camera, at 30 it is 10 m away and loses it again.
  PutBall(0, 32);
  EXPECT_EQ(Live(), "Shot Camera");
  PutBall(0, 30);
  EXPECT_EQ(Live(), "Dribble Camera V2");

  // Beside the goal and 1 m past its line. A camera turned towards the goal from here would look
  // back down the pitch and reverse the player's drags, so forward must keep a clear part along z.
  PutBall(7.5f, 41);
  EXPECT_EQ(Live(), "Shot Camera");
  EXPECT_TRUE(Sees(State().ball));
  EXPECT_GT(Resolve<CameraService>().TransformDirection(kForward).z, 0.5f);
}

// The side nets stand at x = -9.7 and -9.7 + 19.4 = 9.7. The short ones are centred at 7.75 on
// either side and reach from 7.75 - 1.95 = 5.8 to 9.7, which closes the gap between goal and side
// net.
TEST_F(CamerasTest, AShotThatReboundsWideLeavesTheCameraInsideTheNets) {
  // Nets down both sides, and from them to the goal's posts.
  SetLevel("a", R"({"template": "Fence", "at": [-9.7, 0, 20], "length": 50, "net": 5.5, "repeat": 2,
                    "step": [19.4, 0, 0]},
                   {"template": "Fence", "at": [-7.75, 0, 40], "yaw": 90, "length": 3.9, "net": 5.5, "repeat": 2,
                    "step": [15.5, 0, 0]})");
  Boot();
  const struct {
    Vec3 from, aim;
  } shots[] = {
      {{3, 0.45f, 28}, {5.5f, 1, 40}}, {{7, 0.45f, 34}, {8, 1, 40}}, {{-6, 0.45f, 30}, {-5.5f, 1, 40}}};
  for (const auto& shot : shots) {
    Restart();
    StartPlay();
    PutBall(shot.from.x, shot.from.z);
    ball().rigidBody().value->velocity(Normalized(shot.aim - shot.from) * 25.f);
    float widest = 0;
    // Three seconds of frames. The eye is checked in every one of them, as a brief swing through a
    // net would be missed by looking at the end alone. The absolute value covers both sides.
    for (int frame = 0; frame < 180; ++frame) {
      RunFrames();
      widest = std::max(widest, std::abs(Eye().x));
    }
    // A goal would bring up another camera and make the checks below meaningless, so the test
    // stops here if a shot scores.
    ASSERT_EQ(meta().gameResult().value, GameResult::InProgress) << "the shot went in";
    EXPECT_EQ(Live(), "Dribble Camera");
    EXPECT_LT(widest, 9.5f) << "the nets stand at 9.5; shot from " << shot.from.x << ", " << shot.from.z;
    EXPECT_TRUE(Sees(State().ball));
  }
}

TEST_F(CamerasTest, AnUnknownVersionGetsTheFirstCamera) {
  BootWith(R"({"cameraVersion": 7})");
  StartPlay();
  EXPECT_EQ(Live(), "Dribble Camera");
}

TEST_F(CamerasTest, AControllerBlendsByItsOwnCurveOrCuts) {
  Boot();
  StartPlay();
  RunSeconds(1);
  const float start = Eye().x;
  GameObject& object = CreateObject("Crane");
  object.transform().position({start + 40, 9, 0});
  object.AddComponent<VirtualCamera>();
  auto& crane = object.AddComponent<VistarigCameraController>();
  crane.blendStyle = BlendStyle::Custom;
  // A flat curve holds the blend at a quarter for its whole length, so the moment of reading does
  // not matter: the crane is 40 m away and the eye stands 0.25 * 40 = 10 m along.
  crane.blendCurve = {{0, 0.25f}, {1, 0.25f}};
  crane.Focus(false);
  RunSeconds(0.5);
  EXPECT_NEAR(Eye().x, start + 10, 0.01f);

  // With true the controller cuts, so one frame is enough to be back at the start.
  FindObject("Dribble Camera")->GetComponent<VistarigCameraController>()->Focus(true);
  RunFrames();
  EXPECT_NEAR(Eye().x, start, 0.01f);
}

TEST_F(CamerasTest, AShakeDiesAwayAndASecondOneStartsAfresh) {
  Boot();
  StartPlay();
  RunSeconds(2);
  // Taken after the camera has come to rest, since the swing is measured as the distance from this
  // point.
  const Vec3 rest = Eye();
  const auto shaker = brain().liveCamera()->GetComponent<VistarigShakerExtension>();
  const auto widestSwing = [&](double seconds) {
    float widest = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      widest = std::max(widest, Distance(Eye(), rest));
    }
    return widest;
  };

  shaker->StartShake();
  EXPECT_GT(widestSwing(shaker->duration * 0.9), 0.1f);
  // The first shake has a tenth of its duration left. After another 0.2 it would be over at 1.1
  // durations, so the swing measured next can only come from the second. That one has run 0.2 +
  // 0.9 = 1.1 durations by the end, and the eye must be still.
  shaker->StartShake();
  RunSeconds(shaker->duration * 0.2);
  EXPECT_GT(widestSwing(shaker->duration * 0.9), 0.05f);
  EXPECT_LT(widestSwing(0.2), 0.001f);
}

TEST_F(CamerasTest, FootageSettingsMoveTheDribbleCamera) {
  Boot();
  StartPlay();
  FreeKickMarketingConfig footage;
  footage.CameraDistance(20);
  footage.CameraFov(40);
  RunSeconds(2);
  // The height was not set, so it is read back from the settings instead of being written out
  // here.
  EXPECT_LT(Distance(Eye(), State().ball + Vec3(0, footage.CameraHeightPosition(), -20)), 0.1f);
  EXPECT_NEAR(Camera::main()->fieldOfView, 40, 0.01f);
}

TEST_F(CamerasTest, TheAimTargetLinesUpWithTheGoalDuringPlayOnly) {
  Boot();
  auto& aim = CreateObject("Aim").AddComponent<AimCameraPosition>();
  aim.cameraDistance = 5;
  PutBall(3, 36);
  // Before play the target stays where it was created.
  EXPECT_EQ(aim.transform().position(), Vec3(0));
  StartPlay();
  // The target lies on the line from the goal through the ball, cameraDistance beyond the ball.
  // From (0, 40) to (3, 36) is (3, -4), of length 5, so 5 m more gives (6, 32).
  EXPECT_LT(Distance(aim.transform().position(), Vec3(6, 0.45f + aim.cameraHeight, 32)), 0.05f);
}

TEST_F(CamerasTest, TheCanvasGetsTheFlatCameraInTheListedStatesAndPanels) {
  Boot();
  auto& controller = CreateObject("UI Cameras").AddComponent<UICameraController>();
  controller.ortoCamera = CreateObject("Flat").AddComponent<Camera>();
  controller.perspectiveCamera = CreateObject("Deep").AddComponent<Camera>();
  controller.canvas = FindObject("Canvas")->GetComponent<ui::Canvas>();
  controller.states = {GameState::GameOver};
  controller.mainMenuV2StatesForOrtho = {MainMenuV2State::Stadium};
  // Checks on every call that exactly one of the two cameras is on and that the canvas uses an
  // enabled one, then gives its name.
  const auto inUse = [&] {
    RunFrames(2);
    EXPECT_TRUE(controller.canvas->worldCamera->enabled());
    EXPECT_NE(controller.ortoCamera->enabled(), controller.perspectiveCamera->enabled());
    return controller.canvas->worldCamera->name();
  };

  meta().ReplaceMainMenuV2State(MainMenuV2State::Stadium);
  EXPECT_EQ(inUse(), "Flat");
  StartPlay();
  EXPECT_EQ(inUse(), "Deep");
  Touch(TriggerType::Out);
  EXPECT_EQ(inUse(), "Flat");
  // Wins over the list of states: the game is still over, yet the flat camera is given up.
  controller.TurnOffOrtoCamera();
  EXPECT_EQ(inUse(), "Deep");
}

}  // namespace
}  // namespace toepoke

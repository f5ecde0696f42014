/*
 * Lets a CameraBrain choose among virtual cameras and checks where the real camera ends up. Frames
 * run at 60 a second, so the positions during a blend can be worked out exactly.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class CameraRigTest : public EngineTest {
 protected:
  VirtualCamera& ShotAt(float x) {
    VirtualCamera& shot = Spawn<VirtualCamera>();
    shot.transform().position({x, 0, 0});
    return shot;
  }
  float x() const { return camera.transform().position().x; }

  // Must stay above the brain, whose initializer uses it.
  Camera& camera = Spawn<Camera>();
  CameraBrain& brain = camera.gameObject().AddComponent<CameraBrain>();
};

TEST_F(CameraRigTest, TheNewestCameraOfTheHighestPriorityIsBlendedToWithoutAJump) {
  brain.defaultBlend = {BlendStyle::Linear, 1};
  VirtualCamera& first = ShotAt(0);
  // Newer than the first shot but lower in priority, so it must not be chosen.
  ShotAt(-50).priority = -1;
  RunFrames();
  ShotAt(60);
  RunFrames(30);
  EXPECT_NEAR(x(), 30, 0.01f);

  // Switching it off and on makes it the newest. The blend starts from the 30 in view, not from
  // the 60 it was heading for: one frame later x is 30 - 30 / 60 = 29.5.
  first.enabled(false);
  first.enabled(true);
  RunFrames();
  EXPECT_NEAR(x(), 29.5f, 0.01f);
  RunFrames(60);
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(brain.isBlending());
}

TEST_F(CameraRigTest, ItTrailsAMovingTargetButSnapsToOneThatJumps) {
  Transform& target = CreateObject("target").transform();
  VirtualCamera& shot = ShotAt(0);
  shot.follow = shot.lookAt = target;
  shot.followOffset = {0, 9, -13};
  shot.damping = Vec3(1);
  shot.screenY = 0.3f;
  // Settles the camera on the target first, so that the next move is one to trail.
  RunFrames();
  target.position({2, 0, 0});
  RunFrames();
  EXPECT_THAT(x(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
  // A move of 98 in one frame counts as a jump, so damping is skipped and x matches at once.
  target.position({100, 0, 0});
  RunFrames();
  EXPECT_EQ(x(), 100);
  EXPECT_NEAR(camera.WorldToViewportPoint(target.position()).y, 0.3f, 1e-3f);
}

}  // namespace
}  // namespace toepoke

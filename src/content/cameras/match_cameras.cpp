#include "content/cameras/match_cameras.h"

#include "engine/render/camera.h"
#include "gameplay/cameras/camera_controllers.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/cameras/camera_shake.h"
#include "gameplay/cameras/camera_targets.h"
#include "gameplay/cameras/marketing_camera.h"
#include "gameplay/fever/fever_views.h"
#include "model/layers.h"

namespace toepoke {
namespace {

/// Loose enough to ride out a bounce, tight enough to keep up with a shot.
const Vec3 kChaseDamping{0.55f, 0.9f, 0.4f};

void AddMainCamera(GameObject& rig) {
  GameObject& object = rig.AddChild("Main Camera", {0, 9, -13}).tag("MainCamera");
  auto& camera = object.AddComponent<Camera>();
  camera.cullingMask = ~MaskOf(Layers::kUI);
  object.AddComponent<MainCamera>().cam = camera;
  object.AddComponent<CameraBrain>();
}

VirtualCamera& AddShot(GameObject& rig, std::string name, float fieldOfView, float screenY) {
  auto& shot = rig.AddChild(std::move(name)).AddComponent<VirtualCamera>();
  shot.fieldOfView = fieldOfView;
  shot.screenY = screenY;
  return shot;
}

/// A camera that chases the ball. A new try cuts to the remotely chosen version.
VirtualCamera& AddDribbleShot(GameObject& rig, std::string name, int version) {
  VirtualCamera& shot = AddShot(rig, std::move(name), 62, 0.37f);
  shot.damping = kChaseDamping;
  auto& controller = shot.gameObject().AddComponent<GameResultDribbleABTestCamera>();
  controller.cameraVersion = version;
  controller.desiredGameResults = {GameResult::InProgress};
  controller.blendStyle = BlendStyle::Cut;

  auto& shaker = shot.gameObject().AddComponent<VistarigShakerExtension>();
  shaker.maxPositionOffset = {0.25f, 0.25f, 0};
  shaker.maxRotationOffset = {0.4f, 0.4f, 1};
  shaker.duration = 0.4f;
  shaker.frequency = 22;
  shot.gameObject().AddComponent<CameraShakeOnFever>();
  return shot;
}

template <class Mover>
Mover& AddTarget(GameObject& rig) {
  return rig.AddChild(TypeName(typeid(Mover))).AddComponent<Mover>();
}

}  // namespace

void AddMatchCameras(Scene& scene) {
  GameObject& rig = scene.Add("Cameras");
  AddMainCamera(rig);
  Transform& ball = AddTarget<DribbleCameraLookAt>(rig).transform();
  Transform& goal = AddTarget<ShootCameraLookAt>(rig).transform();
  auto& behindBall = AddTarget<DribbleCameraPosition>(rig);

  // Off to one side, so that the blend swings round the goal, but within the nets of a narrow pitch.
  VirtualCamera& celebration = AddShot(rig, "Goal Camera", 62, 0.42f);
  celebration.follow = AddTarget<ShootCameraPosition>(rig).transform();
  celebration.followOffset = {6, -1, 1};
  celebration.lookAt = goal;
  celebration.gameObject().AddComponent<ShootCameraController>();
  auto& onGoal = celebration.gameObject().AddComponent<GameResultCamera>();
  onGoal.desiredGameResults = {GameResult::Scored, GameResult::ScoredPerfectly, GameResult::PenaltyScore,
                               GameResult::FreekickScore};
  onGoal.blendStyle = BlendStyle::EaseOut;

  // Low and wide. Like the dribble camera it lines up with a point beyond the goal: one that lined up with
  // the goal itself would whirl round, and the controls with it, as the ball reached the line.
  VirtualCamera& shot = AddShot(rig, "Shot Camera", 66, 0.36f);
  shot.follow = behindBall.transform();
  shot.followOffset = {0, -4, -1};
  shot.lookAt = ball;
  shot.damping = kChaseDamping;
  shot.gameObject().AddComponent<SetVistarigBrainWhenCloseToTheGoal>().blendTime = 0.6f;

  VirtualCamera& straight = AddDribbleShot(rig, "Dribble Camera V2", 2);
  straight.followOffset = {0, 7, -14};
  straight.gameObject().AddComponent<SetBallAsFollowAndLookAtInVistarig>();

  // Enabled after the other match cameras, so it also serves a version that has no camera of its own.
  VirtualCamera& dribble = AddDribbleShot(rig, "Dribble Camera", 1);
  dribble.follow = behindBall.transform();
  dribble.lookAt = ball;
  dribble.gameObject().AddComponent<SetVirtualCameraMarketing>(behindBall);

  // It faces the way that the dribble camera does, because the first drag is read through it.
  VirtualCamera& menu = AddShot(rig, "Menu Camera", 62, 0.36f);
  menu.follow = behindBall.transform();
  menu.followOffset = {0, -2.5f, 1};
  menu.lookAt = ball;
  menu.priority = -1;
  auto& inMenu = menu.gameObject().AddComponent<ExclusiveGameStateCamera>();
  inMenu.desiredStates = {GameState::MainMenu};
  inMenu.blendTime = 0.7f;
}

}  // namespace toepoke

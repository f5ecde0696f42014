#pragma once

#include "engine/scene/behaviour.h"

// Objects that the virtual cameras follow or look at. Without a ball or a goal they stay where they are.
namespace toepoke {

class Contexts;

class CameraTarget : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 protected:
  Contexts* _contexts = nullptr;
};

/// On the ball, until the game is over.
class DribbleCameraLookAt : public CameraTarget {
  void LateUpdate() override;
};

/// Marks a net round a pitch. The camera that chases the ball stays on the ball's side of it, or a ball that
/// rebounds wide would be filmed through the netting and the posts. Boards low enough to look over need none.
class CameraFence : public Component {};

/// Behind the ball on the line to a point beyond the goal, until the game is over. A net between them, seen
/// from above, moves it along the net to the ball's side.
class DribbleCameraPosition : public CameraTarget {
 public:
  float cameraDistance = 13;
  float cameraHeight = 9;
  float lookBehingGoalAmount = 5;

 private:
  void LateUpdate() override;
};

/// Behind the ball on the line to the goal, during play.
class AimCameraPosition : public CameraTarget {
 public:
  float cameraDistance = 13;
  float cameraHeight = 6;

 private:
  void Update() override;
};

/// On the goal.
class ShootCameraLookAt : public CameraTarget {
  void Update() override;
};

/// In front of the goal.
class ShootCameraPosition : public CameraTarget {
  void Update() override;
};

/// Marks the camera that films a goal.
class ShootCameraController : public Behaviour {};

}  // namespace toepoke

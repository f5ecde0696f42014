#pragma once

#include <vector>

#include "engine/camera/camera_brain.h"
#include "model/contexts.h"

namespace toepoke {

/// Sits on a virtual camera and makes it live with a blend of its own.
class VistarigCameraController : public Behaviour {
 public:
  float blendTime = 1;
  BlendStyle blendStyle = BlendStyle::EaseInOut;
  Curve blendCurve;

  void Inject(Contexts& contexts) { _contexts = &contexts; }
  virtual bool IsAvailable() const { return true; }
  void Focus(bool instant);
  void SetBlend();

 protected:
  static void MakeLive(VirtualCamera& camera);
  CameraBrain& brain();

  Contexts* _contexts = nullptr;

 private:
  Ref<CameraBrain> _brain;
};

/// Goes live when it starts and whenever one of its states is entered.
class GameStateCamera : public VistarigCameraController {
 public:
  std::vector<GameState> desiredStates;

 protected:
  virtual void OnGameStateChanged(GameState previous, GameState current);

 private:
  void Awake() override;
  void Start() override { Focus(false); }
};

/// A state's camera that no result can displace while the state lasts, and that steps back afterwards.
class ExclusiveGameStateCamera : public GameStateCamera {
  void OnGameStateChanged(GameState previous, GameState current) override;
};

/// Goes live when one of its results is written, blending for the remotely set time.
class GameResultCamera : public VistarigCameraController, public IAnyGameResultListener {
 public:
  std::vector<GameResult> desiredGameResults;

 protected:
  void Awake() override;
  virtual void OnDesiredResult() { Focus(false); }

 private:
  void OnAnyGameResult(MetaEntity&, GameResult result) override;
};

/// One of the alternative dribble cameras; only the remotely chosen version acts.
class GameResultDribbleABTestCamera : public GameResultCamera {
 public:
  int cameraVersion = 1;

 private:
  void OnDesiredResult() override;
};

/// Takes over while the ball is near the goal, and hands back when it leaves.
class SetVistarigBrainWhenCloseToTheGoal : public VistarigCameraController {
  void Update() override;

  bool _isGoalCamera = false;
  Ref<VirtualCamera> _previousVirtualCamera;
};

/// Keeps its virtual camera on the ball until the shot is decided.
class SetBallAsFollowAndLookAtInVistarig : public Behaviour,
                                           public IAnyBallListener,
                                           public IAnyCurrentLevelListener,
                                           public IAnyGameResultListener {
 public:
  void Inject(Contexts& contexts);

 private:
  void OnAnyBall(GameEntity&) override { FocusOnBall(); }
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { FocusOnBall(); }
  void OnAnyGameResult(MetaEntity&, GameResult result) override;
  void FocusOnBall();
  void Track(Ref<Transform> target);

  Contexts* _contexts = nullptr;
};

}  // namespace toepoke

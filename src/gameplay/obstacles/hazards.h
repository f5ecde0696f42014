#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/game_state.h"

namespace toepoke {

class Contexts;
class GameStateService;
class Rigidbody;

namespace Kestwin {

/// Stands still, or walks to its target and back for as long as it lives. One that walks needs a kinematic
/// body; without a body it is scenery, which opponents find their way round.
class Obstacle : public Behaviour {
 public:
  bool isDynamic = false;
  /// Read once, at the start; its height is ignored.
  Ref<Transform> targetPoint;
  float movementSpeed = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Vec3 firstPos{0};
  Vec3 targetPos{0};
  std::vector<Vec3> waypoints;
  size_t _currentWaypointIndex = 0;
};

/// Animates its `Obstacle` only if that walks.
class Cow : public Behaviour {
  void Start() override;
};

/// Pushes the ball for as long as it is in the trigger volume: along its own up axis, or else its right one.
class AirConditioner : public Behaviour {
 public:
  /// In newtons, so a reinforced ball hardly feels it.
  float force = 0;
  bool isVertical = false;
  Ref<Transform> propeller;
  /// In degrees a second.
  float propellerSpeed = 0;

  void OnTriggerStay(Collider& other) override;

 private:
  void Start() override;
  void Update() override { propeller->Rotate(rotationDir * (propellerSpeed * Time::deltaTime())); }

  Vec3 rotationDir{0};
  Vec3 dir{0};
};

/// Pops the ball that touches it and fails the level. The ball is whole again as soon as play goes on.
class Cactus : public Behaviour {
 public:
  Template ballSmokePuffParticle;

  void Init(Contexts& contexts, GameStateService& gameStateService);
  static constexpr auto kInjectionMethod = &Cactus::Init;

  void OnCollisionEnter(const Collision& collision) override;
  /// Arms it again, and undoes what it did to the ball and the input.
  void SetExecuteStatus();

 private:
  void OnEnable() override;
  void OnDestroy() override { SetExecuteStatus(); }
  void HandleGameStateChange(GameState state);
  Routine FailGame(Ref<Rigidbody> body);
  static void ResetBall(Ref<Rigidbody> body);

  Contexts* _contexts = nullptr;
  GameStateService* _gameStateService = nullptr;
  bool isExecuted = false;
  Ref<Rigidbody> ballRb;
  Tween _pop;
};

}  // namespace Kestwin
}  // namespace toepoke

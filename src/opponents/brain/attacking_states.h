#pragma once

#include <memory>
#include <vector>

#include "opponents/brain/ai_brain_behaviour.h"

namespace toepoke {

namespace ecs {
class System;
}

/// Runs at the ball, slides at it once it is near, and goes limp at the end of the slide.
class TackleState : public AIState {
 public:
  float aggroDistance = 7;
  float tackleDistance = 3.5f;
  float tackleVelocity = 10;

  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }

  bool movementEnabled() const override { return !_tacklePerformed; }
  bool isInterruptable() const override { return !_tacklePerformed; }
  bool isAttackingBall() const override { return !_tacklePerformed; }
  bool CanInterrupt() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnMessage(std::string_view message) override;

  GameStateService* _gameStateService = nullptr;
  bool _tacklePerformed = false;
};

/// Closes the ball down, one opponent at a time, and hands over to the tackle.
class CoverState : public AIState {
 public:
  float aggroDistance = 16;
  /// How far goal-side of the ball he wants to be.
  float coverDistance = 4;
  Color aggroDistanceGizmoColor{1, 1, 0, 1};

  /// Empty while nobody covers.
  static Ref<AIBrainBehaviour>& coveringPlayer();

  bool movementEnabled() const override { return true; }
  bool isAttackingBall() const override { return true; }
  bool CanInterrupt() const override;

 private:
  void OnEnable() override { coveringPlayer() = brain; }
  void OnDisable() override;
  void Update() override;
};

/// Advances with up to two others once the ball is within range of the goal. Only a complete wall tackles.
class WallState : public AIState {
 public:
  float attackDistance = 4;
  /// His place in the wall, in metres from its middle.
  float offset = 0;

  /// The active ones, from left to right as they stood at the last change.
  static std::vector<Ref<WallState>>& wallDefenders();

  bool movementEnabled() const override { return true; }
  bool isAttackingBall() const override { return true; }
  bool CanInterrupt() const override;

 private:
  static void LineUp();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

/// Dives sideways at a shot that will arrive near the goal.
class GoalkeeperDiveState : public AIState {
 public:
  float reactionTime = 0.1f;
  float maxReactionTime = 0.2f;
  float diveVelocity = 6;

  bool isInterruptable() const override { return false; }
  void OnShoot(Vec3 target, float flyTime);

 private:
  void AttachListeners() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMessage(std::string_view message) override;
  void HandleShot(Vec3 start, Vec3 end);
  void Dive();

  Vec3 _shootPosition{0};
  float _ballFlyTime = 0;
};

/// Tells the brain on its object of each shot at the goal line, unless he is down or has given up.
class ShotRelay : public Behaviour {
 public:
  ShotRelay();
  ~ShotRelay() override;

  void Inject(Contexts& contexts);

 private:
  void FixedUpdate() override;

  std::unique_ptr<ecs::System> _shots;
};

}  // namespace toepoke

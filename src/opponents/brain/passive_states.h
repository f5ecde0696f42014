#pragma once

#include "opponents/brain/ai_brain_behaviour.h"

namespace toepoke {

/// Stands and fidgets. It takes over when the ball is far away.
class IdleState : public AIState {
 public:
  float enterIdleDistance = 100;
  float minIdleAnimationDelay = 3;
  float maxIdleAnimationDelay = 8;

  bool CanInterrupt() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { CancelInvokes(); }
  virtual bool MayFidget() const { return true; }

 private:
  void ScheduleIdleAnimation();
  void PlayIdleAnimation();
};

class FieldIdleState : public IdleState {};
class GoalkeeperIdleState : public IdleState {};

/// An idle that wants to fall back towards the goal as the ball nears it.
class IdleApproachingGoalState : public IdleState {
 public:
  float ballDistanceToStartApproaching = 30;

 private:
  void OnEnable() override;
  void Update() override;
  bool MayFidget() const override { return !brain->isMoving(); }

  float _minDistance = 0;
};

/// Limp until the brain is told otherwise.
class RagdollState : public AIState {
 public:
  /// Replays the end of the fall and then the get-up clip.
  bool getUp = false;
  float minGetUpTime = 2;
  float maxGetUpTime = 3;

  bool isInterruptable() const override { return false; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StartRecording();
  void StartGetUpAnimation();
};

/// Mourns an ordinary goal, unless he is lying down.
class DefeatedState : public AIState {
 public:
  float minAnimationDelay = 0.1f;
  float maxAnimationDelay = 0.4f;

  bool isInterruptable() const override { return false; }

 private:
  void AttachListeners() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartDefeatedAnimation();
};

/// Marks for goalkeeper templates, with no behaviour.
class GoalkeeperCatchState : public Behaviour {};
class GoalkeeperDefendingState : public Behaviour {};
class GoalkeeperIdle : public Behaviour {};

}  // namespace toepoke

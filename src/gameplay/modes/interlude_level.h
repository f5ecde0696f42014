#pragma once

#include "gameplay/physics/contact_reporters.h"

// What stands on the pitch of a penalty or a free kick.
namespace toepoke {

/// A goal volume that adds the goal's coins to what the interlude will pay.
class InterludeGoalBase : public TriggerDetectorBehaviour {
 public:
  using TriggerDetectorBehaviour::TriggerDetectorBehaviour;

  /// The goal that the volume belongs to.
  Ref<Transform> goalBase;
  /// Both of the last goal that went through this volume.
  int coinReward = 0;
  int multiplicator = 1;

 private:
  void AddCoins(bool isEnter, Collider& other) override;
};

/// Also hands its goal to the manager, which narrows it.
class PenaltyGoalBase : public InterludeGoalBase {
 public:
  using InterludeGoalBase::InterludeGoalBase;

 private:
  void OnEnable() override;
};

using FreekickGoalBase = InterludeGoalBase;

/// The wall. At the start it moves the object named "Ball" sideways by chance, and lines up in front of it.
class FreekickBarrage : public Behaviour {
 public:
  Ref<Transform> freekickBarrageTransform;
  Ref<Transform> ballTransform;
  float xPositionLimit = 13;
  /// Inactive until the wall stands, because a footballer is restored to wherever he woke.
  Ref<GameObject> men;

  void SetRandomPosition();

 private:
  void Start() override;
};

}  // namespace toepoke

#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "gameplay/restorable.h"

namespace toepoke {

class AIBrainBehaviour;
class Animator;
class Contexts;
class GameStateService;
class IRagdoll;
class NavMeshAgent;
class Rigidbody;

/// A state is active exactly while it is enabled, so `OnEnable` and `OnDisable` are its entry and exit.
class AIState : public Behaviour {
 public:
  virtual bool movementEnabled() const { return false; }
  virtual bool isInterruptable() const { return true; }
  /// The brain runs at the ball meanwhile.
  virtual bool isAttackingBall() const { return false; }
  /// Whether it wants to take over now. The active state is asked too, and is then entered again.
  virtual bool CanInterrupt() const { return false; }

 protected:
  void Awake() override;
  virtual void AttachListeners() {}

  Ref<AIBrainBehaviour> brain;
};

/// Runs an opponent by the `AIState`s on its object, which must be added after it, most urgent first.
class AIBrainBehaviour : public Behaviour, public IRestorable {
 public:
  /// The speed at which the run animation is at its fullest.
  float maxVelocity = 8;
  float acceleration = 0;
  /// Seconds between one interruption and the next.
  float minInterruptStateSwitchDelay = 0.25f;

  /// From where, and to where.
  Event<Vec3, Vec3> OnShootTaken;
  Event<> OnTargetPositionReached;

  /// Where the active state would like to be. The agent's only destination is the ball.
  Vec3 targetPosition{0};
  bool targetPositionReached = false;
  Vec3 basePosition{0};

  Ref<Rigidbody> rigidbodyCached;
  Ref<Animator> animatorCached;
  Ref<IRagdoll> ragdollCached;
  Ref<NavMeshAgent> navAgentCached;
  std::vector<Ref<AIState>> states;
  Ref<AIState> idleState;
  Ref<AIState> ragdollState;
  Ref<AIState> currentState;

  void Inject(Contexts& contexts, GameStateService& gameStateService);

  /// An empty handle, for a state that the template lacks, changes nothing.
  void SetState(Ref<AIState> state);
  bool IsIdle() const;
  void ClearTargetPosition();
  void SetTargetPosition(Vec3 position) { targetPosition = position; }

  /// These are zero while there is no ball or no goal.
  Vec3 BallPosition() const;
  Vec3 BallVelocity() const;
  Vec3 GoalPosition() const;
  /// Of the ball, not of the opponent.
  float DistanceToGoal() const { return Distance(BallPosition(), GoalPosition()); }
  /// Along the ground.
  float GetDistanceToBall() const;
  float GetDistanceToTargetPosition() const;
  bool isMoving() const;

  void RestorePosition() override;
  void Hit(Vec3 velocity);
  void ShootTaken(Vec3 start, Vec3 end) const { OnShootTaken.Invoke(start, end); }
  void ShowMovement(float forward, float right) const;

 private:
  void Awake() override;
  void Update() override;
  void UpdateAgent() const;
  void UpdateAnimation() const;
  void UpdateAIState();
  Vec3 AgentVelocity() const;

  Contexts* _contexts = nullptr;
  GameStateService* _gameStateService = nullptr;
  float _currentInterruptStateSwitchDelay = 0;
};

}  // namespace toepoke

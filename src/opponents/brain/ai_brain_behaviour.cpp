/*
 * Drives an opponent as a state machine whose states are components on the same object, with the
 * current one enabled and the others disabled. Each frame the brain steers the navigation agent,
 * feeds the animator and, if the current state allows it, looks for a state that wants to take
 * over. Outside that loop, a hit switches to the ragdoll state and a restore to the idle state.
 * Nothing advances in the main menu or while a level loads.
 */
#include "opponents/brain/ai_brain_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/flow/game_state_service.h"
#include "model/contexts.h"
#include "opponents/animator_parameters.h"
#include "opponents/brain/passive_states.h"
#include "opponents/ragdoll/ragdoll.h"

namespace toepoke {

void AIState::Awake() {
  brain = GetComponent<AIBrainBehaviour>();
  AttachListeners();
}

void AIBrainBehaviour::Inject(Contexts& contexts, GameStateService& gameStateService) {
  _contexts = &contexts;
  _gameStateService = &gameStateService;
}

void AIBrainBehaviour::SetState(Ref<AIState> state) {
  if (!state) return;
  currentState = state;
  // The list includes the new state itself, so choosing the current state again switches it off
  // and on. A null state is ignored and the old one goes on.
  for (const Ref<AIState>& other : states) other->enabled(false);
  state->enabled(true);
}

bool AIBrainBehaviour::IsIdle() const { return static_cast<bool>(currentState.As<IdleState>()); }

void AIBrainBehaviour::ClearTargetPosition() {
  targetPosition = transform().position();
  targetPositionReached = true;
}

Vec3 AIBrainBehaviour::BallPosition() const {
  const auto ball = _contexts->game.ballEntity();
  // Without a ball, or before its position is set, callers get the world origin.
  return ball && ball->hasInterpolatedPosition() ? ball->interpolatedPosition().value : Vec3(0);
}

Vec3 AIBrainBehaviour::BallVelocity() const {
  const auto ball = _contexts->game.ballEntity();
  return ball && ball->hasVelocity() ? ball->velocity().value : Vec3(0);
}

Vec3 AIBrainBehaviour::GoalPosition() const {
  const auto goal = _contexts->game.goalEntity();
  return goal ? goal->position().value : Vec3(0);
}

float AIBrainBehaviour::GetDistanceToBall() const {
  // Height is left out: an offset of (3, 5, 4) counts as a distance of 5.
  return Length(WithY(BallPosition() - transform().position(), 0));
}

float AIBrainBehaviour::GetDistanceToTargetPosition() const {
  return Length(WithY(targetPosition - transform().position(), 0));
}

bool AIBrainBehaviour::isMoving() const {
  // The squared speed is compared, so with a `maxVelocity` of 5 the limit is 0.25, which is a
  // speed of 0.5.
  return !targetPositionReached && SqrLength(AgentVelocity()) > maxVelocity * 0.05f;
}

void AIBrainBehaviour::RestorePosition() {
  transform().position(basePosition);
  targetPosition = basePosition;
  if (navAgentCached) navAgentCached->isStopped = true;
  SetState(idleState);
  ShowMovement(0, 0);
}

void AIBrainBehaviour::Hit(Vec3 velocity) {
  rigidbodyCached->velocity(velocity * 0.5f);
  SetState(ragdollState);
}

void AIBrainBehaviour::ShowMovement(float forward, float right) const {
  animatorCached->SetFloat(OpponentAnimation::kVelocityForward, forward);
  animatorCached->SetFloat(OpponentAnimation::kVelocityRight, right);
}

void AIBrainBehaviour::Awake() {
  basePosition = transform().position();
  rigidbodyCached = GetComponent<Rigidbody>();
  animatorCached = GetComponent<Animator>();
  ragdollCached = GetComponent<IRagdoll>();
  navAgentCached = GetComponent<NavMeshAgent>();
  idleState = GetComponent<IdleState>();
  ragdollState = GetComponent<RagdollState>();
  states = GetComponents<AIState>();
  // All states start disabled, so that an opponent without an idle state has none running.
  // `Update` then does nothing until a state is set.
  for (const Ref<AIState>& state : states) state->enabled(false);
  SetState(idleState);
}

void AIBrainBehaviour::Update() {
  // A level that is still loading may be about to open in the menu, where a run once begun would go on.
  const bool waits =
      _gameStateService->gameState() == GameState::MainMenu || _contexts->meta.hasLevelLoading();
  if (waits || !currentState) return;
  UpdateAgent();
  if (currentState->movementEnabled()) UpdateAnimation();
  if (currentState->isInterruptable()) UpdateAIState();
}

void AIBrainBehaviour::UpdateAgent() const {
  if (!navAgentCached || !navAgentCached->isOnNavMesh()) return;
  // The ball moves, so the destination is renewed each frame during an attack.
  if (currentState->isAttackingBall()) navAgentCached->SetDestination(BallPosition());
  navAgentCached->isStopped = !currentState->movementEnabled();
}

void AIBrainBehaviour::UpdateAnimation() const {
  if (maxVelocity <= 0) return;
  // Full speed maps to a quarter turn, so the sine runs from -1 to 1 and rises fastest near
  // standstill: half of `maxVelocity` already gives about 0.71. Local z is forward and x is right.
  const Vec3 radians = transform().InverseTransformDirection(AgentVelocity()) * (0.5f * kPi / maxVelocity);
  ShowMovement(std::sin(radians.z), std::sin(radians.x));
}

void AIBrainBehaviour::UpdateAIState() {
  _currentInterruptStateSwitchDelay -= Time::deltaTime();
  // The delay runs down only in frames where the current state can be interrupted. Once it is
  // below zero, the states are asked every frame until one takes over.
  if (_currentInterruptStateSwitchDelay >= 0) return;
  for (const Ref<AIState>& state : states) {
    // The first willing state wins, so the order of the components on the object is their
    // priority.
    if (!state->CanInterrupt()) continue;
    SetState(state);
    _currentInterruptStateSwitchDelay = minInterruptStateSwitchDelay;
    return;
  }
}

Vec3 AIBrainBehaviour::AgentVelocity() const { return navAgentCached ? navAgentCached->velocity() : Vec3(0); }

}  // namespace toepoke

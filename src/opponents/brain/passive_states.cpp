/*
 * Covers the times when an opponent does not play the ball: idling, falling back, lying limp and
 * mourning a goal. Each state schedules its animations with Invoke on entry and cancels them on
 * exit, so nothing delayed fires into the next state. Only the fall-back idle steers, by writing
 * brain->targetPosition.
 */
#include "opponents/brain/passive_states.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "gameplay/flow/game_state_service.h"
#include "opponents/animator_parameters.h"
#include "opponents/ragdoll/ragdoll.h"

namespace toepoke {

bool IdleState::CanInterrupt() const {
  return Distance(transform().position(), brain->BallPosition()) >= enterIdleDistance;
}

void IdleState::OnEnable() {
  brain->animatorCached->SetTrigger(OpponentAnimation::kRestart);
  ScheduleIdleAnimation();
  brain->ClearTargetPosition();
}

void IdleState::ScheduleIdleAnimation() {
  Invoke(Random::Range(minIdleAnimationDelay, maxIdleAnimationDelay), [this] { PlayIdleAnimation(); });
}

void IdleState::PlayIdleAnimation() {
  if (MayFidget()) brain->animatorCached->SetTrigger(OpponentAnimation::kIdle);
  // Scheduled again even when the fidget was skipped, or one skip would end the chain.
  ScheduleIdleAnimation();
}

void IdleApproachingGoalState::OnEnable() {
  _minDistance = std::numeric_limits<float>::infinity();
  IdleState::OnEnable();
}

void IdleApproachingGoalState::Update() {
  // The minimum only shrinks until the state is entered again, so he does not move back out when
  // the ball retreats.
  _minDistance = std::min(_minDistance, brain->DistanceToGoal());
  if (ballDistanceToStartApproaching <= _minDistance) return;
  // With a start distance of 30, a closest approach of 15 puts him halfway between goal and base.
  // At 3 the share of 0.1 is raised to 0.2, which keeps him off the goal itself.
  const float share = Clamp(_minDistance / ballDistanceToStartApproaching, 0.2f, 1);
  brain->targetPosition = Lerp(brain->GoalPosition(), brain->basePosition, share);
}

void RagdollState::OnEnable() {
  brain->ragdollCached->DoRagdoll(true);
  if (!getUp) return;
  const float seconds = Random::Range(minGetUpTime, maxGetUpTime);
  Invoke(seconds, [this] { StartGetUpAnimation(); });
  // Records the last half second of the fall: getting up at 2.4 s starts the recording at 1.9 s.
  Invoke(std::max(0.1f, seconds - 0.5f), [this] { StartRecording(); });
}

void RagdollState::OnDisable() {
  CancelInvokes();
  if (brain && brain->animatorCached) brain->animatorCached->StopRecording();
}

void RagdollState::StartRecording() { brain->animatorCached->StartRecording(); }

void RagdollState::StartGetUpAnimation() {
  Animator& animator = *brain->animatorCached;
  animator.StopRecording();
  animator.StartPlayback();
  animator.enabled(true);
  animator.SetTrigger(OpponentAnimation::kGetUp);
}

void DefeatedState::AttachListeners() {
  GameStateService::OnGameEnded().Add(this, [this](GameResult result) {
    // He listens even while this state is off, since that is how it gets entered.
    if (result == GameResult::Scored && brain->currentState != brain->ragdollState) brain->SetState(this);
  });
}

void DefeatedState::OnEnable() {
  brain->ClearTargetPosition();
  Invoke(Random::Range(minAnimationDelay, maxAnimationDelay), [this] { StartDefeatedAnimation(); });
}

void DefeatedState::OnDisable() {
  CancelInvokes();
  if (brain && brain->animatorCached) brain->animatorCached->ResetTrigger(OpponentAnimation::kDefeated);
}

void DefeatedState::StartDefeatedAnimation() {
  brain->animatorCached->SetTrigger(OpponentAnimation::kDefeated);
}

}  // namespace toepoke

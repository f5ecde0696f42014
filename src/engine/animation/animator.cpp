/*
 * Plays the states of a controller on the transforms beneath an object. Each step takes at most
 * one transition, weighs and blends the motions of the current state, mixes in the pose a fade
 * started from, writes the result and then sends the clip events that were passed. Binding must
 * come first, as it finds the targets and reads the rest pose that clips are relative to. Recorded
 * frames can be played back instead, which bypasses states and events.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace toepoke {
namespace {

using ParameterType = AnimatorController::ParameterType;

constexpr float kLongestRecording = 10;

template <class Pose>
void MixInto(Pose& pose, const Pose& other, float share) {
  // A share of 0 keeps the pose and 1 replaces it. Both poses need an entry for each target, in
  // the same order.
  for (size_t i = 0; i < pose.size(); ++i) {
    pose[i].position = Lerp(pose[i].position, other[i].position, share);
    pose[i].rotation = Nlerp(pose[i].rotation, other[i].rotation, share);
    pose[i].scale = Lerp(pose[i].scale, other[i].scale, share);
  }
}

}  // namespace

Animator::Animator(std::string_view controller) : Animator(AnimatorController::Load(controller)) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)), _parameters(_controller->parameters.size()) {}

void Animator::SetFloat(std::string_view name, float value) {
  // A value that is not finite is stored as 0, since it would otherwise spread through the blend
  // weights into the transforms. An unknown name is logged and ignored.
  if (const int index = ParameterIndex(name); index >= 0)
    _parameters[index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = ParameterIndex(name);
  return index >= 0 ? _parameters[index] : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  StopPlayback();
  Enter(StateIndex(state), 0);
  // Set after Enter, which resets the time to 0. Behaviours notified by Enter therefore still see
  // 0.
  _normalizedTime = normalizedTime;
}

void Animator::Advance(float seconds) {
  Bind();
  if (isPlayingBack()) return Replay(seconds);
  if (!_entered) Enter(_state, 0);
  TakeDueTransition();

  // Read after the transition, so that the events are counted on the new state's timeline.
  const float from = _normalizedTime;
  _length = Weigh(_state);
  // Time counts in laps and is not wrapped: half a second of a motion lasting 2 adds 0.25, and 2.5
  // is the middle of the third lap.
  _normalizedTime += seconds * _controller->states[_state].speed / _length;
  Blend(_state, _normalizedTime);
  if (IsInTransition()) {
    _fadeElapsed += seconds;
    // The share of the old pose falls from 1 to 0. That pose is a still taken when the fade began;
    // the state being left does not run on.
    MixInto(_pose, _fadeFrom, SmoothStep(1, 0, _fadeElapsed / _fadeSeconds));
  }
  WritePose(_pose);
  SendEvents(from, _normalizedTime);
}

void Animator::Sample(std::string_view state, float normalizedTime) {
  // Shows a state without entering it: no transition, event or behaviour is triggered, and the
  // current state and its time stay unchanged.
  const int index = StateIndex(state);
  Bind();
  Weigh(index);
  Blend(index, normalizedTime);
  WritePose(_pose);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  const AnimatorController::State& state = _controller->states[_state];
  return {state.name, state.tag, _normalizedTime, _length};
}

// The state that a cross-fade enters is already the current one.
bool Animator::IsPlayingAnimation(std::string_view name) const {
  return !IsInTransition() && GetCurrentAnimatorStateInfo().IsName(name);
}

bool Animator::IsPlayingAnimationTag(std::string_view tag) const {
  return !IsInTransition() && GetCurrentAnimatorStateInfo().IsTag(tag);
}

bool Animator::IsTransitioningToAnimation(std::string_view name) const {
  return IsInTransition() && GetCurrentAnimatorStateInfo().IsName(name);
}

bool Animator::IsTransitioningToAnimationTag(std::string_view tag) const {
  return IsInTransition() && GetCurrentAnimatorStateInfo().IsTag(tag);
}

Ref<Transform> Animator::GetBoneTransform(HumanBone bone) {
  Bind();
  // Relies on the targets of a humanoid controller beginning with its bones in the order of
  // HumanBone.
  return _controller->humanoid ? _targets[static_cast<int>(bone)] : nullptr;
}

void Animator::StartRecording() {
  Bind();
  StopPlayback();
  _recorded.clear();
  _recording = true;
}

void Animator::StartPlayback() {
  StopRecording();
  if (!_recorded.empty()) _playbackTime = _recorded.front().time;
}

void Animator::Awake() {
  Bind();
  OnPhase(Phase::Animation).Add(this, &Animator::Tick);
}

void Animator::OnDisable() {
  for (size_t i = 0; i < _parameters.size(); ++i) {
    // A trigger left set would fire as soon as the animator is enabled again; other parameters
    // keep their values.
    if (_controller->parameters[i].type == ParameterType::Trigger) _parameters[i] = 0;
  }
  StopPlayback();
}

void Animator::OnDeactivated() {
  std::fill(_parameters.begin(), _parameters.end(), 0.f);
  _state = 0;
  // With the entered flag cleared, the next Advance enters the first state afresh and reports no
  // exit from the old one.
  _entered = _recording = false;
}

void Animator::Tick() {
  // A recording continues while the animator is disabled, and then captures whatever else moves
  // the targets.
  if (!_recording && !isActiveAndEnabled()) return;
  const float seconds = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (isActiveAndEnabled()) Advance(seconds * speed);
  // Skipping steps without time keeps the frame times strictly rising, which Replay needs to
  // interpolate between them.
  if (!_recording || seconds <= 0) return;
  _recorded.push_back({_recorded.empty() ? 0 : _recorded.back().time + seconds, ReadPose()});
  if (_recorded.back().time - _recorded.front().time > kLongestRecording) _recorded.erase(_recorded.begin());
}

void Animator::Bind() {
  if (!_targets.empty()) return;
  for (const auto& target : _controller->targets) {
    const Ref<GameObject> object = target.name == "." ? gameObject() : gameObject().FindChild(target.name);
    if (!object) Log::Error("{} has no \"{}\" to animate", Describe(), target.name);
    // A missing object still takes up a slot, so that indices into targets, poses and tracks keep
    // matching.
    _targets.emplace_back(object ? &object->transform() : nullptr);
  }
  _rest = ReadPose();
}

int Animator::ParameterIndex(std::string_view name) const {
  const int index = _controller->FindParameter(name);
  if (index < 0) Log::Warning("{} has no parameter \"{}\"", Describe(), name);
  return index;
}

int Animator::StateIndex(std::string_view name) const {
  const int index = _controller->FindState(name);
  if (index < 0) throw std::invalid_argument(fmt::format("The animator has no state \"{}\"", name));
  return index;
}

StateMachineBehaviour& Animator::AttachBehaviour(std::string_view where,
                                                 std::unique_ptr<StateMachineBehaviour> behaviour) {
  const auto& states = _controller->states;
  if (std::none_of(states.begin(), states.end(), [&](const auto& state) { return state.machine == where; })) {
    // Called for its exception: the name is neither a machine nor, unless this succeeds, a state.
    StateIndex(where);
  }
  _behaviours.push_back({std::string(where), std::move(behaviour)});
  return *_behaviours.back().behaviour;
}

void Animator::TakeDueTransition() {
  const auto fires = [this](const AnimatorController::Transition& transition) {
    if (transition.after && _normalizedTime < *transition.after) return false;
    for (const auto& condition : transition.conditions) {
      if (!condition.Holds(_parameters[condition.parameter])) return false;
    }
    // Triggers are used up in a second pass, once all conditions are known to hold. A trigger
    // whose transition also waits for another condition thus stays set for a later step.
    for (const auto& condition : transition.conditions) {
      if (_controller->parameters[condition.parameter].type == ParameterType::Trigger) {
        _parameters[condition.parameter] = 0;
      }
    }
    return true;
  };
  // Asking from any state for the one that already plays uses the trigger up and changes nothing.
  for (const auto& transition : _controller->fromAnyState) {
    if (fires(transition) && transition.to != _state) return Enter(transition.to, transition.fade);
  }
  for (const auto& transition : _controller->states[_state].transitions) {
    if (fires(transition)) return Enter(transition.to, transition.fade);
  }
}

void Animator::Enter(int state, float fadeSeconds) {
  const int left = _entered ? _state : -1;
  _state = state;
  _entered = true;
  _normalizedTime = _fadeElapsed = 0;
  _fadeSeconds = fadeSeconds;
  // Read from the transforms, so a fade that interrupts another one starts from what is on screen.
  if (fadeSeconds > 0) _fadeFrom = ReadPose();
  // Comes last because a behaviour may call Play from its hook, and the state must be complete by
  // then.
  NotifyBehaviours(left, state);
}

void Animator::NotifyBehaviours(int left, int entered) {
  const auto notify = [this](const std::string& where, void (StateMachineBehaviour::*hook)(Animator&)) {
    // Goes by index and checks that the animator is alive, since a hook may attach another
    // behaviour or destroy the animator.
    for (size_t i = 0; i < _behaviours.size() && alive(); ++i) {
      if (_behaviours[i].where == where) Guarded(this, [&] { (*_behaviours[i].behaviour.*hook)(*this); });
    }
  };
  const auto& to = _controller->states[entered];
  const bool sameMachine = left >= 0 && _controller->states[left].machine == to.machine;
  if (left >= 0) {
    const auto& from = _controller->states[left];
    notify(from.name, &StateMachineBehaviour::OnStateExit);
    notify(from.machine, &StateMachineBehaviour::OnStateExit);
    if (!sameMachine) notify(from.machine, &StateMachineBehaviour::OnStateMachineExit);
  }
  if (!sameMachine) notify(to.machine, &StateMachineBehaviour::OnStateMachineEnter);
  notify(to.machine, &StateMachineBehaviour::OnStateEnter);
  notify(to.name, &StateMachineBehaviour::OnStateEnter);
}

float Animator::Weigh(int stateIndex) {
  const auto& state = _controller->states[stateIndex];
  const auto axis = [&](int i) { return state.blendBy[i] < 0 ? 0 : _parameters[state.blendBy[i]]; };
  state.Weigh({axis(0), axis(1)}, _weights);
  float length = 0;
  // Weights of 0.25 and 0.75 on clips of 1 and 2 seconds give a lap of 1.75 seconds.
  for (size_t i = 0; i < _weights.size(); ++i) length += _weights[i] * state.motions[i].clip.duration;
  return length;
}

// The motions of a blend share one normalised time, which keeps their footfalls together.
void Animator::Blend(int state, float normalizedTime) {
  float total = 0;
  for (size_t i = 0; i < _weights.size(); ++i) {
    if (_weights[i] == 0) continue;
    const auto& motion = _controller->states[state].motions[i];
    const AnimationClip& clip = motion.clip;
    const float time = (clip.loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime)) * clip.duration;

    Pose& pose = total == 0 ? _pose : _motionPose;
    // Starting from rest returns targets that this clip does not move to their rest pose, and
    // keeps offsets from piling up frame after frame.
    pose = _rest;
    for (size_t track = 0; track < clip.tracks.size(); ++track) {
      LocalPose& local = pose[motion.trackTargets[track]];
      const Vec3 value = clip.tracks[track].Sample(time);
      switch (clip.tracks[track].channel) {
        case Channel::Turn: local.rotation *= Euler(value); break;
        case Channel::Move: local.position += value; break;
        case Channel::Scale: local.scale *= value; break;
      }
    }
    total += _weights[i];
    // A running average: for weights 0.5, 0.3 and 0.2 the shares are 0.375 and then 0.2, which
    // leaves each motion with exactly its weight.
    if (&pose != &_pose) MixInto(_pose, pose, _weights[i] / total);
  }
}

// Only the strongest motion speaks, or a blend of two runs would step twice.
void Animator::SendEvents(float from, float to) {
  const int state = _state;
  const auto strongest = std::max_element(_weights.begin(), _weights.end()) - _weights.begin();
  const AnimationClip& clip = _controller->states[state].motions[strongest].clip;
  for (const AnimationEvent& event : clip.events) {
    float due = event.time / clip.duration;
    // Moves the event to its first lap not before from: one at 0.25 with from at 1.9 falls due at
    // 2.25.
    if (clip.loop) due += std::ceil(from - due);
    // The end is excluded, so an event on the boundary goes out in the next step, not twice. A
    // receiver that changes the state silences the rest.
    if (due >= from && due < to && alive() && _state == state) gameObject().SendMessage(event.name);
  }
}

void Animator::Replay(float seconds) {
  const float time = *_playbackTime += seconds;
  const auto next = std::find_if(_recorded.begin(), _recorded.end(),
                                 [time](const RecordedFrame& frame) { return frame.time > time; });
  // Running off either end, which a negative speed can do at the start, shows the nearest frame
  // and ends the playback.
  if (next == _recorded.begin() || next == _recorded.end()) {
    WritePose(next == _recorded.end() ? _recorded.back().pose : next->pose);
    return StopPlayback();
  }
  _pose = (next - 1)->pose;
  MixInto(_pose, next->pose, InverseLerp((next - 1)->time, next->time, time));
  WritePose(_pose);
}

Animator::Pose Animator::ReadPose() const {
  Pose pose(_targets.size());
  for (size_t i = 0; i < pose.size(); ++i) {
    if (const Transform* target = _targets[i].get()) {
      pose[i] = {target->localPosition(), target->localRotation(), target->localScale()};
    }
  }
  return pose;
}

void Animator::WritePose(const Pose& pose) const {
  for (size_t i = 0; i < pose.size(); ++i) {
    Transform* target = _targets[i].get();
    if (!target) continue;
    const auto& channels = _controller->targets[i];
    // Channels that the controller does not animate are left alone, so other code may set them.
    if (channels.moves) target->localPosition(pose[i].position);
    if (channels.turns) target->localRotation(pose[i].rotation);
    if (channels.scales) target->localScale(pose[i].scale);
  }
}

}  // namespace toepoke

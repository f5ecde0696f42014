#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/scene/component.h"

namespace toepoke {

class Animator;
struct AnimatorController;

/// Code attached to a state, or to a sub-state machine, of one animator.
class StateMachineBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
  /// For a behaviour on a machine, which also hears of each of the machine's states.
  virtual void OnStateMachineEnter(Animator&) {}
  virtual void OnStateMachineExit(Animator&) {}
};

/// The state that plays. During a cross-fade it is already the new one.
struct AnimatorStateInfo {
  std::string_view name;
  std::string_view tag;
  /// 1 for each time through.
  float normalizedTime = 0;
  float length = 0;

  bool IsName(std::string_view other) const { return name == other; }
  bool IsTag(std::string_view other) const { return tag == other; }
};

/// Poses the transforms beneath it from a controller's clips, relative to where they were when it woke, and
/// sends the clips' events to its own object as messages.
///
/// Disabling it lets go of the transforms and drops pending triggers, but keeps its state. Deactivating its
/// object starts it afresh.
class Animator : public Component {
 public:
  /// `controller` names a folder of assets/clips.
  explicit Animator(std::string_view controller);
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  float speed = 1;
  /// Ignores the game's time scale.
  bool realTime = false;

  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

  /// A parameter that the controller lacks gives a warning and reads as zero.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  /// Jumps to a state; the pose follows at the next update. Throws when there is no such state.
  void Play(std::string_view state, float normalizedTime = 0);
  /// Takes any transition that is due, moves time on and poses the transforms, even while disabled.
  void Advance(float seconds);
  /// Poses the transforms as `state` would, leaving the state machine alone.
  void Sample(std::string_view state, float normalizedTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  bool IsInTransition() const { return _fadeElapsed < _fadeSeconds; }
  /// The state of that name (or tag) plays and no cross-fade is under way.
  bool IsPlayingAnimation(std::string_view name) const;
  bool IsPlayingAnimationTag(std::string_view tag) const;
  /// A cross-fade into the state of that name (or tag) is under way.
  bool IsTransitioningToAnimation(std::string_view name) const;
  bool IsTransitioningToAnimationTag(std::string_view tag) const;

  /// Empty unless the controller is humanoid.
  Ref<Transform> GetBoneTransform(HumanBone bone);

  /// `where` is the name of a state or a sub-state machine.
  template <class T>
  T& AddStateBehaviour(std::string_view where) {
    return static_cast<T&>(AttachBehaviour(where, std::make_unique<T>()));
  }

  /// Keeps the pose of every frame from now on, whoever moves the transforms, up to the last ten seconds.
  void StartRecording();
  void StopRecording() { _recording = false; }
  /// Shows the recording once, in place of the state machine, which then goes on from the last recorded pose.
  void StartPlayback();
  void StopPlayback() { _playbackTime.reset(); }
  bool isPlayingBack() const { return _playbackTime.has_value(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDeactivated() override;

 private:
  struct LocalPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };
  /// One for each target of the controller.
  using Pose = std::vector<LocalPose>;

  struct AttachedBehaviour {
    std::string where;
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };
  struct RecordedFrame {
    float time = 0;
    Pose pose;
  };

  void Tick();
  void Bind();
  int ParameterIndex(std::string_view name) const;
  int StateIndex(std::string_view name) const;
  StateMachineBehaviour& AttachBehaviour(std::string_view where,
                                         std::unique_ptr<StateMachineBehaviour> behaviour);

  void TakeDueTransition();
  void Enter(int state, float fadeSeconds);
  void NotifyBehaviours(int left, int entered);
  /// Fills `_weights`, and returns how long the blend takes.
  float Weigh(int state);
  void Blend(int state, float normalizedTime);
  void SendEvents(float from, float to);
  void Replay(float seconds);
  Pose ReadPose() const;
  void WritePose(const Pose& pose) const;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<float> _parameters;
  std::vector<AttachedBehaviour> _behaviours;
  std::vector<Ref<Transform>> _targets;
  Pose _rest;

  int _state = 0;
  bool _entered = false;
  float _normalizedTime = 0;
  float _length = 0;
  float _fadeSeconds = 0;
  float _fadeElapsed = 0;
  Pose _fadeFrom;

  // Working space, kept so that a frame allocates nothing.
  std::vector<float> _weights;
  Pose _pose;
  Pose _motionPose;

  std::vector<RecordedFrame> _recorded;
  bool _recording = false;
  std::optional<float> _playbackTime;
};

}  // namespace toepoke

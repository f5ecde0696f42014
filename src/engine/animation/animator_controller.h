#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace toepoke {

/// The states, parameters and transitions that animators share. docs/animation.md describes the file.
struct AnimatorController {
  enum class ParameterType { Float, Int, Bool, Trigger };
  enum class Comparison { Equal, NotEqual, Less, Greater };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
  };

  struct Condition {
    int parameter = 0;
    Comparison comparison = Comparison::NotEqual;
    float value = 0;

    bool Holds(float actual) const;
  };

  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    /// Seconds of cross-fade.
    float fade = 0;
    /// How much of the state must have played first; 1 is once through.
    std::optional<float> after;
  };

  struct Motion {
    AnimationClip clip;
    /// The values of the blend parameters at which this clip plays alone.
    Vec2 at{0};
    /// For each track of the clip, its index in `targets`.
    std::vector<int> trackTargets;
  };

  struct State {
    std::string name;
    /// A label that several states may share, for code that asks what kind of state plays.
    std::string tag;
    /// The sub-state machine that holds it, if any.
    std::string machine;
    float speed = 1;
    std::vector<Motion> motions;
    /// The parameters that choose among several motions; -1 where there is none.
    std::array<int, 2> blendBy = {-1, -1};
    std::vector<Transition> transitions;

    /// The share of each motion at a point of the blend space. They add up to 1.
    void Weigh(Vec2 point, std::vector<float>& weights) const;
  };

  /// A transform that some clip moves, and which of its channels the animator therefore writes.
  struct Target {
    std::string name;
    bool turns = false;
    bool moves = false;
    bool scales = false;
  };

  /// With this set, the first targets are the 21 bones in the order of `HumanBone`.
  bool humanoid = false;
  std::vector<Parameter> parameters;
  /// The first is where an animator starts.
  std::vector<State> states;
  std::vector<Transition> fromAnyState;
  std::vector<Target> targets;

  /// Reads "clips/<name>/controller.json" and the clips beside it, once a run.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);

  /// -1 when there is none.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
};

}  // namespace toepoke

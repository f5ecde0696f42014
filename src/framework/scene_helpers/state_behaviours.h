#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/fields.h"

// Behaviours for the states of an animator, which set its parameters.
namespace toepoke {

enum class StateAction { Enter, Exit };

struct WeightedRandomConfig {
  struct Weight {
    std::string name;
    int weight = 0;
    FIELDS(name, weight);
  };

  std::vector<Weight> weights;
  FIELDS(weights);

  /// Each index as often as its share of the weights; 0 when they come to nothing.
  int GetRandomIndex() const;
};

class FireTriggerOnEnter : public StateMachineBehaviour {
 public:
  std::string triggerName;

  void OnStateEnter(Animator& animator) override { animator.SetTrigger(triggerName); }
};

/// Works on a sub-state machine as well as on a state.
class SetInt : public StateMachineBehaviour {
 public:
  std::string propertyName;
  int value = 0;
  StateAction when = StateAction::Enter;

  void OnStateEnter(Animator& animator) override { SetOn(StateAction::Enter, animator); }
  void OnStateExit(Animator& animator) override { SetOn(StateAction::Exit, animator); }
  void OnStateMachineEnter(Animator& animator) override { SetOn(StateAction::Enter, animator); }
  void OnStateMachineExit(Animator& animator) override { SetOn(StateAction::Exit, animator); }

 private:
  void SetOn(StateAction action, Animator& animator) const;
};

/// Both ends of the range are included.
class SetRandomFloat : public StateMachineBehaviour {
 public:
  float min = 0;
  float max = 1;
  std::string propertyName;
  bool roundToInt = false;

  void OnStateEnter(Animator& animator) override;
};

/// Both ends of the range are included.
class SetRandomInt : public StateMachineBehaviour {
 public:
  int min = 0;
  int max = 1;
  std::string propertyName;
  /// Unless the range has only one value.
  bool dontRepeat = false;

  void OnStateEnter(Animator& animator) override;

 private:
  int _currentVal = std::numeric_limits<int>::min();
};

/// Sets the parameter to a weighted random index.
class SetRandomWeightedFloat : public StateMachineBehaviour {
 public:
  std::shared_ptr<const WeightedRandomConfig> weights;
  std::string propertyName;

  void OnStateEnter(Animator& animator) override { animator.SetFloat(propertyName, Draw()); }

 protected:
  virtual float Draw();
};

/// After a draw other than `defaultValue`, gives only that value for `cooldown` seconds.
class SetRandomWeightedFloatWithCooldown : public SetRandomWeightedFloat {
 public:
  float defaultValue = 0;
  float cooldown = 5;

 private:
  float Draw() override;

  float _lastTime = 0;
};

}  // namespace toepoke

/*
 * Sets animator parameters as states change; the weighted setters share one `OnStateEnter` and
 * differ in the virtual `Draw`, where the cooldown version may skip its base's draw.
 */
#include "framework/scene_helpers/state_behaviours.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace toepoke {

int WeightedRandomConfig::GetRandomIndex() const {
  int sum = 0;
  for (const Weight& entry : weights) sum += entry.weight;
  // The upper bound is exclusive. With weights 1 and 3 the sum is 4: a draw of 0 gives index 0,
  // and draws of 1 to 3 give index 1.
  int remaining = Random::Range(0, sum);
  for (int i = 0; i < std::ssize(weights); ++i) {
    remaining -= weights[i].weight;
    if (remaining < 0) return i;
  }
  return 0;
}

void SetInt::SetOn(StateAction action, Animator& animator) const {
  if (action == when) animator.SetInteger(propertyName, value);
}

void SetRandomFloat::OnStateEnter(Animator& animator) {
  const float value =
      roundToInt ? Random::Range(TruncateToInt(min), TruncateToInt(max) + 1) : Random::Range(min, max);
  animator.SetFloat(propertyName, value);
}

void SetRandomInt::OnStateEnter(Animator& animator) {
  const int previous = _currentVal;
  do {
    // Without `min < max` a range of one value would loop forever.
    _currentVal = Random::Range(min, max + 1);
  } while (dontRepeat && min < max && _currentVal == previous);
  animator.SetInteger(propertyName, _currentVal);
}

float SetRandomWeightedFloat::Draw() { return weights ? static_cast<float>(weights->GetRandomIndex()) : 0; }

float SetRandomWeightedFloatWithCooldown::Draw() {
  if (Time::time() - _lastTime < cooldown) return defaultValue;
  const float value = SetRandomWeightedFloat::Draw();
  // A draw equal to the default starts no cooldown.
  if (value != defaultValue) _lastTime = Time::time();
  return value;
}

}  // namespace toepoke

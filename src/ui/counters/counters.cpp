/*
 * Three labels, each kept current in its own way: the counter interpolates in Update and writes
 * through SetImmediate, the popup replays one tween built on waking, and the countdown runs a
 * routine that looks at the clock four times a second. The counter's current number is also where
 * its next count starts, so a new goal set in mid-count causes no jump.
 */
#include "ui/counters/counters.h"

#include "engine/core/saturating.h"
#include "engine/tween/transform_tweens.h"

namespace toepoke {

void AnimatedCounter::SetImmediate(int amount) {
  _currentamount = amount;
  Write(iconToApped.empty() ? std::to_string(amount) : fmt::format("{} {}", amount, iconToApped));
}

void AnimatedCounter::AddImmediate(int amount) {
  _currentamount = SaturatedSum(_currentamount, amount);
  Write(std::to_string(_currentamount));
}

void AnimatedCounter::Set(int amount, float time) {
  _startAmount = _currentamount;
  _goal = amount;
  _currentTime = 0;
  _time = time;
  _iterate = true;
}

void AnimatedCounter::Update() {
  if (!_iterate) return;
  _currentTime += Time::deltaTime();
  // In double precision, which holds every amount exactly, so that a large count ends on its goal.
  const double progress = _time > 0 ? Clamp01(_currentTime / _time) : 1;
  // The cast cuts towards zero. Counting from 0 to 3, half way gives 1.5 and shows 1, and 3
  // appears only at full progress; counting from 3 down to 0, the goal is reached once the value
  // falls below 1, so the count ends early. A time of zero reaches the goal at the next Update,
  // not inside Set.
  const int amount = static_cast<int>(_startAmount + (static_cast<double>(_goal) - _startAmount) * progress);
  if (amount != _currentamount && scaleAnimation) scaleAnimation->tween().Restart();
  SetImmediate(amount);
  _iterate = amount != _goal;
}

void AnimatedCounter::Write(std::string text) {
  GetComponentInChildren<ui::Text>(Inactive::Include)->text(std::move(text));
}

void PopupAnimatedLabel::Awake() {
  Hide();
  animationTween =
      ScaleTo(transform(), 2, 0.5f).Yoyo(2).EndsWith(this).OnComplete([this] { Hide(); }).Reusable();
}

void PopupAnimatedLabel::Show(std::string value) {
  text->text(std::move(value));
  CanvasGroupExtensions::SetActive(*GetComponent<ui::CanvasGroup>(), true);
  animationTween.Restart();
}

void PopupAnimatedLabel::Hide() { CanvasGroupExtensions::SetActive(*GetComponent<ui::CanvasGroup>(), false); }

void CountdownLabel::SetTime(DateTime dateTime, std::function<void()> doneCallback) {
  _time = dateTime;
  _callback = std::move(doneCallback);
  // An earlier countdown would otherwise go on looping over the same date and callback. A date
  // already past skips the loop in Refresh, so the label keeps its old text and the callback still
  // runs.
  StopAllRoutines();
  StartRoutine(Refresh());
}

Routine CountdownLabel::Refresh() {
  const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>();
  for (DateTime now = DateTime::Now(); now < _time; now = DateTime::Now()) {
    if (window && !window->IsActive()) co_return;
    GetComponent<ui::Text>()->text((_time - now).Format(format));
    co_await Seconds(0.25);
  }
  // Taken out first, because it may set another time.
  if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace toepoke

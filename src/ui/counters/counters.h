#pragma once

#include <functional>
#include <string>

#include "engine/core/saturating.h"
#include "engine/platform/date_time.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "framework/windows/window.h"

namespace toepoke {

/// A number that counts to a goal in game time. It writes the first label on or under its object.
class AnimatedCounter : public Behaviour {
 public:
  /// Optional: restarted whenever a count changes the number.
  Ref<TweenAnimation> scaleAnimation;
  /// Follows the number and a space; usually a sprite tag.
  std::string iconToApped;

  int amount() const { return _currentamount; }

  /// A running count goes on.
  void SetImmediate(int amount);
  /// Writes the number without the icon.
  void AddImmediate(int amount);
  /// Both replace a running count, and start from the number shown.
  void Set(int amount, float time);
  void Add(int amount, float time) { Set(SaturatedSum(_currentamount, amount), time); }

 private:
  void Update() override;
  void Write(std::string text);

  int _currentamount = 0;
  int _startAmount = 0;
  int _goal = 0;
  float _currentTime = 0;
  float _time = 0;
  bool _iterate = false;
};

/// Words that appear, swell, shrink and vanish. Its object needs a canvas group.
class PopupAnimatedLabel : public Behaviour {
 public:
  Ref<ui::Text> text;

  void Show(std::string value);
  void Hide();

 private:
  void Awake() override;

  Tween animationTween;
};

/// Shows the time left until a date in the label of its object, until the window around it closes.
class CountdownLabel : public Behaviour {
 public:
  /// As for `TimeSpan::Format`.
  std::string format = "hh:mm:ss";

  /// `dateTime` is local. The callback may be empty, and is dropped if the window closes first.
  void SetTime(DateTime dateTime, std::function<void()> doneCallback);

 private:
  Routine Refresh();

  DateTime _time;
  std::function<void()> _callback;
};

}  // namespace toepoke

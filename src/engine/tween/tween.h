#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/tween/ease.h"

namespace toepoke {

struct Timeline;

enum class LoopType { Restart, Yoyo };

inline constexpr int kLoopForever = -1;

/// A number, vector or colour on its way through a tween. One number stands for every component.
struct TweenedValue {
  glm::dvec4 components{0};

  TweenedValue() = default;
  TweenedValue(double value) : components(value) {}
  TweenedValue(Vec2 value) : components(value, 0, 0) {}
  TweenedValue(Vec3 value) : components(value, 0) {}
  TweenedValue(Color value) : components(value) {}

  template <class T>
  T As() const {
    if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(glm::roundEven(components.x));
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(components.x);
    } else {
      return T(components);
    }
  }
};

/// A copyable handle to an animation in time.
///
/// A new tween plays from the next update on, once, in scaled time and with `Ease::OutQuad`. It reads its
/// start value when it first moves. It is dropped when it completes (unless `KeepAlive`), is killed, or loses
/// its owner; the handle then tests false. On such a handle the queries, `Pause`, `Rewind`, `Complete` and
/// `Kill` do nothing, and everything else throws.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  Tween Ease(toepoke::Ease ease, float overshoot = kDefaultOvershoot,
             float period = kDefaultElasticPeriod) const;
  /// Starts at `value`, and jumps there now.
  Tween From(TweenedValue value) const;
  /// Makes the end value an offset from the start.
  Tween Relative() const;
  Tween Delay(float seconds) const;
  /// There and back counts as two loops.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  Tween Yoyo(int count = kLoopForever) const { return Loops(count, LoopType::Yoyo); }
  /// Ignores the game's time scale.
  Tween RealTime(bool realTime = true) const;
  Tween TimeScale(float scale) const;
  /// Survives its completion, so that it can be restarted or played backwards.
  Tween KeepAlive() const;
  /// Kept alive and paused: built once, run by `Restart`.
  Tween Reusable() const { return KeepAlive().Pause(); }
  /// Also ends with `other`. Needed when a callback uses something that can die before the owner.
  Tween EndsWith(Owner other) const;
  /// A name for `RestartTweens` and `PlayTweens`.
  Tween Id(std::string id) const;

  /// Each time it begins to move after being new, paused, rewound or complete, in either direction.
  Tween OnPlay(Callback callback) const;
  /// At the end of every loop.
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  /// Back at the start, by `Rewind` or by playing backwards.
  Tween OnRewind(Callback callback) const;

  /// For a `Sequence`: the child belongs to it from then on and runs on its clock.
  Tween Append(Tween child) const;
  /// Starts together with whatever was appended last.
  Tween Join(Tween child) const;
  Tween Insert(float at, Tween child) const;
  Tween AppendInterval(float seconds) const;
  /// Callbacks run when the sequence passes them going forwards.
  Tween AppendCallback(Callback callback) const;
  Tween InsertCallback(float at, Callback callback) const;

  /// Goes on from where it stands, in the direction it had.
  Tween Play() const;
  Tween PlayForward() const;
  Tween PlayBackwards() const;
  Tween Pause() const;
  /// Back to the start values at once, then plays forwards, delay included.
  Tween Restart() const;
  /// Back to the start values at once, paused.
  void Rewind() const;
  /// Jumps to the end and runs the callbacks on the way. An endless tween has no end and goes on.
  void Complete() const;
  void Kill(bool complete = false) const;

  explicit operator bool() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  int CompletedLoops() const;

  /// Waits until it has reached the end that it is heading for, or is gone.
  Wait operator co_await() const;

 private:
  std::shared_ptr<Timeline> Find() const;
  Timeline& Get() const;
  Tween InsertAt(double at, Tween child) const;
  template <class T>
  Tween With(T Timeline::*field, T value) const {
    Get().*field = std::move(value);
    return *this;
  }

  std::weak_ptr<Timeline> _timeline;
};

/// Calls `apply` with the eased progress, 0 to 1. `begin` runs once, just before the first call.
Tween TweenProgress(Owner owner, float seconds, std::function<void(float)> apply, Tween::Callback begin = {});

/// What the typed forms below are made of.
Tween TweenComponents(Owner owner, std::function<TweenedValue()> get, std::function<void(TweenedValue)> set,
                      TweenedValue to, float seconds);

/// Takes whatever `get` reads and `set` writes from its present value to `to`.
template <class Getter, class Setter>
Tween TweenProperty(Owner owner, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter>> to,
                    float seconds) {
  using T = decltype(to);
  return TweenComponents(
      owner, [get] { return TweenedValue(get()); }, [set](TweenedValue value) mutable { set(value.As<T>()); },
      to, seconds);
}

/// Hands `set` the values between `from` and `to`: floats, integers, vectors or colours.
template <class T, class Setter>
Tween TweenValue(Owner owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  return TweenProperty(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

/// `field` must live as long as `owner`.
template <class T>
Tween TweenField(Owner owner, T& field, std::type_identity_t<T> to, float seconds) {
  return TweenProperty(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// An empty timeline to `Append`, `Join` and `Insert` into. Its own ease is linear.
Tween Sequence(Owner owner);

Tween DelayedCall(Owner owner, float seconds, Tween::Callback callback);

/// Kills what `owner` owns, other than the parts of sequences.
void KillTweens(Owner owner, bool complete = false);

void RestartTweens(std::string_view id);
void PlayTweens(std::string_view id);

}  // namespace toepoke

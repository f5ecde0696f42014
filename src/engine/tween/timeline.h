#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace toepoke {

/// The two ends of a value tween. `start` is read late, so that each step of a sequence picks up the last.
struct TweenRange {
  std::function<TweenedValue()> get;
  std::function<void(TweenedValue)> set;
  std::optional<glm::dvec4> start;
  glm::dvec4 end{0};
  bool relative = false;

  void Begin();
  void Apply(double progress) const;
};

/// What a `Tween` points at: a value tween, a sequence, or a callback in a sequence (which has no length).
/// Private to this folder.
struct Timeline {
  struct Child {
    double at = 0;
    std::shared_ptr<Timeline> timeline;
  };

  /// Any negative position means "not begun".
  static constexpr double kBeforeStart = -1;

  bool IsAlive() const;
  bool IsAtEnd() const { return position >= Length(); }
  /// Of all loops; infinite for an endless one.
  double Length() const;
  int CompletedLoops() const;

  void Add(double at, std::shared_ptr<Timeline> child);
  /// Moves the playhead by a frame's time.
  void Advance(double seconds);
  /// Shows the state at `to`. With `notify`, runs the callbacks that the move passes.
  void Seek(double to, bool notify);
  /// Writes the start values that are known, also those of steps that have not begun.
  void ShowStart();
  void Rewind(bool notify);
  void Stop();

  Owner owner;
  std::vector<Owner> guards;
  std::string id;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> ease;  ///< Linear when empty.
  float timeScale = 1;
  bool realTime = false;
  bool keepAlive = false;

  std::optional<TweenRange> range;
  Tween::Callback begin;
  std::function<void(float)> apply;

  bool isSequence = false;
  std::vector<Child> children;  ///< By starting time.
  double lastAppendAt = 0;

  Tween::Callback onPlay, onStepComplete, onComplete, onRewind;

  double position = kBeforeStart;
  double waited = 0;
  bool playing = true;
  bool backwards = false;
  bool announced = false;  ///< `onPlay` has run for this stretch of playing.
  bool begun = false;
  bool nested = false;
  bool killed = false;
  int commands = 0;  ///< Counts seeks, so that one notices when a callback has started another.

 private:
  int LoopAt(double time) const;
  void Show(int loop, double time, bool notify);
  void SeekChildren(double time, bool notify);

  double _childTime = kBeforeStart;
};

}  // namespace toepoke

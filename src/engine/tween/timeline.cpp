/*
 * Moves a playhead over a tween or a tree of tweens and writes the values that belong there.
 * `Advance` turns frame time into a position and `Seek` goes to it, reading late start values on
 * the first move. `Show` turns a loop and a time into progress for the range, the `apply` function
 * and the children, which are sought in turn. Callbacks run in the midst of this and may seek or
 * kill the timeline, so the steps after them check `commands` and `IsAlive` first.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace toepoke {
namespace {

/// Frame times are floats: thirty sixtieths must count as half a second.
constexpr double kSlack = 1e-5;

/// By value, as the callback may replace itself.
void Run(Tween::Callback callback) {
  if (callback) callback();
}

}  // namespace

void TweenRange::Begin() {
  if (!start) start = get().components;
  // A relative end becomes absolute once: from 2, an `end` of 3 turns into 5. Clearing the flag
  // keeps a second call from adding the start again.
  if (relative) end += *start;
  relative = false;
}

void TweenRange::Apply(double progress) const {
  TweenedValue value;
  // `mix` does not clamp, so an ease that passes 1 carries the value past `end`.
  value.components = glm::mix(*start, end, progress);
  set(value);
}

bool Timeline::IsAlive() const {
  return !killed && owner.alive() && std::ranges::all_of(guards, &Owner::alive);
}

double Timeline::Length() const {
  if (duration <= 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

int Timeline::CompletedLoops() const { return IsAtEnd() ? std::max(loops, 1) : LoopAt(position); }

int Timeline::LoopAt(double time) const {
  if (time <= 0 || duration <= 0) return 0;
  const int loop = static_cast<int>(time / duration);
  // The very end still belongs to the last loop: 3 loops of 2 seconds give 2 at time 6, not 3.
  return loops < 0 ? loop : std::min(loop, loops - 1);
}

void Timeline::Add(double at, std::shared_ptr<Timeline> child) {
  child->nested = true;
  at += child->delay;
  duration = std::max(duration, at + child->Length());
  // Children with equal times stay in the order they were added.
  const auto place = std::ranges::upper_bound(children, at, {}, &Child::at);
  children.insert(place, {at, std::move(child)});
}

void Timeline::Advance(double seconds) {
  seconds *= timeScale;
  if (seconds <= 0) return;
  if (!backwards && waited < delay) {
    waited += seconds;
    // The rest of the frame is played: with 0.4 of a 0.5 delay waited, a frame of 0.2 leaves 0.1.
    seconds = waited - delay;
    if (seconds < -kSlack) return;
    waited = delay;
  }
  if (!announced) {
    announced = true;
    Run(onPlay);
    if (!IsAlive() || !playing) return;
  }

  // A timeline that has not begun stands at -1, which must not count as a second still to play.
  if (!backwards) return Seek(std::max(position, 0.0) + std::max(seconds, 0.0), true);
  if (position - seconds > kSlack) return Seek(position - seconds, true);
  Rewind(true);
}

void Timeline::Seek(double to, bool notify) {
  if (to < -kSlack) {
    to = kBeforeStart;
  } else {
    to = to + kSlack >= Length() ? Length() : std::max(to, 0.0);
  }
  if (to == position || !IsAlive()) return;

  const int command = ++commands;
  const auto interrupted = [&] { return commands != command || !IsAlive(); };
  if (!begun) {
    begun = true;
    if (range) range->Begin();
    Run(begin);
    if (interrupted()) return;
  }

  const bool forwards = to > position;
  const int loopsBefore = CompletedLoops();
  const int lastLoop = LoopAt(to);
  int loop = LoopAt(position);
  position = to;

  // A sequence plays out each loop that it leaves, so that no step and no callback is jumped over.
  for (; isSequence && loop != lastLoop; loop += forwards ? 1 : -1) {
    Show(loop, forwards ? duration : 0, notify);
    if (interrupted()) return;
    // The next loop starts over, so its steps are put back silently. A Yoyo loop goes on from
    // where this one ended.
    if (loopType == LoopType::Restart) SeekChildren(forwards ? kBeforeStart : duration, false);
  }
  Show(lastLoop, to < 0 ? to : to - lastLoop * duration, notify);
  if (interrupted()) return;

  const bool completed = forwards && IsAtEnd();
  if (completed) Stop();
  if (!notify) return;
  for (int step = loopsBefore; onStepComplete && !interrupted() && step < CompletedLoops(); ++step) {
    Run(onStepComplete);
  }
  if (interrupted()) return;
  if (to < 0) Run(onRewind);
  if (!completed) return;
  Run(onComplete);
  // A parent may play a nested timeline again, so it outlives its end, as does one that
  // `onComplete` has sent elsewhere.
  if (!interrupted() && !keepAlive && !nested) killed = true;
}

void Timeline::Show(int loop, double time, bool notify) {
  double progress = time < 0 ? 0 : time + kSlack >= duration ? 1 : time / duration;
  // Mirrored before easing, so the way back retraces the same curve.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  if (ease) progress = ease(static_cast<float>(progress));

  if (range) range->Apply(progress);
  if (apply) apply(static_cast<float>(progress));
  if (isSequence) SeekChildren(time < 0 ? kBeforeStart : progress * duration, notify);
}

void Timeline::SeekChildren(double time, bool notify) {
  // Going back, the earliest step of a value must have the last word.
  const bool reversed = time < _childTime;
  const int command = commands;
  _childTime = time;
  for (size_t i = 0; i < children.size() && commands == command && IsAlive(); ++i) {
    // A copy, which keeps the child alive should a callback change `children`.
    const Child child = children[reversed ? children.size() - 1 - i : i];
    child.timeline->Seek(time - child.at, notify);
  }
}

void Timeline::ShowStart() {
  if (!IsAlive()) return;
  if (range && range->start) range->Apply(0);
  // Last to first, so that the earliest step of a value has the last word.
  for (size_t i = children.size(); i-- > 0;) children[i].timeline->ShowStart();
}

void Timeline::Rewind(bool notify) {
  Stop();
  waited = 0;
  Seek(kBeforeStart, notify);
}

void Timeline::Stop() { playing = announced = false; }

}  // namespace toepoke

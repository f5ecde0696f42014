/*
 * Creates, configures and controls tweens through weak handles. A single player module holds a
 * shared pointer to each timeline that the factory functions at the end make, and advances it once
 * per frame until it is nested, killed or without its owner. The chained setters write straight
 * into that timeline, so a change made in mid-flight shows at its next update. Adding a tween to a
 * sequence hands it over: the player skips nested timelines, then forgets them.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/timeline.h"

namespace toepoke {
namespace {

/// Owns and advances every tween that is not part of a sequence, in the order they were made.
class TweenPlayer : public Object {
 public:
  TweenPlayer() { OnPhase(Phase::Tweens).Add(this, &TweenPlayer::Update); }

  // The list keeps the timeline alive, while callers get only a weak handle to it. A negative
  // duration becomes zero.
  std::shared_ptr<Timeline> Create(Owner owner, float seconds) {
    auto timeline = _timelines.emplace_back(std::make_shared<Timeline>());
    timeline->owner = owner;
    timeline->duration = std::max(seconds, 0.f);
    return timeline;
  }

  template <class Predicate>
  std::vector<Tween> Find(Predicate matches) const {
    // The matches are copied into handles, so callers can kill them or start others while walking
    // the result.
    std::vector<Tween> found;
    for (const auto& timeline : _timelines) {
      if (!timeline->nested && timeline->IsAlive() && matches(*timeline)) found.emplace_back(timeline);
    }
    return found;
  }

 private:
  void Update() {
    // Tweens made by a callback wait for the next frame.
    for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
      // The reference survives a callback that makes the list reallocate, because the list holds
      // pointers and nothing is erased before the loop ends.
      Timeline& timeline = *_timelines[i];
      if (!timeline.playing || timeline.nested || !timeline.IsAlive()) continue;
      const float seconds = timeline.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
      // A timeline whose step fails is killed and leaves the list below, instead of failing again
      // each frame.
      if (!Guarded(timeline.owner, [&] { timeline.Advance(seconds); })) timeline.killed = true;
    }
    std::erase_if(_timelines, [](const auto& timeline) { return timeline->nested || !timeline->IsAlive(); });
  }

  std::vector<std::shared_ptr<Timeline>> _timelines;
};

std::vector<Tween> TweensOf(Owner owner) {
  const auto* player = FindModule<TweenPlayer>();
  if (!player) return {};
  return player->Find([&](const Timeline& timeline) { return timeline.owner == owner; });
}

std::vector<Tween> TweensNamed(std::string_view id) {
  return Module<TweenPlayer>().Find([&](const Timeline& timeline) { return timeline.id == id; });
}

// Sequences, delayed calls and progress tweens have no range, so From and Relative throw on them.
TweenRange& RangeOf(Timeline& timeline) {
  if (!timeline.range) throw std::logic_error("Only a tween of a value has a start and an end to set");
  return *timeline.range;
}

Timeline& AsSequence(Timeline& timeline) {
  if (!timeline.isSequence) throw std::logic_error("Only a sequence has steps");
  return timeline;
}

}  // namespace

// A killed timeline stays in the list until the next sweep, so a successful lock alone does not
// prove that it is alive.
std::shared_ptr<Timeline> Tween::Find() const {
  auto timeline = _timeline.lock();
  return timeline && timeline->IsAlive() ? timeline : nullptr;
}

// The reference is good only while the player or a sequence holds the timeline, so do not store
// it.
Timeline& Tween::Get() const {
  const auto timeline = Find();
  if (!timeline) throw EmptyHandleError("The tween is gone; one that is played again needs KeepAlive");
  return *timeline;
}

Tween Tween::Ease(toepoke::Ease ease, float overshoot, float period) const {
  Get().ease = [=](float t) { return Eased(ease, t, overshoot, period); };
  return *this;
}

Tween Tween::From(TweenedValue value) const {
  TweenRange& range = RangeOf(Get());
  // The start has to be set before Apply(0), which shows it at once.
  range.start = value.components;
  range.Apply(0);
  return *this;
}

Tween Tween::Relative() const {
  RangeOf(Get()).relative = true;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  // Zero counts as one loop. Negative counts stay as they are, because Complete and InsertAt
  // recognise an endless tween by them.
  Get().loops = count == 0 ? 1 : count;
  Get().loopType = type;
  return *this;
}

Tween Tween::EndsWith(Owner other) const {
  Get().guards.push_back(other);
  return *this;
}

// With deduces one type from both the field and the value, hence the explicit double for the
// delay.
Tween Tween::Delay(float seconds) const { return With(&Timeline::delay, std::max<double>(seconds, 0)); }
Tween Tween::RealTime(bool realTime) const { return With(&Timeline::realTime, realTime); }
Tween Tween::TimeScale(float scale) const { return With(&Timeline::timeScale, scale); }
Tween Tween::KeepAlive() const { return With(&Timeline::keepAlive, true); }
Tween Tween::Id(std::string id) const { return With(&Timeline::id, std::move(id)); }
Tween Tween::OnPlay(Callback callback) const { return With(&Timeline::onPlay, std::move(callback)); }
Tween Tween::OnStepComplete(Callback callback) const {
  return With(&Timeline::onStepComplete, std::move(callback));
}
Tween Tween::OnComplete(Callback callback) const { return With(&Timeline::onComplete, std::move(callback)); }
Tween Tween::OnRewind(Callback callback) const { return With(&Timeline::onRewind, std::move(callback)); }

Tween Tween::Append(Tween child) const {
  // The old end is stored before Join reads it. Appending to a sequence of 2 seconds puts the
  // child at 2, and a Join after that also starts at 2.
  Get().lastAppendAt = Get().duration;
  return Join(child);
}

Tween Tween::Join(Tween child) const { return InsertAt(Get().lastAppendAt, child); }
Tween Tween::Insert(float at, Tween child) const { return InsertAt(std::max(at, 0.f), child); }

Tween Tween::InsertAt(double at, Tween child) const {
  // A step needs a finite length for what follows it to have a place.
  if (child.Get().loops < 0) throw std::logic_error("An endless tween cannot be a step of a sequence");
  AsSequence(Get()).Add(at, child.Find());
  return *this;
}

// The gap counts as the last thing appended. After 0.5 seconds added to a sequence of 2, Join
// starts at 2 and Append at 2.5.
Tween Tween::AppendInterval(float seconds) const {
  Timeline& sequence = AsSequence(Get());
  sequence.lastAppendAt = sequence.duration;
  sequence.duration += std::max(seconds, 0.f);
  return *this;
}

// The callback becomes a tween of no length with the sequence's owner, so it follows the same path
// as any other step.
Tween Tween::AppendCallback(Callback callback) const {
  return Append(DelayedCall(Get().owner, 0, std::move(callback)));
}

Tween Tween::InsertCallback(float at, Callback callback) const {
  return Insert(at, DelayedCall(Get().owner, 0, std::move(callback)));
}

Tween Tween::Play() const {
  Timeline& timeline = Get();
  // A tween already at the end it is heading for stops instead of running. Going backwards, that
  // end lies below zero, so one standing exactly at 0 still plays.
  if (timeline.backwards ? timeline.position < 0 : timeline.IsAtEnd()) {
    timeline.Stop();
  } else {
    timeline.playing = true;
  }
  return *this;
}

// The direction has to be set first, as Play uses it to decide which end counts.
Tween Tween::PlayForward() const { return With(&Timeline::backwards, false).Play(); }
Tween Tween::PlayBackwards() const { return With(&Timeline::backwards, true).Play(); }

Tween Tween::Pause() const {
  if (const auto timeline = Find()) timeline->Stop();
  return *this;
}

Tween Tween::Restart() const {
  Timeline& timeline = Get();
  timeline.Rewind(false);
  timeline.ShowStart();
  // A tween that was last played backwards would otherwise keep that direction.
  timeline.backwards = false;
  timeline.playing = true;
  return *this;
}

void Tween::Rewind() const {
  if (const auto timeline = Find()) timeline->Rewind(true);
}

void Tween::Complete() const {
  const auto timeline = Find();
  if (!timeline || timeline->loops < 0) return;
  timeline->backwards = false;
  // Marks the whole delay as spent, so the jump also works on a tween that is still waiting to
  // begin.
  timeline->waited = timeline->delay;
  timeline->Seek(timeline->Length(), true);
}

void Tween::Kill(bool complete) const {
  // Completing comes first, since a killed timeline can no longer be found. It is looked up again
  // afterwards because completing may already have ended it. The flag leaves the list untouched,
  // so a callback can kill tweens during the update.
  if (complete) Complete();
  if (const auto timeline = Find()) timeline->killed = true;
}

Tween::operator bool() const { return Find() != nullptr; }
bool Tween::IsPlaying() const { return *this && Get().playing; }
bool Tween::IsComplete() const { return *this && Get().IsAtEnd(); }
int Tween::CompletedLoops() const { return *this ? Get().CompletedLoops() : 0; }

Wait Tween::operator co_await() const {
  // The copied handle is weak, so waiting does not keep the tween alive. One that is paused short
  // of its end keeps its waiter waiting.
  return Wait(detail::WaitKind::Condition, 0, [tween = *this] {
    const auto timeline = tween.Find();
    return !timeline || (timeline->backwards ? timeline->position < 0 : timeline->IsAtEnd());
  });
}

Tween TweenProgress(Owner owner, float seconds, std::function<void(float)> apply, Tween::Callback begin) {
  const auto timeline = Module<TweenPlayer>().Create(owner, seconds);
  timeline->ease = [](float t) { return Eased(Ease::OutQuad, t); };
  timeline->apply = std::move(apply);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween TweenComponents(Owner owner, std::function<TweenedValue()> get, std::function<void(TweenedValue)> set,
                      TweenedValue to, float seconds) {
  const auto timeline = Module<TweenPlayer>().Create(owner, seconds);
  timeline->ease = [](float t) { return Eased(Ease::OutQuad, t); };
  // The start is left empty here, to be filled by From or read through the getter later.
  timeline->range = TweenRange{std::move(get), std::move(set), std::nullopt, to.components};
  return Tween(timeline);
}

Tween Sequence(Owner owner) {
  // Starts with no length; its steps and intervals extend it.
  const auto timeline = Module<TweenPlayer>().Create(owner, 0);
  timeline->isSequence = true;
  return Tween(timeline);
}

Tween DelayedCall(Owner owner, float seconds, Tween::Callback callback) {
  const auto timeline = Module<TweenPlayer>().Create(owner, seconds);
  timeline->onComplete = std::move(callback);
  return Tween(timeline);
}

void KillTweens(Owner owner, bool complete) {
  // Completing one tween can run callbacks that end others in the list. Kill does nothing on
  // those.
  for (const Tween& tween : TweensOf(owner)) tween.Kill(complete);
}

void RestartTweens(std::string_view id) {
  for (const Tween& tween : TweensNamed(id)) tween.Restart();
}

void PlayTweens(std::string_view id) {
  for (const Tween& tween : TweensNamed(id)) tween.Play();
}

}  // namespace toepoke

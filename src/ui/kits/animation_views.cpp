/*
 * Runs show and hide animations for UI elements, alone or in a row. The base view owns the play
 * cycle: it prepares itself on first use, asks its subclass for a tween, and lets the clock, not
 * the tween, decide when the play counts as finished. The sequence controller awaits one view's
 * task before starting the next, so a view that finishes early lets its neighbour overlap the tail
 * of its tween.
 */
#include "ui/kits/animation_views.h"

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace toepoke {

// Rewind and Play both come through here, so a view can be used before anything else has set it
// up. The flag makes later calls return at once.
void AbstractAnimationView::Initialize() {
  if (std::exchange(_initialized, true)) return;
  _rectTransform = GetComponent<ui::RectTransform>();
  InitializeInternal();
}

void AbstractAnimationView::Rewind(bool enableGameObject) {
  Initialize();
  gameObject().SetActive(enableGameObject);
  RewindInternal();
}

Task<> AbstractAnimationView::Play(bool disableGameObjectOnFinish, bool forward) {
  Initialize();
  gameObject().SetActive(true);
  _disableGameObjectOnFinish = disableGameObjectOnFinish;
  if (_isPlaying) {
    _replaced.push_back(_finishPromise);
    _replaced.push_back(_delayedPromise);
  }
  _finishPromise = Promise<>();
  // Completing the old tween first leaves the element at that tween's end, and the new one starts
  // from there.
  if (_tween) _tween.Kill(true);
  _tween = PlayInternal(forward);
  SetTweenValues(_tween, forward);
  _isPlaying = true;
  // With the defaults the view counts as finished 0.1 * 0.8 = 0.08 s after the start, while the
  // tween still has 0.02 s to run.
  _playEndTime = Time::time() + duration * blockModifier;
  StartPlay.Invoke(*this);
  if (finishDelay <= 0) return _finishPromise.task();
  _delayedPromise = Promise<>();
  return _delayedPromise.task();
}

void AbstractAnimationView::SetTweenValues(const Tween& tween, bool forward) const {
  if (!tween) return;
  tween.Ease(forward ? easeIn : easeOut);
}

// Clearing the flag first keeps Update from finishing the same play twice. The delayed call holds
// its own copy of the promise, so a play begun during the delay, which replaces the member, does
// not redirect it.
void AbstractAnimationView::Finish() {
  _isPlaying = false;
  if (_disableGameObjectOnFinish) gameObject().SetActive(false);
  _finishPromise.Resolve();
  // A delayed call, not a routine: the view may have just hidden its own object.
  if (finishDelay > 0) After(this, Seconds(finishDelay), [promise = _delayedPromise] { promise.Resolve(); });
}

void AbstractAnimationView::Update() {
  if (_isPlaying && Time::time() >= _playEndTime) Finish();
}

void FadeAnimationView::InitializeInternal() {
  _image = GetComponent<ui::Image>();
  _text = GetComponent<ui::Text>();
  _canvasGroup = GetComponent<ui::CanvasGroup>();
  if (_startValue) return;
  if (_image) {
    _startValue = _image->color;
  } else if (_text) {
    _startValue = _text->color;
  } else if (_canvasGroup) {
    _startValue = Color(0, 0, 0, _canvasGroup->alpha);
  }
}

void FadeAnimationView::SetAlpha(float alpha) {
  if (_text) {
    _text->color = WithAlpha(*_startValue, alpha);
  } else if (_image) {
    _image->color = WithAlpha(*_startValue, alpha);
  } else if (_canvasGroup) {
    _canvasGroup->alpha = alpha;
  }
}

void FadeAnimationView::RewindInternal() { SetAlpha(StartAlpha() * from); }

Tween FadeAnimationView::PlayInternal(bool forward) {
  // Both ends are shares of the original alpha: at an alpha of 0.5, the default from 0 and to 1
  // fade between 0 and 0.5.
  const float target = StartAlpha() * (forward ? to : from);
  if (_text) return _text->FadeTo(target, duration);
  if (_image) return _image->FadeTo(target, duration);
  if (_canvasGroup) return _canvasGroup->FadeTo(target, duration);
  return {};
}

void MoveAnimationView::InitializeInternal() {
  if (const Ref<ui::Canvas> canvas = gameObject().GetComponentInParent<ui::Canvas>()) {
    _canvasRect = canvas->GetComponent<ui::RectTransform>();
  }
  _currentPos = RectTransform().anchoredPosition();
  _inPos = EdgePosition(inPosition);
  _outPos = EdgePosition(outPosition);
}

// Shifts the current position by a whole canvas width or height: from (0, 100) on a 1080 by 1920
// canvas, Bottom gives (0, -1820).
Vec2 MoveAnimationView::EdgePosition(Directions direction) const {
  const Vec2 size = _canvasRect ? _canvasRect->size() : Vec2(1080, 1920);
  const Vec2 at = RectTransform().anchoredPosition();
  switch (direction) {
    case Directions::Left: return at - Vec2(size.x, 0);
    case Directions::Right: return at + Vec2(size.x, 0);
    case Directions::Top: return at + Vec2(0, size.y);
    case Directions::Bottom: return at - Vec2(0, size.y);
  }
  throw std::logic_error("Not implemented: a direction outside left, right, top and bottom");
}

void MoveAnimationView::RewindInternal() { RectTransform().anchoredPosition(_inPos); }

// Starts from wherever the element stands, so a forward play slides in from the edge only after a
// Rewind.
Tween MoveAnimationView::PlayInternal(bool forward) {
  ui::RectTransform& rect = RectTransform();
  return TweenProperty(
      this, [&rect] { return rect.anchoredPosition(); }, [&rect](Vec2 at) { rect.anchoredPosition(at); },
      forward ? _currentPos : _outPos, duration);
}

void UiScaleAnimationView::InitializeInternal() {
  if (!_startScale) _startScale = transform().localScale();
}

void UiScaleAnimationView::RewindInternal() { transform().localScale(*_startScale * fromMultiplier); }

Tween UiScaleAnimationView::PlayInternal(bool forward) {
  const Vec3 target = *_startScale * (forward ? toMultiplier : fromMultiplier);
  if (punch) return PunchScale(transform(), target, duration, 10, 1);
  return ScaleTo(transform(), target, duration);
}

Task<> AnimationSequenceController::Play(bool forward) {
  _index = forward ? 0 : static_cast<int>(sequence.size()) - 1;
  if (forward) Rewind();
  _playPromise = StartRoutine(Run(forward));
  return _playPromise;
}

Task<> AnimationSequenceController::Play(std::vector<Ref<AbstractAnimationView>> views) {
  sequence = std::move(views);
  return Play(true);
}

void AnimationSequenceController::Rewind() {
  for (const auto& view : sequence) {
    if (view) view->Rewind(false);
  }
}

Routine AnimationSequenceController::Run(bool forward) {
  // Three views go 0, 1, 2 forward and 2, 1, 0 backward, leaving the index at 3 or -1. An empty
  // sequence starts out of range and ends at once.
  while (_index >= 0 && _index < static_cast<int>(sequence.size())) {
    if (const Ref<AbstractAnimationView> view = sequence[_index]) co_await view->Play(false, forward);
    _index += forward ? 1 : -1;
  }
}

}  // namespace toepoke

#pragma once

#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace toepoke {

namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// Brings one element in (forward) or out (backward) and says when it may count as done, which is a little
/// before its tween ends.
class AbstractAnimationView : public Behaviour {
 public:
  Event<AbstractAnimationView&> StartPlay;
  float duration = 0.1f;
  Ease easeIn = Ease::OutBack;
  Ease easeOut = Ease::InBack;
  /// The share of `duration` after which the view counts as finished.
  float blockModifier = 0.8f;
  /// Added to the returned task.
  float finishDelay = 0;

  ui::RectTransform& RectTransform() const { return *_rectTransform; }
  bool isPlaying() const { return _isPlaying; }
  /// Scaled time at which the running play counts as finished.
  float playEndTime() const { return _playEndTime; }
  /// The running play's, which ends before `finishDelay`.
  Task<> finishPromise() const { return _finishPromise.task(); }

  void Initialize();
  /// Puts the element in its start state, its object shown or not.
  void Rewind(bool enableGameObject);
  /// Done once the view counts as finished, plus `finishDelay`. A new play completes the old tween at once,
  /// and the old task never ends.
  Task<> Play(bool disableGameObjectOnFinish = false, bool forward = true);
  /// A missing tween is left alone.
  void SetTweenValues(const Tween& tween, bool forward) const;
  void Finish();

 protected:
  virtual void InitializeInternal() {}
  virtual void RewindInternal() = 0;
  /// May give no tween.
  virtual Tween PlayInternal(bool forward) = 0;

 private:
  void Update() override;

  Ref<ui::RectTransform> _rectTransform;
  bool _initialized = false;
  bool _isPlaying = false;
  float _playEndTime = 0;
  bool _disableGameObjectOnFinish = false;
  Promise<> _finishPromise;
  /// Resolved `finishDelay` after `_finishPromise`.
  Promise<> _delayedPromise;
  /// Those of plays that a newer one replaced, kept so that their tasks stay pending.
  std::vector<Promise<>> _replaced;
  Tween _tween;
};

/// Fades the first of its label, image and canvas group.
class FadeAnimationView : public AbstractAnimationView {
 public:
  float from = 0, to = 1;

 protected:
  void InitializeInternal() override;
  void RewindInternal() override;
  Tween PlayInternal(bool forward) override;

 private:
  void SetAlpha(float alpha);
  float StartAlpha() const { return _startValue ? _startValue->a : 1; }

  Ref<ui::Image> _image;
  Ref<ui::Text> _text;
  Ref<ui::CanvasGroup> _canvasGroup;
  std::optional<Color> _startValue;
};

/// Slides in from one edge of the canvas and out to another.
class MoveAnimationView : public AbstractAnimationView {
 public:
  enum class Directions { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  Directions inPosition = Directions::Bottom, outPosition = Directions::Bottom;

  /// Taken at the first `Initialize`: the start, the end of a backward play, and the laid-out rest position.
  Vec2 inPos() const { return _inPos; }
  Vec2 outPos() const { return _outPos; }
  Vec2 currentPos() const { return _currentPos; }
  /// The nearest canvas's rectangle, whose size the edges are measured by.
  Ref<ui::RectTransform> canvasRect() const { return _canvasRect; }

 protected:
  void InitializeInternal() override;
  void RewindInternal() override;
  Tween PlayInternal(bool forward) override;

 private:
  Vec2 EdgePosition(Directions direction) const;

  Vec2 _inPos{0}, _outPos{0}, _currentPos{0};
  Ref<ui::RectTransform> _canvasRect;
};

/// Grows from a share of its scale, or punches it.
class UiScaleAnimationView : public AbstractAnimationView {
 public:
  float fromMultiplier = 0, toMultiplier = 1;
  bool punch = false;

 protected:
  void InitializeInternal() override;
  void RewindInternal() override;
  Tween PlayInternal(bool forward) override;

 private:
  std::optional<Vec3> _startScale;
};

/// Plays its views one after another.
class AnimationSequenceController : public Behaviour {
 public:
  std::vector<Ref<AbstractAnimationView>> sequence;

  /// Forward starts by rewinding and hiding every view; backward starts at the last one.
  Task<> Play(bool forward = true);
  Task<> Play(std::vector<Ref<AbstractAnimationView>> views);
  void Rewind();
  int index() const { return _index; }
  /// The running play's.
  Task<> playPromise() const { return _playPromise; }

 private:
  Routine Run(bool forward);

  int _index = 0;
  Task<> _playPromise;
};

}  // namespace toepoke

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/windows/window.h"

namespace toepoke {

/// A way to bring a canvas group in or out, in real time. One asset may serve many groups.
class CanvasGroupAnimation {
 public:
  virtual ~CanvasGroupAnimation() = default;
  virtual void Initialize(ui::CanvasGroup&) {}
  virtual void Animate(ui::CanvasGroup& canvasGroup) = 0;
};

class CanvasGroupFadeAnimation : public CanvasGroupAnimation {
 public:
  float duration = 0.2f;
  bool isIn = true;

  void Animate(ui::CanvasGroup& canvasGroup) override;
};

/// Fades in with an elastic pop.
class CanvasGroupBouncyAnimation : public CanvasGroupAnimation {
 public:
  float fadeDuration = 0.15f;
  float bounceDuration = 0.6f;
  /// The scale from which it pops.
  float bounceSize = 0.7f;

  /// Takes the group's present alpha and scale as where every run ends. `Animate` does this for a new group.
  void Initialize(ui::CanvasGroup& canvasGroup) override;
  void Animate(ui::CanvasGroup& canvasGroup) override;

 private:
  Tween SequenceOf(const ui::CanvasGroup& canvasGroup) const;

  std::vector<std::pair<Ref<ui::CanvasGroup>, Tween>> _tweenCache;
};

/// Runs named tweens when the window around it opens and closes. An empty id runs none.
class GlissaAnimateWindow : public Behaviour {
 public:
  /// Restarted from their beginning.
  std::string OnOpenTweenId;
  /// Played from where they stand.
  std::string OnClosedTweenId;

  void Inject();
};

}  // namespace toepoke

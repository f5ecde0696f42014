/*
 * Animates canvas groups with tweens and plays named tweens as a window opens and closes. The fade
 * makes a fresh tween at each run, while the bouncy animation keeps one sequence per group in a
 * cache and restarts it. GlissaAnimateWindow needs a window above it and otherwise stays idle.
 */
#include "framework/windows/canvas_group_animation.h"

#include "engine/tween/transform_tweens.h"

namespace toepoke {

void CanvasGroupFadeAnimation::Animate(ui::CanvasGroup& canvasGroup) {
  canvasGroup.alpha = isIn ? 0 : 1;
  canvasGroup.FadeTo(isIn ? 1 : 0, duration).Ease(Ease::Linear).RealTime();
}

void CanvasGroupBouncyAnimation::Initialize(ui::CanvasGroup& canvasGroup) {
  SequenceOf(canvasGroup).Kill();
  // With its sequence killed, the group's old entry goes too, so the one added below is its only
  // match.
  std::erase_if(_tweenCache, [](const auto& entry) { return !entry.first || !entry.second; });
  Transform& transform = canvasGroup.transform();
  const Tween fade = canvasGroup.FadeTo(canvasGroup.alpha, fadeDuration).From(0).Ease(Ease::Linear);
  const Tween pop =
      ScaleTo(transform, transform.localScale(), bounceDuration).From(bounceSize).Ease(Ease::OutElastic);
  // Join runs both tweens together: by default the fade ends at 0.15 s and the pop at 0.6 s.
  // Reusable keeps the sequence for later restarts.
  _tweenCache.emplace_back(canvasGroup, Sequence(canvasGroup).Append(fade).Join(pop).RealTime().Reusable());
}

void CanvasGroupBouncyAnimation::Animate(ui::CanvasGroup& canvasGroup) {
  if (!SequenceOf(canvasGroup)) Initialize(canvasGroup);
  SequenceOf(canvasGroup).Restart();
}

Tween CanvasGroupBouncyAnimation::SequenceOf(const ui::CanvasGroup& canvasGroup) const {
  for (const auto& [group, sequence] : _tweenCache) {
    if (group.get() == &canvasGroup) return sequence;
  }
  return {};
}

void GlissaAnimateWindow::Inject() {
  const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>();
  if (!window) return;
  window->Opened().Add(this, [this](GUI::Window&) {
    if (!OnOpenTweenId.empty()) RestartTweens(OnOpenTweenId);
  });
  window->Closed().Add(this, [this](GUI::Window&) {
    if (!OnClosedTweenId.empty()) PlayTweens(OnClosedTweenId);
  });
}

}  // namespace toepoke

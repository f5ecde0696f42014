#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

class AnimationSequence;
namespace ui {
class CanvasGroup;
}

/// The dimmer behind popups: it fades in and out, stops touches while shown, and may play a sequence with it.
/// A fade under way is never cut short, so the one that ends last decides.
class UniversalBackground : public Behaviour {
 public:
  using Callback = std::function<void()>;

  Ref<ui::CanvasGroup> canvasGroup;
  float showDuration = 0.25f;
  float hideDuration = 0.25f;
  Ref<AnimationSequence> showSequence;
  Event<> Shown;
  Event<> Hidden;

  void ShowImmediately();
  void HideImmediately();
  /// Stops touches from the first frame.
  void Show(Callback onComplete = {});
  /// Stops touches until the fade has ended.
  void Hide(Callback onComplete = {});
  /// Lets touches through at once, and fades for three seconds.
  void HideWithAnimation(Callback onComplete = {});

 private:
  void Awake() override { HideImmediately(); }
  void Blocking(bool blocking);
};

}  // namespace toepoke

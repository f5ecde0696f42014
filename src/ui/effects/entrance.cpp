/*
 * Plays a widget's entrance on enabling and on the window's opening. Play handles replay, delay
 * and real time, while each subclass builds a tween that ends at the widget's resting state.
 */
#include "ui/effects/entrance.h"

#include "engine/tween/transform_tweens.h"
#include "framework/windows/window.h"

namespace toepoke {
namespace {

constexpr float kSeconds = 0.35f;

}  // namespace

void Entrance::Awake() {
  if (const Ref<GUI::Window> window = GetComponentInParent<GUI::Window>()) {
    window->Opened().Add(this, [this] {
      if (isActiveAndEnabled()) Play();
    });
  }
}

void Entrance::Play() {
  // Finishes the old tween rather than just stopping it: PopIn takes the current scale as its
  // goal, so one stopped at 0.4 would stay that small.
  _tween.Kill(true);
  _tween = Create().Delay(_delay).RealTime();
}

Tween PopIn::Create() {
  return ScaleTo(transform(), transform().localScale(), kSeconds).From(0).Ease(Ease::OutBack);
}

Tween SlideIn::Create() {
  // Moving by differences leaves room for whatever else places the widget meanwhile.
  const auto away = std::make_shared<Vec2>(0);
  const auto shift = [this, away](Vec2 offset) {
    rectTransform().anchoredPosition(rectTransform().anchoredPosition() + offset -
                                     std::exchange(*away, offset));
  };
  // Puts the widget away at once, so it does not sit in its place during the delay. From 100, a
  // later offset of 60 moves it by 60 - 100 = -40.
  shift(_from);
  return TweenValue(*this, _from, Vec2(0), kSeconds, shift).Ease(Ease::OutCubic);
}

Tween FadeIn::Create() {
  return gameObject().GetOrAddComponent<ui::CanvasGroup>().FadeTo(1, kSeconds).From(0);
}

}  // namespace toepoke

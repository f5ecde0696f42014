/*
 * Ties pointer events, clicks, game states and remote settings to tweens and graphics. The click
 * handlers are registered once, in Awake or Init, and the tweens they drive are restarted rather
 * than built anew at each click.
 */
#include "ui/effects/button_effects.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/features.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {

void ButtonAnimator::Awake() {
  if (!rectTransform) rectTransform = ui::RectOf(*this);
}

void ButtonAnimator::OnPointerDown(ui::PointerEvent&) {
  const Ref<ui::Selectable> control = GetComponent<ui::Selectable>();
  if (control && !control->IsInteractable()) return;
  // A release still running would pull the scale back to 1 while the press takes it to 0.9.
  _pointerUpAnimation.Kill();
  // OnPointerUp tests this handle, so it has to outlast the 0.1 seconds of the press, however long
  // the finger stays down. A press refused above sets no handle.
  _pointerDownAnimation = ScaleTo(rectTransform->transform(), 0.9f, 0.1f).RealTime().KeepAlive();
}

void ButtonAnimator::OnPointerUp(ui::PointerEvent&) {
  if (!_pointerDownAnimation) return;
  _pointerDownAnimation.Kill();
  _pointerUpAnimation = ScaleTo(rectTransform->transform(), 1, 0.05f).RealTime();
}

void RVButtonsShinyAnimationABTest::Start() {
  const RVButtonsConfig& config = Remote<RVButtonsConfig>();
  ui::ShineSweep& sweep = *GetComponent<ui::ShineSweep>();
  if (config.shineAndAnimate) {
    if (const Ref<TweenAnimation> designed = GetComponent<TweenAnimation>()) designed->tween().Pause();
    sweep.initialDelay = config.shineInitialDelay;
    sweep.duration = config.shineDuration;
    sweep.interval = config.shineInterval;
  }
  UIScalingAnimation& pulse = *GetComponent<UIScalingAnimation>();
  pulse.SetScalingFactor(config.animationScaleFactor);
  pulse.SetDuration(config.animationDuration);
  // Set before the pulse is disabled, because its OnDisable restores this scale. Switching it on
  // again below calls Play, which reads the new factor and duration as it builds its tween; a
  // pulse already running would keep the old ones.
  pulse.SetOriginalScale(Vec3(1));
  pulse.enabled(false);
  transform().localScale(1);

  pulse.enabled(config.shineAndAnimate);
  sweep.enabled(config.shineAndAnimate);
  GetComponent<ui::Shine>()->enabled(config.shineAndAnimate);
}

void PlayGlissaOnButtonClick::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, [this] {
    animation->gameObject().SetActive(true);
    animation->tween().Restart();
  });
}

void ShakeTargetTransformOnClick::Awake() {
  // One punch is reused, so quick clicks start it over instead of stacking several on the same
  // rotation.
  _tweener = PunchRotation(*targetTransform, {0, 0, 40}, 1, 10, 1).Ease(Ease::OutQuad).Reusable();
  GetComponent<ui::Button>()->onClick.Add(this, [this] { _tweener.Restart(); });
}

void ToggleTweenButton::Init(Contexts& contexts) {
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
  GetComponent<ui::Button>()->onClick.Add(this, &ToggleTweenButton::Click);
}

void ToggleTweenButton::Click() {
  const Tween motion = tween->tween();
  // A click before the end has been reached starts the tween over from the beginning rather than
  // reversing it.
  motion.IsComplete() ? motion.PlayBackwards() : motion.Restart();
}

void ToggleTweenButton::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // Looks at the state being entered, not the one left. With an empty list the tween is never
  // rewound.
  if (std::count(resetOnGameStates.begin(), resetOnGameStates.end(), current)) tween->tween().Rewind();
}

void AdIconView::Awake() {
  if (FeatureManager::Config().AdIconConfig) {
    GetComponent<ui::Image>()->color.a = Remote<AdIconConfig>().alpha;
  }
}

void CloseOnClickButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, &CloseOnClickButton::Close);
}

}  // namespace toepoke

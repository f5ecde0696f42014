#pragma once

#include <vector>

#include "engine/tween/tween_animation.h"
#include "engine/ui/pointer.h"
#include "model/contexts.h"

namespace toepoke {

/// Presses a button in under the finger, in real time.
class ButtonAnimator : public Behaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  /// What is scaled; its own object when left empty.
  Ref<ui::RectTransform> rectTransform;

  void OnPointerDown(ui::PointerEvent&) override;
  void OnPointerUp(ui::PointerEvent&) override;

 private:
  void Awake() override;

  Tween _pointerDownAnimation;
  Tween _pointerUpAnimation;
};

/// Switches the shine and the pulse on its object on or off, as the remote configuration says.
class RVButtonsShinyAnimationABTest : public Behaviour {
  void Start() override;
};

/// Shows an animated object, and plays it afresh, at each click of its button.
class PlayGlissaOnButtonClick : public Behaviour {
 public:
  Ref<TweenAnimation> animation;

 private:
  void Awake() override;
  void Start() override { animation->gameObject().SetActive(false); }
};

class ShakeTargetTransformOnClick : public Behaviour {
 public:
  Ref<Transform> targetTransform;

 private:
  void Awake() override;

  Tween _tweener;
};

/// Plays a tween forwards at one click and backwards at the next, as for a drawer.
class ToggleTweenButton : public Behaviour, public IAnyGameStateListener {
 public:
  Ref<TweenAnimation> tween;
  std::vector<GameState> resetOnGameStates;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &ToggleTweenButton::Init;

  void Click();
  void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override;
};

/// Makes the advertising icon on its object see-through when that is switched on.
class AdIconView : public Behaviour {
  void Awake() override;
};

class CloseOnClickButton : public Behaviour {
 public:
  Ref<GameObject> toClose;

  void Close() { toClose->SetActive(false); }

 private:
  void Awake() override;
};

}  // namespace toepoke

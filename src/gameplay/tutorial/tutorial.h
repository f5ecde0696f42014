#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/contexts.h"

namespace toepoke {

namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
class TutorialViewBehaviour;

enum class TutorialType { Swipe, Drag8, DragCrusader, DragRandom, Tap };

/// Shows one gesture at a time over the game. It does nothing while no overlay exists.
class TutorialManager {
 public:
  void AttachView(TutorialViewBehaviour& view);
  void ShowTutorial(TutorialType type, const std::string& text = {});
  void HideTutorial();

 private:
  Ref<TutorialViewBehaviour> _view;
};

struct TutorialManagerInstaller {
  void InstallBindings(di::Container& container) const;
};

/// One gesture of the overlay.
class TutorialAnimation : public Behaviour {
 public:
  /// `animationPlayer` is a reusable tween, at whose start nothing of the gesture can be seen.
  TutorialAnimation(TutorialType type, Tween animationPlayer)
      : type(type), _animationPlayer(animationPlayer) {}

  TutorialType type;

  void Show() { _animationPlayer.Restart(); }
  void Hide();

 private:
  Tween _animationPlayer;
};

/// The overlay: a canvas group with the gestures and a label under it.
class TutorialViewBehaviour : public Behaviour {
 public:
  using Callback = std::function<void()>;

  void Inject(TutorialManager& manager) { manager.AttachView(*this); }
  void Awake() override;

  /// An open overlay fades out first. Each callback runs when its fade is complete, unless another has begun.
  void ShowTutorial(TutorialType type, const std::string& text, Callback callback = {});
  void HideTutorial(Callback callback = {}) { FadeTo(0, std::move(callback)); }
  bool IsOpen() const;

 private:
  void FadeTo(float alpha, Callback callback);
  void OnFadeTweenComplete();

  Ref<ui::Text> _text;
  Ref<ui::CanvasGroup> _canvasGroup;
  std::vector<Ref<TutorialAnimation>> _tutorialAnimations;
  Tween _fadeTween;
  Callback _tweenCallback;
};

/// Shows a gesture when play begins on its level, until the level is decided.
class EnableTutorialUI : public Behaviour, public IAnyGameStateListener, public IAnyGameResultListener {
 public:
  TutorialType type = TutorialType::Drag8;

  void Inject(Contexts& contexts, TutorialManager& tutorialManager);
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
  void OnAnyGameResult(MetaEntity&, GameResult) override { _tutorialManager->HideTutorial(); }

 private:
  TutorialManager* _tutorialManager = nullptr;
  Ref<MetaEntity> _entity;
};

/// A volume that shows or hides a gesture.
class TutorialTrigger : public Behaviour {
 public:
  /// Whether it acts on entering or on leaving.
  bool isEnter = true;
  /// Whether it shows or hides.
  bool enable = true;
  TutorialType tutorialType = TutorialType::Swipe;

  void Inject(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }
  void OnTriggerEnter(Collider&) override { Cross(true); }
  void OnTriggerExit(Collider&) override { Cross(false); }

 private:
  void Cross(bool entering);

  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace toepoke

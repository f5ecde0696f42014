#pragma once

#include "framework/windows/window.h"
#include "model/contexts.h"

namespace toepoke {

/// Fades a background and springs a panel in and out, in real time. It starts closed.
class PanelAnimation : public Behaviour {
 public:
  /// Both optional; each fades only if it has a canvas group.
  Ref<ui::RectTransform> background;
  Ref<ui::RectTransform> mainPanel;
  bool playCloseAnimation = true;
  float openDelay = 0;

  /// Raised when the motion has ended, with the window if there is one.
  BetterEvent<Ref<GUI::Window>>& Opened() { return _openedEvent; }
  BetterEvent<Ref<GUI::Window>>& Closed() { return _closedEvent; }

  /// Jumps to the end of whatever is playing.
  void StopCurrentSequences();

 protected:
  void Awake() override;
  virtual Tween CreateOpenSequence();
  virtual Tween CreateCloseSequence();
  void OnWindowOpened();
  void OnWindowClosed();

  Ref<ui::CanvasGroup> _rootCanvas;
  Ref<ui::CanvasGroup> _backgroundCanvas;
  Ref<ui::CanvasGroup> _mainPanelCanvas;
  Ref<GUI::Window> _window;

 private:
  Tween _openSequence;
  Tween _closeSequence;
  BetterEvent<Ref<GUI::Window>> _openedEvent;
  BetterEvent<Ref<GUI::Window>> _closedEvent;
};

/// Follows the window on its object.
class WindowAnimation : public PanelAnimation {
 protected:
  void Awake() override;
};

/// Follows its object's activation.
class WindowAnimationOnEnable : public PanelAnimation {
 protected:
  void OnEnable() override { OnWindowOpened(); }
  void OnDisable() override { OnWindowClosed(); }
};

class CloseWindowOnLevelLoad : public Behaviour, public IAnyLevelLoadingListener {
 public:
  void Init(Contexts& contexts) { contexts.meta.CreateEntity(*this)->AddAnyLevelLoadingListener(*this); }
  static constexpr auto kInjectionMethod = &CloseWindowOnLevelLoad::Init;

  void OnAnyLevelLoading(MetaEntity&, const Task<>&) override;
};

}  // namespace toepoke

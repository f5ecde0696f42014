#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

class AchievementManager;
class Animator;
class CanvasGroupAnimation;
class ParticleSystem;
namespace GUI {
class Window;
}
namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui

// Small pieces with which designers chain windows together. What one subscribes to ends with it, and one
// that finds no window does nothing.

/// Deactivates `objectToClose` whenever its own window opens.
class CloseGameObjectWhenSelfOpened : public Behaviour {
 public:
  Ref<GameObject> objectToClose;

 private:
  void Awake() override;
};

/// Closes its own window whenever one of the others opens.
class CloseSelfWhenOtherOpened : public Behaviour {
 public:
  std::vector<Ref<GUI::Window>> OthersToReact;

 private:
  void Awake() override;
};

class CloseWindowWhenSelfOpened : public Behaviour {
 public:
  Ref<GUI::Window> WindowToClose;

 private:
  void Awake() override;
};

class OpenWindowOnSelfOpened : public Behaviour {
 public:
  Ref<GUI::Window> WindowToOpen;

 private:
  void Awake() override;
};

class HideBGOnWindowOpened : public Behaviour {
 public:
  Ref<GameObject> bgToOpen;

 private:
  void Awake() override;
};

class ShowBGOnWindowOpened : public Behaviour {
 public:
  Ref<GameObject> bgToOpen;

 private:
  void Awake() override;
};

/// Its own object is active exactly while the trigger window is open.
class DisableSelfGOWhenWindowClosed : public Behaviour {
 public:
  Ref<GUI::Window> TriggerWindow;

 private:
  void Awake() override;
};

/// One of two looks, by whether a window is open.
class WindowStateIndicator : public Behaviour {
 public:
  Ref<GUI::Window> Window;
  Ref<GameObject> ActiveState;
  Ref<GameObject> InactiveState;

 private:
  void Awake() override;
  void Show(bool isOpen);
};

class OpenWindowButton : public Behaviour {
 public:
  Ref<GUI::Window> Window;
  Ref<ui::Button> button;

 private:
  void Awake() override;
};

/// Hears a window while it is enabled.
class WindowListenerWhileEnabled : public Behaviour {
 protected:
  void OnDisable() override;

  Ref<GUI::Window> _window;
};

/// Lets its group be seen and touched a while after the parent window opens, in real time, and hides it a
/// while after the window closes.
class ActivateGroupOnWindowOpenClose : public WindowListenerWhileEnabled {
 public:
  float delayOpen = 0;
  float delayClose = 0;

 private:
  void OnEnable() override;
  Routine Apply(bool isOpen, float delay);
};

/// Plays a designer's motion on its own window's group as the window opens and as it closes.
class AnimateWindowOpenClose : public WindowListenerWhileEnabled {
 public:
  std::shared_ptr<CanvasGroupAnimation> animationOpen;
  std::shared_ptr<CanvasGroupAnimation> animationClose;

 private:
  void OnEnable() override;
};

/// Runs its animator only while the parent window is open.
class EnableAnimationInWindow : public WindowListenerWhileEnabled {
 private:
  void OnEnable() override;
};

class ParticleOnWindowOpen : public WindowListenerWhileEnabled {
 private:
  void OnEnable() override;
};

/// The dot on the missions button: while some claim is ready, or, the older way, from a completion until
/// the window opens.
class MissionsButtonIndicator : public Behaviour {
 public:
  Ref<GUI::Window> MissionWindow;

  void Inject(AchievementManager& manager) { _achievementManager = &manager; }

 private:
  void Awake() override;
  void Recompute();

  AchievementManager* _achievementManager = nullptr;
};

}  // namespace toepoke

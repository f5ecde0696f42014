#pragma once

#include <vector>

#include "framework/windows/window.h"

// Behaviours that move a part of the menus, most of them once and as the remote configuration says.
namespace toepoke {

struct WindowBackgroundPair {
  Ref<GUI::Window> Window;
  Ref<ui::RectTransform> BackgroundRect;
};

/// Jumps onto the rectangle that is paired with whichever window opened last.
class ActivePanelBackgroundIndicator : public ui::Element {
 public:
  std::vector<WindowBackgroundPair> WindowBackgroundPairs;

  void WindowOpened(GUI::Window& window);

 private:
  void Start() override;
};

/// Moves its lower edge when the main menu has no banner.
class ChangeRectYOffsetMinForHideAdBannerInMainMenuABTest : public ui::Element {
 public:
  float yOffsetMin = 0;

 private:
  void Awake() override;
};

/// Moves up or down when the main menu has no banner.
class ChangeRectYPosForHideAdBannerInMainMenuABTest : public ui::Element {
 public:
  float yPosition = 0;

 private:
  void Awake() override;
};

class OverrideTopBarHeight : public ui::Element {
  void Awake() override;
};

/// Raises the play buttons as the remote configuration says, but never out of the room between `lowest` and
/// `highest`, so that a number of any size leaves them on the screen.
class PlayButtonsPositionSetter : public ui::Element {
 public:
  float lowest = 0;
  float highest = 0;

 private:
  void Start() override;
};

/// Destroys its object unless the menu shows the diorama.
class ABTestDioramaHandler : public Behaviour {
  void Start() override;
};

/// Keeps the knob of the scrollbar on its object at its smallest.
class ScrollbarKnob : public Behaviour {
 public:
  /// For a scroll view's `onValueChanged`.
  void OnScrollValueChanged(Vec2);

 private:
  void Awake() override;
};

}  // namespace toepoke

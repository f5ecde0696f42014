#pragma once

#include <string>

#include "engine/input/input.h"
#include "framework/windows/window.h"

namespace toepoke {

/// Lets a key press the button of its object while its window is open. One press reaches one button.
class HardwareButton : public Behaviour {
 public:
  /// Switches all hardware buttons.
  static bool IsActive();
  static void IsActive(bool isActive);

  Key buttonKeycode = Key::Escape;

  virtual void Clicked();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Ref<GUI::Window> _window;
};

class ModalHardwareButton : public HardwareButton {};

/// For the Home button of a screen: the key presses it only once every popup open over the screen has had the
/// chance to take the press.
class HomeHardwareButton : public HardwareButton {
 protected:
  void LateUpdate() override;

 private:
  Routine PressAfterPopups();
};

/// Makes the button of its object close a window.
class CloseWindowButton : public Behaviour {
 public:
  Ref<GUI::Window> window;

 private:
  void Awake() override;
};

/// Makes the button of its object open an address.
class OpenURLButton : public Behaviour {
 public:
  std::string url;

 private:
  void Awake() override;
};

}  // namespace toepoke

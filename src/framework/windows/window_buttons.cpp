/*
 * Hands a key press to at most one button by way of a shared flag. Update sets the flag from the
 * key, and in LateUpdate the first button whose window is open and uncovered clears it and submits
 * its click. The home button makes the same attempt at the end of the frame.
 */
#include "framework/windows/window_buttons.h"

#include "engine/core/engine.h"
#include "engine/ui/controls.h"
#include "framework/common/open_url.h"
#include "framework/windows/covering_layer.h"

namespace toepoke {
namespace {

struct HardwareKeys {
  bool isActive = true;
  /// The key went down in this frame, and no button has taken the press yet.
  bool pressed = false;
};

}  // namespace

bool HardwareButton::IsActive() { return Module<HardwareKeys>().isActive; }
void HardwareButton::IsActive(bool isActive) { Module<HardwareKeys>().isActive = isActive; }

void HardwareButton::Clicked() {
  if (const auto button = GetComponent<ui::Button>()) button->Submit();
}

void HardwareButton::Awake() {
  // A button that wakes in the middle of a press must not answer it.
  Module<HardwareKeys>().pressed = false;
  _window = GetComponentInParent<GUI::Window>();
}

void HardwareButton::Update() {
  Module<HardwareKeys>().pressed = IsActive() && Input::KeyDown(buttonKeycode);
}

void HardwareButton::LateUpdate() {
  bool& pressed = Module<HardwareKeys>().pressed;
  if (!pressed || (_window && !_window->IsActive()) || IsCovered(gameObject())) return;
  // Cleared before the click, so that whatever the click sets off finds no press left to take.
  pressed = false;
  Clicked();
}

void HomeHardwareButton::LateUpdate() {
  if (Module<HardwareKeys>().pressed) StartRoutine(PressAfterPopups());
}

Routine HomeHardwareButton::PressAfterPopups() {
  co_await EndOfFrame();
  // Checks the shared flag again, which a popup may have cleared since the routine began.
  HardwareButton::LateUpdate();
}

void CloseWindowButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, [this] {
    if (window) window->Close();
  });
}

void OpenURLButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, [this] { OpenURL::Open(url); });
}

}  // namespace toepoke

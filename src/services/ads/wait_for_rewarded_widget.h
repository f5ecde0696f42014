#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui

/// An overlay inside a rewarded-video button: while no video is loaded it shows, and the button is off.
class WaitForRewardedWidget : public Behaviour {
 private:
  void Awake() override;
  void OnEnable() override;
  void SetWaiting(bool isWaiting);

  Ref<ui::Button> _btn;
  Ref<ui::CanvasGroup> _canvas;
};

}  // namespace toepoke

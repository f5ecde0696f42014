/*
 * Lets objects react to windows that open and close. Most components subscribe in Awake and so
 * keep hearing events while their object is inactive. Those that store `_window` subscribe in
 * OnEnable instead and share an OnDisable that removes them again. Optional references are tested
 * before use, and a component that lacks its window stays idle.
 */
#include "ui/windows/window_reactions.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/menus.h"
#include "framework/windows/canvas_group_animation.h"
#include "framework/windows/window.h"
#include "progression/achievement_counters/achievement_counters.h"

namespace toepoke {
namespace {

/// The window on its own object, if any.
Ref<GUI::Window> OwnWindow(Component& component) { return component.GetComponent<GUI::Window>(); }
// The search begins at the component's own object, so a window there is found before one further
// up.
Ref<GUI::Window> ParentWindow(Component& component) { return component.GetComponentInParent<GUI::Window>(); }

}  // namespace

void CloseGameObjectWhenSelfOpened::Awake() {
  if (const auto window = OwnWindow(*this)) {
    window->Opened().Add(this, [this] {
      // Tested when the window opens, not at Awake, so the object may be assigned or destroyed in
      // between.
      if (objectToClose) objectToClose->SetActive(false);
    });
  }
}

void CloseSelfWhenOtherOpened::Awake() {
  const Ref<GUI::Window> self = OwnWindow(*this);
  if (!self) return;
  for (const Ref<GUI::Window>& other : OthersToReact) {
    // Subscribed under this component but holding its window, which is what has to close.
    if (other) other->Opened().Add(this, [self] { self->Close(); });
  }
}

void CloseWindowWhenSelfOpened::Awake() {
  if (const auto window = OwnWindow(*this)) {
    window->Opened().Add(this, [this] {
      if (WindowToClose) WindowToClose->Close();
    });
  }
}

void OpenWindowOnSelfOpened::Awake() {
  if (const auto window = OwnWindow(*this)) {
    window->Opened().Add(this, [this] {
      if (WindowToOpen) WindowToOpen->Open();
    });
  }
}

void HideBGOnWindowOpened::Awake() {
  if (const auto window = OwnWindow(*this)) {
    window->Opened().Add(this, [this] {
      if (bgToOpen) bgToOpen->SetActive(false);
    });
  }
}

void ShowBGOnWindowOpened::Awake() {
  if (const auto window = OwnWindow(*this)) {
    window->Opened().Add(this, [this] {
      if (bgToOpen) bgToOpen->SetActive(true);
    });
  }
}

void DisableSelfGOWhenWindowClosed::Awake() {
  if (!TriggerWindow) return;
  // Subscribed in Awake because the object switches itself off: a subscription dropped on disable
  // would never hear the window open again.
  TriggerWindow->Opened().Add(this, [this] { gameObject().SetActive(true); });
  TriggerWindow->Closed().Add(this, [this] { gameObject().SetActive(false); });
}

void WindowStateIndicator::Awake() {
  if (!Window) return;
  // Nothing is shown or hidden before the first event, so until then both objects stay as they
  // were built.
  Window->Opened().Add(this, [this] { Show(true); });
  Window->Closed().Add(this, [this] { Show(false); });
}

void WindowStateIndicator::Show(bool isOpen) {
  if (ActiveState) ActiveState->SetActive(isOpen);
  if (InactiveState) InactiveState->SetActive(!isOpen);
}

void OpenWindowButton::Awake() {
  // A button assigned beforehand wins; the one on the own object is only a fallback.
  if (!button) button = GetComponent<ui::Button>();
  if (button)
    button->onClick.Add(this, [this] {
      if (Window) Window->Open();
    });
}

// Undoes what the derived OnEnable added. It relies on `_window` having been stored there, or the
// handlers would pile up with each enabling.
void WindowListenerWhileEnabled::OnDisable() {
  if (!_window) return;
  _window->Opened().Remove(this);
  _window->Closed().Remove(this);
}

void ActivateGroupOnWindowOpenClose::OnEnable() {
  const Ref<GUI::Window> window = _window = ParentWindow(*this);
  if (!window) return;
  // The delay is read when the event comes, so a changed value counts from the next opening.
  window->Opened().Add(this, [this] { StartRoutine(Apply(true, delayOpen)); });
  window->Closed().Add(this, [this] { StartRoutine(Apply(false, delayClose)); });
}

Routine ActivateGroupOnWindowOpenClose::Apply(bool isOpen, float delay) {
  // Real time, so a paused or slowed game does not hold the group back.
  co_await RealSeconds(delay);
  CanvasGroupExtensions::SetActive(*GetComponent<ui::CanvasGroup>(), isOpen);
}

void AnimateWindowOpenClose::OnEnable() {
  const Ref<GUI::Window> window = _window = OwnWindow(*this);
  if (!window) return;
  window->Opened().Add(this, [this, window] {
    if (animationOpen) animationOpen->Animate(window->canvasGroup());
  });
  window->Closed().Add(this, [this, window] {
    if (animationClose) animationClose->Animate(window->canvasGroup());
  });
}

void EnableAnimationInWindow::OnEnable() {
  const Ref<GUI::Window> window = _window = ParentWindow(*this);
  const Ref<Animator> animator = GetComponent<Animator>();
  // Both are needed, so the handlers can use the animator without testing for its absence.
  if (!window || !animator) return;
  window->Opened().Add(this, [animator] { animator->enabled(true); });
  window->Closed().Add(this, [animator] { animator->enabled(false); });
}

void ParticleOnWindowOpen::OnEnable() {
  const Ref<GUI::Window> window = _window = ParentWindow(*this);
  const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
  if (!window || !particles) return;
  // Closing has no handler here, so particles already started are left to run.
  window->Opened().Add(this, [particles] { particles->Play(); });
}

void MissionsButtonIndicator::Awake() {
  // Hidden until an unlock or a ready reward shows it. The subscriptions below belong to Awake and
  // outlast this.
  gameObject().SetActive(false);
  BusSystem::OnAchivementUnlocked().Add(this, [this] {
    // Read again at each unlock. With the setting on, the indicator follows the rewards that are
    // ready; with it off, any unlock shows it.
    if (Remote<MainMenuV2Config>().indicatorsFix) {
      Recompute();
    } else {
      gameObject().SetActive(true);
    }
  });
  if (!Remote<MainMenuV2Config>().indicatorsFix) {
    // In this mode, opening the missions window is what hides the indicator, whether or not
    // rewards were claimed.
    if (MissionWindow) MissionWindow->Opened().Add(this, [this] { gameObject().SetActive(false); });
    return;
  }
  // Rewards that were ready before this object awoke raise no new event, so they are looked up
  // once here.
  Recompute();
  BusSystem::OnAchievementRewardClaimed().Add(this, &MissionsButtonIndicator::Recompute);
}

void MissionsButtonIndicator::Recompute() {
  // Asks for any ready reward, so claiming one of two leaves the indicator on and claiming the
  // last turns it off.
  gameObject().SetActive(_achievementManager->IsAnyAchievementRewardReady());
}

}  // namespace toepoke

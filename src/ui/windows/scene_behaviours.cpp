/*
 * Small components that tie windows, buttons, animator states and particles to scene events. Some
 * act once at injection, some subscribe and react later, and others wait to be called by name or
 * number.
 */
#include "ui/windows/scene_behaviours.h"

#include "engine/particles/particle_system.h"
#include "engine/platform/console.h"
#include "engine/ui/controls.h"
#include "framework/events/timers.h"
#include "framework/windows/window.h"

namespace toepoke {

void CloseWindowOnGameStart::Init() {
  gameObject().SetActive(true);
  GetComponent<GUI::Window>()->Close();
}

void DisableWindowOnConsole::Init() {
  const Ref<ui::CanvasGroup> canvas = GetComponent<ui::CanvasGroup>();
  Console::onOpening().Add(canvas, [canvas] { canvas->interactable = false; });
  Console::onClosing().Add(canvas, [canvas] { canvas->interactable = true; });
}

void BroadcastMessageOnEnter::OnStateEnter(Animator& animator) {
  if (!methodName.empty()) animator.gameObject().BroadcastMessage(methodName);
}

void BroadcastMessage::Broadcast() {
  if (!methodName.empty()) (from ? *from : gameObject()).BroadcastMessage(methodName);
}

void ButtonDelayedAction::Awake() {
  const Ref<ui::Button> button = GetComponent<ui::Button>();
  button->onClick.Add(this, [this, button] {
    // Blocks a second click, which would start a second timer.
    button->interactable = false;
    // The component or the button may be gone when the timer fires, so both are held as references
    // and tested separately.
    Timer::InvokeDelayed(delay, [self = Ref<ButtonDelayedAction>(this), button] {
      if (self) self->onClick.Invoke();
      if (button) button->interactable = true;
    });
  });
}

Ref<ParticleSystem> EmitParticles::Find(int id) const {
  return id >= 0 && id < std::ssize(particles) ? particles[id] : nullptr;
}

void EmitParticles::Emit(int id) {
  if (const Ref<ParticleSystem> system = Find(id)) system->Play();
}

void EmitParticles::StopEmit(int id) {
  if (const Ref<ParticleSystem> system = Find(id)) system->Stop();
}

void EmitParticles::HardStopEmit(int id) {
  // Stopped before clearing, or a system still emitting would fill up again.
  StopEmit(id);
  if (const Ref<ParticleSystem> system = Find(id)) system->Clear();
}

}  // namespace toepoke

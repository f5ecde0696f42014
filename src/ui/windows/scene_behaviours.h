#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"

namespace toepoke {

class ParticleSystem;

/// Makes a window that was built open, or inactive, start active and closed.
class CloseWindowOnGameStart : public Behaviour {
 public:
  void Init();
  static constexpr auto kInjectionMethod = &CloseWindowOnGameStart::Init;
};

/// Keeps the canvas group of its object from reacting while the developer console is open.
class DisableWindowOnConsole : public Behaviour {
 public:
  void Init();
  static constexpr auto kInjectionMethod = &DisableWindowOnConsole::Init;
};

/// Draws its object over its siblings, whatever the order in which they were added.
class SetAsLastSiblingOnGameStart : public Behaviour {
 public:
  void Init() { transform().SetAsLastSibling(); }
  static constexpr auto kInjectionMethod = &SetAsLastSiblingOnGameStart::Init;
};

/// Sends a message to the animator's object and all beneath it when its state is entered.
class BroadcastMessageOnEnter : public StateMachineBehaviour {
 public:
  std::string methodName;

  void OnStateEnter(Animator& animator) override;
};

/// Sends a message to an object and all beneath it; to its own when `from` is empty.
class BroadcastMessage : public Behaviour {
 public:
  Ref<GameObject> from;
  std::string methodName;

  void Broadcast();
};

/// Raises `onClick` some game time after its button's click. The button is dead meanwhile.
class ButtonDelayedAction : public Behaviour {
 public:
  float delay = 1;
  Event<> onClick;

 private:
  void Awake() override;
};

/// Plays particle systems by number. A number without a system does nothing.
class EmitParticles : public Behaviour {
 public:
  std::vector<Ref<ParticleSystem>> particles;

  void Emit(int id);
  /// Lets the live particles finish.
  void StopEmit(int id);
  void HardStopEmit(int id);

 private:
  Ref<ParticleSystem> Find(int id) const;
};

/// Catches touches on an invisible area.
class BlankControl : public ui::Graphic {
 public:
  BlankControl() { raycastTarget = true; }
  void Paint(ui::Painter&) override {}
};

}  // namespace toepoke

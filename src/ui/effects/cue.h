#pragma once

#include "framework/windows/covering_layer.h"
#include "framework/windows/window.h"

namespace toepoke {

/// A beat in a window's entrance, for a sound or a burst of particles: it comes some real seconds after the
/// window around it opens, provided that its object can be seen by then. While another layer covers it, it
/// waits for that to go.
class Cue : public Behaviour {
 public:
  explicit Cue(float delay) : _delay(delay) {}

  Event<> onCue;

  void Inject() { GetComponentInParent<GUI::Window>()->Opened().Add(this, &Cue::Schedule); }

 private:
  void Schedule() {
    _pending.Cancel();
    _pending = After(this, RealSeconds(_delay), [this] { Beat(); });
  }
  void Beat() {
    if (IsCovered(gameObject())) {
      _pending = After(this, Until([this] { return !IsCovered(gameObject()); }), [this] { Beat(); });
    } else if (ui::IsShown(gameObject())) {
      onCue.Invoke();
    }
  }

  float _delay;
  Task<> _pending;
};

}  // namespace toepoke

/*
 * Republishes the engine's quit and pause callbacks as events that other code can subscribe to.
 * The manager receives the callbacks and owns the events, and the installer binds it in the
 * container under the interface, so subscribers need not know the behaviour behind it.
 */
#pragma once

#include "engine/di/container.h"
#include "engine/scene/behaviour.h"
#include "framework/events/better_event.h"

namespace toepoke {

class IApplicationEventService {
 public:
  virtual ~IApplicationEventService() = default;
  virtual BetterEvent<>& ApplicationQuit() = 0;
  /// True on going to the background, false on coming back.
  virtual BetterEvent<bool>& ApplicationPause() = 0;
};

class ApplicationEventManager : public Behaviour, public IApplicationEventService {
 public:
  BetterEvent<>& ApplicationQuit() override { return _quit; }
  BetterEvent<bool>& ApplicationPause() override { return _pause; }

 private:
  void OnApplicationQuit() override { _quit.Invoke(); }
  void OnApplicationPause(bool paused) override { _pause.Invoke(paused); }

  BetterEvent<> _quit;
  BetterEvent<bool> _pause;
};

struct AppEventsInstaller {
  Ref<ApplicationEventManager> appEventManager;

  void InstallBindings(di::Container& container) const {
    // `appEventManager` must be assigned before this runs, because it is dereferenced here.
    container.BindInstance(*appEventManager).As<IApplicationEventService>();
  }
};

}  // namespace toepoke

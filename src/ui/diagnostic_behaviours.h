#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

/// Shows in the log that its object has started.
class TestScript : public Behaviour {
  void Start() override { Log::Info("I work"); }
};

/// The base of a try-out that decides on waking whether it runs at all.
class TestBehaviour : public Behaviour {
 public:
  bool isEnabled = false;

 protected:
  /// The place to set `isEnabled`.
  virtual void IsEnabled() {}
  virtual void Initialize() {}
  virtual void DeInitialize() {}

 private:
  void Awake() final { IsEnabled(); }
  void Start() final {
    if (isEnabled) Initialize();
  }
  void OnDestroy() final {
    if (isEnabled) DeInitialize();
  }
};

}  // namespace toepoke

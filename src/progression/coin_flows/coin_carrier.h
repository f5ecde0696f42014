#pragma once

#include <utility>

#include "engine/core/saturating.h"
#include "engine/scene/behaviour.h"
#include "progression/resources/resource_service.h"

namespace toepoke {

/// The base of an animation that credits coins when it ends. If it is cut off first, by being hidden or
/// destroyed or by a pause or the quit, the coins are credited then; either way, once.
class CoinCarrier : public Behaviour {
 public:
  void Inject(ResourceService& resourceService) { _resourceService = &resourceService; }

 protected:
  ResourceService& resourceService() const { return *_resourceService; }
  int owed() const { return _owed; }

  /// A carrier that is hidden credits them at once.
  void Carry(int coins) {
    _owed = SaturatedSum(_owed, coins);
    if (!isActiveAndEnabled()) Credit();
  }
  /// For handing the coins on to another carrier.
  int Unload() { return std::exchange(_owed, 0); }
  void Credit() {
    if (_owed != 0) _resourceService->Add(ResourceType::Coin, Unload());
  }

  void OnDisable() override { Credit(); }

 private:
  void OnApplicationPause(bool) final { Credit(); }
  void OnApplicationQuit() final { Credit(); }

  ResourceService* _resourceService = nullptr;
  int _owed = 0;
};

}  // namespace toepoke

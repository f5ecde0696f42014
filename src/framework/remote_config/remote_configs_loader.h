#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "framework/events/better_event.h"

namespace toepoke {

/// Fills every `Remote` object once the publisher's kit has finished initialising. It outlives its scene, and
/// a second loader destroys its object.
class RemoteConfigsLoader : public Behaviour {
 public:
  /// Empty when the loaded scenes have none.
  static Ref<RemoteConfigsLoader> Instance();

  bool IsInitialized() const { return _isInitialized; }
  /// Calls back at once if the objects are already filled.
  void SubscribeOnInitFinishedEvent(Owner owner, std::function<void()> onInitFinished);

 private:
  void Awake() override;
  void OnMarletPennonInitFinished();

  bool _isInitialized = false;
  BetterEvent<> _onInitFinishedEvent;
};

}  // namespace toepoke

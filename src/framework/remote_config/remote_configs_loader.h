#pragma once

#include <functional>

#include "framework/common/singletons.h"
#include "framework/events/better_event.h"

namespace toepoke {

/// Fills every `Remote` object once the publisher's kit has finished initialising.
class RemoteConfigsLoader : public PersistentManager<RemoteConfigsLoader> {
 public:
  bool IsInitialized() const { return _isInitialized; }
  /// Calls back at once if the objects are already filled.
  void SubscribeOnInitFinishedEvent(Owner owner, std::function<void()> onInitFinished);

 private:
  void Initialize() override;
  void OnMarletPennonInitFinished();

  bool _isInitialized = false;
  BetterEvent<> _onInitFinishedEvent;
};

}  // namespace toepoke

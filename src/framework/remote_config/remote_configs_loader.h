#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/common/singletons.h"
#include "framework/events/better_event.h"

namespace toepoke {

struct Field;

/// A remote-configuration class in play, for the tools that edit its one object.
struct RemoteConfigClass {
  std::string name;
  /// The one object, which lives for the run.
  void* object = nullptr;
  std::function<std::vector<Field>()> fields;
};
/// In the order in which they are filled; empty until they are.
const std::vector<RemoteConfigClass>& RemoteConfigClasses();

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

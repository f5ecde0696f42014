#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/behaviour.h"
#include "services/kit/marlet_tune.h"

namespace toepoke {

struct MarletPennonInitCallbackResult {
  bool AdsConsentGranted = false;
  bool AnalyticsConsentGranted = false;
  bool IsEmbargoCountry = false;
  bool IsAnalyticsEnforcementEnabled = false;
  std::string CountryCode;
};

/// The one way into the publisher's kit.
class MarletPennon {
 public:
  using InitCallback = std::function<void(const MarletPennonInitCallbackResult&)>;

  /// Calls back once: at once if the kit has finished initialising, or else when it has.
  static void SubscribeOnInitFinishedEvent(Owner owner, InitCallback onInitFinished);

  /// The class's defaults, overwritten by whatever its remote item names.
  template <Record Config>
  static Config GetItemOrDefault() {
    return Module<MarletTune>().GetItemOrDefault<Config>();
  }
};

/// Starts the kit when it wakes.
class MarletPennonBehaviour : public Behaviour {
 private:
  void Awake() override;
};

}  // namespace toepoke

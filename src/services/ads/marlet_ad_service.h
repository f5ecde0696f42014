#pragma once

#include <functional>
#include <string>

#include "engine/core/fields.h"
#include "framework/boot/injectable_feature.h"
#include "model/contexts.h"

namespace toepoke {

class IAnalyticsManager;
class ResourceService;

/// The pacing of interstitials. Unless all three are above 0, the kit keeps its own.
struct AdFrequencyConfig {
  int delayInSecondsBeforeFirstInterstitialAd = 0;
  int delayInSecondsBetweenInterstitialAds = 0;
  int maxGamesBetweenInterstitialAds = 0;
  FIELDS(delayInSecondsBeforeFirstInterstitialAd, delayInSecondsBetweenInterstitialAds,
         maxGamesBetweenInterstitialAds);
};

/// The door through which the game asks for ads. It also keeps the banner in step with the game's state.
class MarletAdService : public Object, public IAnyGameStateListener {
 public:
  void Inject(AdFrequencyConfig& adFrequencyConfig, IAnalyticsManager& analyticsManager,
              ResourceService& resourceService, Contexts& contexts);

  /// The kit decides whether one is due. While it shows, the game stands still.
  void ShowInterstitial(const std::string& context, bool ignoreConditions = false);

  bool IsRewardedAvailable() const;
  /// Calls back once, with whether the reward is due, unless `owner` is gone by then. A skip ticket, when
  /// they are switched on and one is held, pays at once and without a video.
  void ShowRewardedOrUseSkipit(Owner owner, const std::string& placement, std::function<void(bool)> callback);
  void WatchRewaredAnalytics(bool completed, const std::string& placement);

  void ShowBanner();
  void HideBanner();

  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

 private:
  IAnalyticsManager* _analyticsManager = nullptr;
  ResourceService* _resourceService = nullptr;
};

struct AdsSettingsInstaller {
  void InstallBindings(di::Container& container) const;
};

class AdsSystem : public InjectableFeature {
 public:
  explicit AdsSystem(Contexts& contexts);
};

}  // namespace toepoke

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/behaviour.h"
#include "services/kit/analytics/game_parameters.h"
#include "services/kit/marlet_tune.h"

namespace toepoke {

struct PrivacyConsent;

struct MarletPennonInitCallbackResult {
  bool AdsConsentGranted = false;
  bool AnalyticsConsentGranted = false;
  bool IsEmbargoCountry = false;
  bool IsAnalyticsEnforcementEnabled = false;
  std::string CountryCode;
};

/// The one way into the publisher's kit. A callback that comes with an owner is dropped with it.
class MarletPennon {
 public:
  using AnalyticsProvider = toepoke::AnalyticsProvider;
  using InitCallback = std::function<void(const MarletPennonInitCallbackResult&)>;
  using AdCallback = std::function<void(bool)>;

  /// Calls back once: at once if the kit has finished initialising, or else when it has.
  static void SubscribeOnInitFinishedEvent(Owner owner, InitCallback onInitFinished);
  static void UnSubscribeOnInitFinishedEvent(Owner owner);

  /// The class's defaults, overwritten by whatever its remote item names.
  template <Record Config>
  static Config GetItemOrDefault() {
    return Module<MarletTune>().GetItemOrDefault<Config>();
  }

  static void OnGameStarted(const GameStartedParameters& parameters = {});
  static void OnGameFinished(const GameFinishedParameters& parameters);
  static void OnGameFinished(bool levelComplete, float score, const Json& eventProperties = {},
                             const Json& eventContextProperties = {});
  static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                             const Json& eventProperties = {}, const Json& eventContextProperties = {});
  static void OnGamePauseButtonClicked(bool pauseStatus);
  static void OnItemTransaction(const ItemTransactionParameters& parameters);
  static void TrackCustomEvent(const std::string& eventName, const Json& eventProperties = {},
                               const std::string& type = "",
                               const std::vector<AnalyticsProvider>& analyticsProviders = {},
                               const Json& eventContextProperties = {});
  static void LogException(const std::exception& exception);

  static bool AnalyticsConsentGiven();
  static void ShowGDPRSettings(Owner owner = {}, std::function<void()> onSettingsClosed = {});

  /// The callback is given the banner's height.
  static void ShowBanner(Owner owner = {}, std::function<void(float)> onBannerDisplayed = {});
  static void HideBanner();
  /// Whether there may be one, not whether one is on the screen.
  static bool IsBannerAvailable();

  /// -1 stands for the kit's default, or for no such condition.
  static void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                  int delayInSecondsBetweenInterstitialAds,
                                                  int maxGamesBetweenInterstitialAds,
                                                  int delayInSecondsBetweenRewardedVideoAndInterstitial = -1,
                                                  int delayInSecondsBeforeSessionFirstInterstitial = -1,
                                                  float delayInSecondsBetweenAppOpenAdAndInterstitial = -1,
                                                  int cumulativeDelayInSecondsBeforeFirstInterstitialAd = -1);
  /// Calls back once, with whether one was shown.
  static void ShowInterstitial(Owner owner = {}, AdCallback onComplete = {}, bool ignoreConditions = false,
                               const std::string& interstitialType = "");

  /// Calls back once, with whether the reward was earned.
  static void ShowRewardedVideo(Owner owner, AdCallback onComplete, const std::string& rewardedType = "");
  static bool IsRewardedVideoAvailable(bool showLogs = false);
  /// Calls back at once, and again whenever the availability changes.
  static void SubscribeOnRewardedVideoLoaded(Owner owner, AdCallback onRewardedVideoLoadComplete,
                                             bool showLogs = false);
  static void UnSubscribeOnRewardedVideoLoaded(Owner owner);
  static void OnRewardedVideoButtonShown(const std::string& rewardedType);
};

/// Starts the kit and outlives every scene. It belongs on a root object, above the kit's screens.
class MarletPennonBehaviour : public Behaviour {
 public:
  static bool initFinished();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void StartModules();
  void OnConsentGiven(const PrivacyConsent& consent);
  void OnConsentUpdated(const PrivacyConsent& consent);
};

}  // namespace toepoke

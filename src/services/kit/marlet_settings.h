#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace toepoke {

/// The mediation's identifier for each ad format; a format without one is not loaded.
struct AdUnits {
  std::string banner;
  std::string interstitial;
  std::string rewardedVideo;
  std::string rewardedInterstitial;
  std::string appOpen;
  std::string mrec;
  std::string native;
  FIELDS(banner, interstitial, rewardedVideo, rewardedInterstitial, appOpen, mrec, native);
};

/// The ad accounts.
struct AdsKeys {
  toepoke::AdUnits primaryAdUnits;
  toepoke::AdUnits secondaryAdUnits;
  int sessionCountThreshold = 0;
  std::string mediationKey;
  std::string secondMediationAppKey;
  bool enableFakeAds = true;
  bool enableFakeInterstitialAds = true;
  bool enableFakeRewardedVideoAds = true;
  bool enableFakeAppOpenAds = false;
  bool enableAppOpenAdSoftLaunch = false;
  FIELDS(primaryAdUnits, secondaryAdUnits, sessionCountThreshold,
         "When above 0, later sessions than this use the secondary ad units", mediationKey,
         secondMediationAppKey, enableFakeAds, enableFakeInterstitialAds, enableFakeRewardedVideoAds,
         enableFakeAppOpenAds, enableAppOpenAdSoftLaunch);

  /// The set chosen for this session.
  toepoke::AdUnits AdUnits = {};
};

/// A kit that the privacy screen lists.
struct PrivacyEntry {
  std::string name;
  std::string privacyPolicyUrl;
  FIELDS(name, privacyPolicyUrl);
};

/// `assets/config/MarletSettings.json`. While it names no server, the kit opens no connection.
struct MarletSettings {
  bool UseRemoteConfig = true;
  std::string RemoteConfigUrl;

  std::string PrivacyServerUrl;
  float PrivacyServerTimeoutInSeconds = 3;
  std::string PrivacyContactEmail;
  std::string ConsentPlatform;
  std::vector<PrivacyEntry> AnalyticsKits;
  std::vector<PrivacyEntry> AdNetworkKits;
  PrivacyEntry AttributionAnalyticsPrivacy;

  AdsKeys Ads;
  std::string HeaderBiddingKey;
  bool EnableReplaceRewardedOnCpm = false;
  bool EnableReplaceRewardedIfNotLoaded = false;
  bool EnableBackupAds = false;

  bool UseConversionEvents = false;
  int ConversionDaysUntilExpiration = 0;
  std::vector<std::string> ConversionEvents;

  std::string DebuggerTestApplicationId;

  FIELDS(UseRemoteConfig, RemoteConfigUrl,
         "Empty: remote items come from remote_config.json in the data folder", PrivacyServerUrl,
         "Empty: no privacy law is taken to apply", PrivacyServerTimeoutInSeconds, PrivacyContactEmail,
         "Where players ask for a copy of their data", ConsentPlatform,
         "The name of the consent-management platform, if one is used", AnalyticsKits, AdNetworkKits,
         AttributionAnalyticsPrivacy, Ads, HeaderBiddingKey, EnableReplaceRewardedOnCpm,
         "A rewarded interstitial that pays more stands in for a rewarded video",
         EnableReplaceRewardedIfNotLoaded, EnableBackupAds, "Cross-promotion fills in when no ad is loaded",
         UseConversionEvents, ConversionDaysUntilExpiration, ConversionEvents,
         "Each is name/trigger/token, such as FS/5/abc123", DebuggerTestApplicationId,
         "The publisher's test application, which opens the debugger for anyone");

  /// Throws when the asset is missing or faulty.
  static std::shared_ptr<const MarletSettings> Get(bool forceReload = false);
};

}  // namespace toepoke

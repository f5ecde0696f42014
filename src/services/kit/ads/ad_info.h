#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace toepoke {

enum class AdFormat { Banner, Interstitial, RewardedVideo, RewardedInterstitial, AppOpen, Mrec, Native };
inline constexpr size_t kAdFormatCount = 7;

/// What the mediation knows of one ad.
struct MarletAdInfo {
  static constexpr char kCurrency[] = "USD";

  std::string Id;
  std::string AdUnit;
  std::string AdNetworkName;
  std::string AdNetworkPlacementId;
  std::optional<double> Revenue;
  std::string Country;
  std::string WaterfallTestName;
  std::string WaterfallName;
  std::string Creative;
  std::string Precision;
  std::string Ab;
  std::string SegmentName;
  std::string InstanceId;
  std::string InstanceName;
  std::optional<double> LifetimeRevenue;
  std::optional<int> ConversionValue;
  std::string EncryptedCPM;
  std::string JsonRepresentation;
};

struct MarletErrorAdInfo {
  int ErrorCode = 0;
  std::string ErrorMessage;
  int AdNetworkErrorCode = 0;
  std::string AdNetworkErrorMessage;
};

/// What analytics is told about an ad.
struct AdEventAnalyticsInfo {
  MarletAdInfo adInfo;
  std::string appVersion;
  int loadingTimeMilliseconds = 0;
  std::string placement;
  /// Ads of its format that were asked to show.
  int adCount = 0;
  /// Whatever else this kind of event tells.
  Json properties;
};

struct AdClosedEventAnalyticsInfo : AdEventAnalyticsInfo {
  /// Whether it was watched to its end, and how many of its format have been.
  bool completed = false;
  int watchedCount = 0;
};

}  // namespace toepoke

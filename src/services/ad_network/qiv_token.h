#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/platform/date_time.h"

namespace toepoke {

struct AdEventAnalyticsInfo;
struct AdClosedEventAnalyticsInfo;
struct MarletAdInfo;

/// One ad of the network's history. Optional members are left out of its record when unset.
struct QivAdData {
  std::string Id;
  std::string Placement;
  std::string AdNetwork;
  std::optional<double> Cpm;
  std::string CreativeId;
  std::string ReviewCreativeId;
  bool IsShown = false;
  std::optional<bool> IsClicked;
  std::optional<int> Duration;
  std::optional<bool> IsSkipped;
  std::string Date;

  /// Keeps what is set here, and takes the rest, the date and whether it was shown from `newer`.
  void UpdateFrom(const QivAdData& newer);
  Json ToRecord() const;
  Json ToJson() const;
  static QivAdData FromJson(const Json& json);
};

struct QivAdsAmount {
  double FsAmount = 0;
  double RvAmount = 0;
  Json ToDictionary() const { return Json::Object().Set("fs", FsAmount).Set("rv", RvAmount); }
};
struct QivAdsCount {
  int FsCount = 0;
  int RvCount = 0;
};
struct QivAdsClick {
  bool IsRvClicked = false;
  bool IsFsClicked = false;
  Json ToDictionary() const {
    return Json::Object().Set("fs", IsFsClicked ? 1 : 0).Set("rv", IsRvClicked ? 1 : 0);
  }
};
struct QivAdsIndex {
  int FsIndex = 1;
  int RvIndex = 1;
};
struct QivImpressionIds {
  std::string FsId, RvId, CurrentAdId;
};

/// The ads of this run, of the last and of the first since install, with their clicks and revenue. "fs" is
/// an interstitial and "rv" a rewarded video; other placements change nothing.
class QivTokenAdsInfo {
 public:
  static constexpr size_t kMostAds = 20;

  QivTokenAdsInfo();

  void UpdateLoadRequestInfo(const std::string& placement, const AdEventAnalyticsInfo* info);
  void UpdateAdLoadedInfo(const std::string& placement, const AdEventAnalyticsInfo* info);
  void UpdateAdShownInfo(const std::string& placement, const AdEventAnalyticsInfo* info);
  void UpdateAdClickInfo(const std::string& placement, const AdEventAnalyticsInfo* info);
  void UpdateAdReviewInfo(const std::string& placement, const AdEventAnalyticsInfo* info);
  void UpdateAdImpressionInfo(bool isInterstitial, bool isRewardedVideo, const MarletAdInfo& info);
  void UpdateAdCloseInfo(const std::string& placement, const AdClosedEventAnalyticsInfo* info);

  int LoadRequestCount = 0;
  QivAdsIndex AdLoadedIndex;
  QivImpressionIds AdImpressionIds;

  int InterstitialCountSinceInstall() const;
  int RewardedVideoCountSinceInstall() const;
  int InterstitialClickCountSinceInstall() const { return _adClickCount.FsCount; }
  int RewardedVideoClickCountSinceInstall() const { return _adClickCount.RvCount; }
  int AdsConsent() const;
  std::string AdsAuthorizationStatus() const;
  int HaSkippedRv() const { return _isRvSkipped ? 1 : 0; }
  Json AdsClick() const { return _adClick.ToDictionary(); }
  Json AdsSessionRevenue() const { return _sessionRevenue.ToDictionary(); }
  Json AdsRevenueSinceInstall() const { return _totalRevenue.ToDictionary(); }
  Json FirstSessionsAds() const;
  Json ActiveSessionAds() const;
  Json PreviousSessionAds() const { return _prevSessionAdsList; }

 private:
  void MergeIntoActive(const QivAdData& ad);
  void MergeIntoFirst(const QivAdData& ad);

  std::vector<QivAdData> _firstSessionAdsList;
  std::deque<QivAdData> _activeSessionAdsQueue;
  Json _prevSessionAdsList = Json::Array();
  std::string _fsReviewCreativeId, _rvReviewCreativeId;
  bool _isRvSkipped = false;
  QivAdsClick _adClick;
  QivAdsCount _adClickCount;
  QivAdsAmount _sessionRevenue;
  QivAdsAmount _totalRevenue;
  QivAdsAmount _lastCpm;
  std::mutex _syncRoot;
};

struct QivPerfMetrics {
  int BadFrames = 0;
  int TerribleFrames = 0;
  Json ToDictionary() const {
    return Json::Object().Set("bad_frames", BadFrames).Set("terrible_frames", TerribleFrames);
  }
};

/// Where the install came from, as the attribution partner says.
struct QivAttributionData {
  std::string Network;
  std::string Campaign;
  std::string CostType;
  std::optional<double> CostAmount;
  std::string CostCurrency;
  FIELDS(Network, Campaign, CostType, CostAmount, CostCurrency);

  /// Only what is set.
  Json ToDictionary() const;
};

struct QivGameCount {
  int TotalSinceInstall = 0;
  int SessionCount = 0;
};

/// What the network is told of the game and this run.
class QivTokenAppInfo {
 public:
  QivTokenAppInfo();

  void UpdateInfo(bool won, int gameDurationMilliseconds);
  void UpdatePerformance(const Json& metrics);
  void UpdateAttributionInfo(const Json& data);
  std::string AttributionUserId();

  std::string EngineVersion;
  std::string KitVersion;
  std::optional<std::string> FirstAppLaunchDate;
  std::string QelUserId;
  /// The store's id of an iOS build; none elsewhere.
  std::optional<std::string> AppStoreId;
  std::string SessionStartDate;
  std::optional<std::string> PreviousSessionStartDate;
  int AppOpenCountSinceInstall = 0;
  int PlayTime = 0;
  int GameWonCount = 0;
  DateTime _startTime;
  QivGameCount GameCount() const;
  QivPerfMetrics _perfMetrics;
  QivAttributionData _attributionData;
  std::string _attributionUserId;
  int _initialGameCount = 0;
};

/// Keeps the network's extra parameters up to date from the kit's ad and game events.
class QivTokenGenerator : public Object {
 public:
  void Start();
  void RegisterEvents();
  void SendSdkExtrasParameters();
  /// The parameters as they would be sent now.
  Json BuildParameters();

  QivTokenAppInfo* appInfo() const { return _appInfo.get(); }
  QivTokenAdsInfo* adsInfo() const { return _adsInfo.get(); }

 private:
  std::unique_ptr<QivTokenAppInfo> _appInfo;
  std::unique_ptr<QivTokenAdsInfo> _adsInfo;
};

}  // namespace toepoke

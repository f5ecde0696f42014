/*
 * Collects what the ad network is told about ads, revenue, attribution and the current run, and
 * keeps part of it in Prefs between launches. Ad events reach QivTokenAdsInfo one step at a time:
 * a load creates a record, while show, click, review and impression only set per-placement state
 * that the close event gathers into a second record. Both records carry the ad's Id, so the close
 * completes the record that the load began. The active list is saved under the key that the next
 * launch reads as the previous session. QivTokenAppInfo takes its baselines when it is
 * constructed, so it has to exist before the games it is to count.
 */
#include "services/ad_network/qiv_token.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/privacy/privacy_core.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kHelperLog{MarletLog::Module::ADS, "QivTokenHelper"};

constexpr char kFirstAdsKey[] = "first_ad_sessions_key";
constexpr char kPrevAdsKey[] = "prev_ad_session_key";
constexpr char kRevenueKey[] = "total_ads_revenue_key";
constexpr char kFsClicksKey[] = "fs_click_count_key";
constexpr char kRvClicksKey[] = "rv_click_count_key";
constexpr char kSessionStartKey[] = "session_start_date_key";
constexpr char kAttributionKey[] = "attribution_data_key";

// Gate for the placement-based update methods. Once it has passed, code that tests only for "fs"
// may treat the other case as "rv".
bool IsKnown(const std::string& placement) { return placement == "fs" || placement == "rv"; }

/// As "yyyy-MM-ddTHH:mm:ss.fffZ".
std::string Now() { return DateTime::UtcNow().ToIso(); }

/// Reads a stored list of records; what cannot be read is logged and counts as none.
Json ReadList(const char* key) {
  const std::string text = Prefs::GetString(key, "");
  if (text.empty()) return Json::Array();
  try {
    Json list = Json::Parse(text, key);
    if (!list.IsArray()) list.Fail("expected a list");
    return list;
  } catch (const std::exception& error) {
    kHelperLog.Warning("QivTokenHelper GetAdsSession error: {}", error.what());
    return Json::Array();
  }
}

// Writes the full ToJson form rather than the outgoing record, because the Id is needed to match
// ads again after a restart. A failure is logged and swallowed, so the list in memory stays usable
// and the next merge that saves tries again.
template <class Container>
void SaveList(const char* key, const Container& ads) {
  try {
    Json list = Json::Array();
    for (const QivAdData& ad : ads) list.Add(ad.ToJson());
    Prefs::SetString(key, list.Dump());
  } catch (const std::exception& error) {
    kHelperLog.Warning("QivTokenHelper SaveAdsSession error: {}", error.what());
  }
}

// The pointer leads into the container itself, so use it before anything is added or removed. Null
// means that the ad is not known yet.
template <class Container>
QivAdData* FindById(Container& ads, const std::string& id) {
  const auto found = std::ranges::find(ads, id, &QivAdData::Id);
  return found == ads.end() ? nullptr : &*found;
}

// An empty string counts as not set, so a value once known is not overwritten.
void TakeText(std::string& mine, const std::string& theirs) {
  if (mine.empty()) mine = theirs;
}
template <class T>
void TakeOptional(std::optional<T>& mine, const std::optional<T>& theirs) {
  if (!mine) mine = theirs;
}

template <class T>
void SetIf(Json& record, std::string_view key, const std::optional<T>& value) {
  if (value) record.Set(key, *value);
}
void SetIf(Json& record, std::string_view key, const std::string& value) {
  if (!value.empty()) record.Set(key, value);
}

// Unset and false both give 0. Callers that must tell them apart check the optional first, as
// ToRecord does.
int Flag(const std::optional<bool>& value) { return value && *value ? 1 : 0; }

}  // namespace

// The first value known wins, except for the date and the shown flag. A load that gave a Cpm of
// 0.03 followed by a close with 0.02 leaves 0.03, while IsShown goes from false to true and Date
// moves to the close.
void QivAdData::UpdateFrom(const QivAdData& newer) {
  TakeText(AdNetwork, newer.AdNetwork);
  TakeText(CreativeId, newer.CreativeId);
  TakeText(ReviewCreativeId, newer.ReviewCreativeId);
  TakeOptional(Cpm, newer.Cpm);
  TakeOptional(IsClicked, newer.IsClicked);
  TakeOptional(Duration, newer.Duration);
  TakeOptional(IsSkipped, newer.IsSkipped);
  Date = newer.Date;
  IsShown = newer.IsShown;
}

// The form sent to the network: snake_case keys, flags as 0 or 1, and no Id. An unset click or
// skip is left out, so a missing key means not known and 0 means no.
Json QivAdData::ToRecord() const {
  Json record = Json::Object().Set("placement", Placement);
  SetIf(record, "crea_id", CreativeId);
  SetIf(record, "review_crea_id", ReviewCreativeId);
  SetIf(record, "ad_network", AdNetwork);
  SetIf(record, "cpm", Cpm);
  SetIf(record, "date", Date);
  SetIf(record, "duration", Duration);
  record.Set("is_shown", IsShown ? 1 : 0);
  if (IsClicked) record.Set("is_clicked", Flag(IsClicked));
  if (IsSkipped) record.Set("is_skipped", Flag(IsSkipped));
  return record;
}

// The storage form, read back by FromJson. The key names must stay the same on both sides, or
// lists saved by earlier launches lose those values.
Json QivAdData::ToJson() const {
  Json json = Json::Object().Set("Id", Id).Set("Placement", Placement).Set("AdNetwork", AdNetwork);
  SetIf(json, "Cpm", Cpm);
  json.Set("CreativeId", CreativeId).Set("ReviewCreativeId", ReviewCreativeId).Set("IsShown", IsShown);
  SetIf(json, "IsClicked", IsClicked);
  SetIf(json, "Duration", Duration);
  SetIf(json, "IsSkipped", IsSkipped);
  return json.Set("Date", Date);
}

QivAdData QivAdData::FromJson(const Json& json) {
  QivAdData ad;
  json.Read("Id", ad.Id);
  json.Read("Placement", ad.Placement);
  json.Read("AdNetwork", ad.AdNetwork);
  // A missing key and an explicit null both leave the optional unset, which lets a later
  // UpdateFrom still fill it.
  if (json.Has("Cpm") && !json["Cpm"].IsNull()) ad.Cpm = json.Get<double>("Cpm");
  json.Read("CreativeId", ad.CreativeId);
  json.Read("ReviewCreativeId", ad.ReviewCreativeId);
  json.Read("IsShown", ad.IsShown);
  if (json.Has("IsClicked") && !json["IsClicked"].IsNull()) ad.IsClicked = json.Get<bool>("IsClicked");
  if (json.Has("Duration") && !json["Duration"].IsNull()) ad.Duration = json.Get<int>("Duration");
  if (json.Has("IsSkipped") && !json["IsSkipped"].IsNull()) ad.IsSkipped = json.Get<bool>("IsSkipped");
  json.Read("Date", ad.Date);
  return ad;
}

QivTokenAdsInfo::QivTokenAdsInfo() {
  const std::lock_guard lock(_syncRoot);
  // This list goes on from earlier launches and can still grow until it holds kMostAds. The try
  // inside the loop means that one bad item costs only itself and not the rest of the list.
  for (const Json& item : ReadList(kFirstAdsKey).Items()) {
    try {
      _firstSessionAdsList.push_back(QivAdData::FromJson(item));
    } catch (const std::exception& error) {
      kHelperLog.Warning("QivTokenHelper GetAdsSession error: {}", error.what());
    }
  }
  // Must be read before the first merge of this run, since MergeIntoActive overwrites the same
  // key. The ads are turned into records at once because they are only reported from here on,
  // never merged.
  for (const Json& item : ReadList(kPrevAdsKey).Items()) {
    try {
      _prevSessionAdsList.Add(QivAdData::FromJson(item).ToRecord());
    } catch (const std::exception& error) {
      kHelperLog.Warning("QivTokenHelper GetAdsSession error: {}", error.what());
    }
  }
  // Only the lifetime totals are restored; the session revenue starts from 0 in each run.
  if (const std::string text = Prefs::GetString(kRevenueKey, ""); !text.empty()) {
    try {
      const Json amounts = Json::Parse(text, kRevenueKey);
      _totalRevenue = {amounts.Get("FsAmount", 0.0), amounts.Get("RvAmount", 0.0)};
    } catch (const std::exception& error) {
      kHelperLog.Warning("QivTokenHelper GetAdsRevenue error: {}", error.what());
      _totalRevenue = {};
    }
  }
  try {
    // Both counts are read before the assignment, so an exception from either leaves both at 0.
    _adClickCount = {Prefs::GetInt(kFsClicksKey, 0), Prefs::GetInt(kRvClicksKey, 0)};
  } catch (const std::exception& error) {
    kHelperLog.Warning("QivTokenHelper GetAdsCount error: {}", error.what());
  }
}

// Remembers the latest requested Id for each placement and overall. After "fs" asks with Id a and
// "rv" with Id b, FsId is a, while RvId and CurrentAdId are b.
void QivTokenAdsInfo::UpdateLoadRequestInfo(const std::string& placement, const AdEventAnalyticsInfo* info) {
  if (!IsKnown(placement) || !info) return;
  ++LoadRequestCount;
  AdImpressionIds.CurrentAdId = info->adInfo.Id;
  (placement == "fs" ? AdImpressionIds.FsId : AdImpressionIds.RvId) = info->adInfo.Id;
}

void QivTokenAdsInfo::UpdateAdLoadedInfo(const std::string& placement, const AdEventAnalyticsInfo* info) {
  if (!IsKnown(placement) || !info) return;
  // IsClicked, Duration and IsSkipped stay unset on purpose: UpdateFrom fills only unset values,
  // so a false given here would block the real answer from the close event.
  QivAdData ad{.Id = info->adInfo.Id,
               .Placement = placement,
               .AdNetwork = info->adInfo.AdNetworkName,
               .Cpm = info->adInfo.Revenue,
               .CreativeId = info->adInfo.Creative,
               .IsShown = false,
               .Date = Now()};
  // The index begins at 1, so it reads 1 before any load and 2 after the first one.
  ++(placement == "fs" ? AdLoadedIndex.FsIndex : AdLoadedIndex.RvIndex);
  const std::lock_guard lock(_syncRoot);
  MergeIntoActive(ad);
  MergeIntoFirst(ad);
}

// Clears what the previous ad of this placement left behind, so it has to run before the click and
// review events of the new ad. The old click flag stays readable until then.
void QivTokenAdsInfo::UpdateAdShownInfo(const std::string& placement, const AdEventAnalyticsInfo* info) {
  if (!IsKnown(placement) || !info) return;
  if (placement == "fs") {
    _adClick.IsFsClicked = false;
    _fsReviewCreativeId.clear();
  } else {
    _adClick.IsRvClicked = false;
    _isRvSkipped = false;
    _rvReviewCreativeId.clear();
  }
}

void QivTokenAdsInfo::UpdateAdClickInfo(const std::string& placement, const AdEventAnalyticsInfo* info) {
  if (!IsKnown(placement) || !info) return;
  if (placement == "fs") {
    _adClick.IsFsClicked = true;
    // Raised in memory only; UpdateAdCloseInfo writes the count to Prefs.
    ++_adClickCount.FsCount;
  } else {
    _adClick.IsRvClicked = true;
    ++_adClickCount.RvCount;
  }
}

void QivTokenAdsInfo::UpdateAdReviewInfo(const std::string& placement, const AdEventAnalyticsInfo* info) {
  if (!IsKnown(placement) || !info) return;
  // Held until the close event copies it into the ad's record. Without the property it becomes
  // empty, which UpdateFrom treats as not set.
  const std::string creative = info->properties.Get("review_creative_id", "");
  (placement == "fs" ? _fsReviewCreativeId : _rvReviewCreativeId) = creative;
}

// Keeps the revenue of the latest impression for each format. The close event books this amount,
// so the impression has to arrive before the close to be counted for that ad.
void QivTokenAdsInfo::UpdateAdImpressionInfo(bool isInterstitial, bool isRewardedVideo,
                                             const MarletAdInfo& info) {
  if (!info.Revenue) return;
  if (isInterstitial) _lastCpm.FsAmount = *info.Revenue;
  if (isRewardedVideo) _lastCpm.RvAmount = *info.Revenue;
}

// Gathers the state left by the earlier events into one finished record, books the revenue, merges
// the record into both lists and saves the totals. With a total of 1.50, a session sum of 0 and a
// last impression of 0.02, the total becomes 1.52 and the session 0.02.
void QivTokenAdsInfo::UpdateAdCloseInfo(const std::string& placement,
                                        const AdClosedEventAnalyticsInfo* info) {
  if (!IsKnown(placement) || !info) return;
  _isRvSkipped = !info->completed || placement != "rv";
  const bool isFs = placement == "fs";
  const double amount = isFs ? _lastCpm.FsAmount : _lastCpm.RvAmount;
  // Uses the Id of the load record so that the merges complete that record instead of adding
  // another. The division drops the remainder: a duration of 15900 is stored as 15.
  QivAdData ad{.Id = info->adInfo.Id,
               .Placement = placement,
               .AdNetwork = info->adInfo.AdNetworkName,
               .Cpm = amount,
               .CreativeId = info->adInfo.Creative,
               .ReviewCreativeId = isFs ? _fsReviewCreativeId : _rvReviewCreativeId,
               .IsShown = true,
               .IsClicked = isFs ? _adClick.IsFsClicked : _adClick.IsRvClicked,
               .Duration = info->properties.Get("duration", 0) / 1000,
               .IsSkipped = isFs ? false : _isRvSkipped,
               .Date = Now()};
  (isFs ? _totalRevenue.FsAmount : _totalRevenue.RvAmount) += amount;
  (isFs ? _sessionRevenue.FsAmount : _sessionRevenue.RvAmount) += amount;
  const std::lock_guard lock(_syncRoot);
  MergeIntoActive(ad);
  MergeIntoFirst(ad);
  try {
    // Saved at each close, so the next launch goes on from this total. It has its own try so that
    // a failure here does not keep the click count from being saved.
    Prefs::SetString(kRevenueKey, Json::Object()
                                      .Set("FsAmount", _totalRevenue.FsAmount)
                                      .Set("RvAmount", _totalRevenue.RvAmount)
                                      .Dump());
  } catch (const std::exception& error) {
    kHelperLog.Warning("QivTokenHelper SaveAdsRevenue error: {}", error.what());
  }
  try {
    Prefs::SetInt(isFs ? kFsClicksKey : kRvClicksKey, isFs ? _adClickCount.FsCount : _adClickCount.RvCount);
  } catch (const std::exception& error) {
    kHelperLog.Warning("QivTokenHelper SaveAdsCount error: {}", error.what());
  }
}

// Updates the ad in place if its Id is known, otherwise appends it and drops the oldest once the
// queue is full. With ads 1 to 20 held, ad 21 pushes out ad 1.
void QivTokenAdsInfo::MergeIntoActive(const QivAdData& ad) {
  if (QivAdData* known = FindById(_activeSessionAdsQueue, ad.Id)) {
    known->UpdateFrom(ad);
  } else {
    if (_activeSessionAdsQueue.size() >= kMostAds) _activeSessionAdsQueue.pop_front();
    _activeSessionAdsQueue.push_back(ad);
  }
  // Stored under the previous-session key after each change, so the next launch finds this run's
  // ads however the run ends.
  SaveList(kPrevAdsKey, _activeSessionAdsQueue);
}

// Unlike the active queue, a full list refuses new ads and keeps its oldest ones. Ads already in
// it are still updated, so an ad loaded as the twentieth can get its close data.
void QivTokenAdsInfo::MergeIntoFirst(const QivAdData& ad) {
  if (QivAdData* known = FindById(_firstSessionAdsList, ad.Id)) {
    known->UpdateFrom(ad);
  } else if (_firstSessionAdsList.size() >= kMostAds) {
    return;
  } else {
    _firstSessionAdsList.push_back(ad);
  }
  SaveList(kFirstAdsKey, _firstSessionAdsList);
}

int QivTokenAdsInfo::InterstitialCountSinceInstall() const {
  return AnalyticsStorageHelper::Instance().GetShowCount(AdFormat::Interstitial);
}

int QivTokenAdsInfo::RewardedVideoCountSinceInstall() const {
  return AnalyticsStorageHelper::Instance().GetShowCount(AdFormat::RewardedVideo);
}

int QivTokenAdsInfo::AdsConsent() const { return MarletPennonCore::GetPrivacy().HasAdsConsent() ? 1 : 0; }

std::string QivTokenAdsInfo::AdsAuthorizationStatus() const {
  return std::string(EnumName(MarletPennonCore::GetPrivacy().GetAuthorizationStatus()));
}

Json QivTokenAdsInfo::FirstSessionsAds() const {
  Json list = Json::Array();
  for (const QivAdData& ad : _firstSessionAdsList) list.Add(ad.ToRecord());
  return list;
}

Json QivTokenAdsInfo::ActiveSessionAds() const {
  Json list = Json::Array();
  for (const QivAdData& ad : _activeSessionAdsQueue) list.Add(ad.ToRecord());
  return list;
}

Json QivAttributionData::ToDictionary() const {
  Json dictionary = Json::Object();
  SetIf(dictionary, "network", Network);
  SetIf(dictionary, "campaign", Campaign);
  SetIf(dictionary, "cost_type", CostType);
  SetIf(dictionary, "cost_amount", CostAmount);
  SetIf(dictionary, "cost_currency", CostCurrency);
  return dictionary;
}

// Takes the start time and the game count as baselines for this run; SessionStartDate and the
// total time sent later both derive from _startTime.
QivTokenAppInfo::QivTokenAppInfo() : _startTime(DateTime::UtcNow()) {
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  if (const std::string text = Prefs::GetString(kAttributionKey, ""); !text.empty()) {
    try {
      _attributionData = FromJson<QivAttributionData>(Json::Parse(text, kAttributionKey));
    } catch (const std::exception& error) {
      kHelperLog.Warning("QivTokenHelper GetAttributionData error: {}", error.what());
      _attributionData = {};
    }
  }
  if (const auto first = storage.GetFirstAppLaunchDate()) FirstAppLaunchDate = first->ToIso();
  SessionStartDate = _startTime.ToIso();
  try {
    // The stored date has to be read before it is replaced below, or this run would report its own
    // start as the previous one. On a first launch the text is empty and the optional stays unset.
    if (const std::string previous = Prefs::GetString(kSessionStartKey, ""); !previous.empty()) {
      PreviousSessionStartDate = previous;
    }
    Prefs::SetString(kSessionStartKey, SessionStartDate);
  } catch (const std::exception& error) {
    kHelperLog.Warning("QivTokenHelper GetAndUpdateSessionDate error: {}", error.what());
  }
  AppOpenCountSinceInstall = storage.GetAppLaunchCount();
  // GameCount subtracts this baseline. If 40 games are stored now and 43 later, the session count
  // is 3.
  _initialGameCount = storage.GetGameCount();
  EngineVersion = "toepoke-engine 1";
  KitVersion = MarletConfig::Version();
  QelUserId = AnalyticsUserIdHelper::GetUserId();
}

void QivTokenAppInfo::UpdateInfo(bool won, int gameDurationMilliseconds) {
  if (won) GameWonCount = SaturatedSum(GameWonCount, 1);
  // Whole seconds are added per game and the rest is dropped: two games of 1900 ms add 2 seconds,
  // not 3.
  PlayTime = SaturatedSum(PlayTime, gameDurationMilliseconds / 1000);
}

// The current value is passed as the default, so a metric missing from the event keeps its last
// reading.
void QivTokenAppInfo::UpdatePerformance(const Json& metrics) {
  _perfMetrics.BadFrames = metrics.Get("bad_frames", _perfMetrics.BadFrames);
  _perfMetrics.TerribleFrames = metrics.Get("terrible_frames", _perfMetrics.TerribleFrames);
}

QivGameCount QivTokenAppInfo::GameCount() const {
  const int total = AnalyticsStorageHelper::Instance().GetGameCount();
  return {total, SaturatedDifference(total, _initialGameCount)};
}

void QivTokenAppInfo::UpdateAttributionInfo(const Json& data) {
  // A missing key or a value that is not a string gives an empty text, which ToDictionary later
  // leaves out.
  const auto text = [&data](std::string_view key) {
    return data.Has(key) && data[key].IsString() ? data.Get<std::string>(key) : "";
  };
  _attributionData.Campaign = text("campaign");
  _attributionData.Network = text("network");
  if (data.Has("cost_amount") && data["cost_amount"].IsNumber())
    _attributionData.CostAmount = data.Get<double>("cost_amount");
  _attributionData.CostType = text("cost_type");
  _attributionData.CostCurrency = text("cost_currency");
  // The JSON is built before the task is queued and is owned by it, so the task touches neither
  // this object nor attribution data that may have changed since.
  MainThreadExecutor::Execute([stored = ToJson(_attributionData)] {
    try {
      Prefs::SetString(kAttributionKey, stored.Dump());
    } catch (const std::exception& error) {
      kHelperLog.Warning("QivTokenHelper SaveAttributionData error: {}", error.what());
    }
  });
}

// Asks the analytics manager again on each call until an id turns up, then keeps that id for the
// rest of the run.
std::string QivTokenAppInfo::AttributionUserId() {
  if (_attributionUserId.empty()) {
    const Json data = AnalyticsManager::GetAttributionData();
    if (data.IsObject()) _attributionUserId = data.Get("user_id", "");
  }
  return _attributionUserId;
}

}  // namespace toepoke

/*
 * Turns named counters, dates and texts into reads and writes by key, and makes the identifiers
 * that events are reported under. The public methods of IAnalyticStorage choose a key and apply
 * the rules, such as no counter below zero; the virtual getters and setters do the storing.
 * AnalyticsStorageHelper implements those with a map for each value type in front of Prefs.
 * AnalyticsUserIdHelper goes to Prefs directly and caches only the user id.
 */
#include "services/kit/analytics/analytics_storage.h"

#include <limits>

#include "engine/core/ascii.h"
#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "services/kit/extensions.h"
#include "services/kit/marlet_core.h"

namespace toepoke {
namespace {

// Stored values are found by these strings alone, so a renamed key reads as missing and its
// counter begins again.
constexpr char kGameCount[] = "MarletPennon_GameCount";
constexpr char kSuccessfulGameCount[] = "MarletPennon_SuccessfulGameCount";
constexpr char kLevel[] = "MarletPennon_Level";
constexpr char kHighScore[] = "MarletPennon_HighScore";
constexpr char kAppLaunchCount[] = "MarletPennon_AppLaunchCount";
constexpr char kFirstAppLaunchDate[] = "MarletPennon_FirstAppLaunchDate";
constexpr char kLastActiveDate[] = "MarletPennon_LastActiveDate";
constexpr char kAudioAdCount[] = "Audio_Ad_Count";
constexpr char kCrossPromoCount[] = "CrossPromoCount";
constexpr char kActivityDays[] = "Activity_Days";
constexpr char kGameRoundId[] = "GameRoundId";
constexpr char kRvUsed[] = "RvUsed";

constexpr char kUserId[] = "MARLET_ANALYTICS_USER_IDENTIFIER";
constexpr char kUserIdNormalized[] = "MARLET_ANALYTICS_USER_IDENTIFIER_NORMALIZED";
constexpr char kGamingId[] = "MARLETPENNON_GAMING_ID";

/// Empty where a format has no such counter.
struct AdKeys {
  std::string show = "";
  std::string watched = "";
};

// Both rewarded formats share one pair of keys, so their counts add up together. The second key of
// a pair holds the ads watched to their end, although its text says "ShownCount".
AdKeys KeysOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return {"FsCount", "MarletPennon_FSShownCount"};
    case AdFormat::RewardedVideo:
    case AdFormat::RewardedInterstitial: return {"RvCount", "MarletPennon_RVShownCount"};
    case AdFormat::AppOpen: return {"AoCount", "MarletPennon_AOShownCount"};
    case AdFormat::Mrec: return {"MRec_Ad_Count"};
    case AdFormat::Native: return {"NativeAds_Ad_Count"};
    case AdFormat::Banner: break;
  }
  return {};
}

const char* BackupKeyOf(AdFormat format) {
  return format == AdFormat::Interstitial ? "BackupFSCount" : "BackupRVCount";
}

// Compares calendar dates, not elapsed hours: from 23:59 to 00:01 the next day is 1. A date in the
// future, as after the clock was set back, gives 0 instead of a negative number.
int DaysSince(std::optional<DateTime> date) {
  return date ? std::max((DateTime::UtcNow().date() - date->date()).days(), 0) : 0;
}

std::string Today() { return DateTimeExtension::ToIsoFormat(DateTime::UtcNow()); }

// Inserts an empty entry and fills it from the reader only if the key was new, so a key costs one
// read of the store. A value that other code writes straight to Prefs after that read is not
// noticed. T() is passed explicitly because default arguments are lost when a function is called
// through a pointer.
template <class T, class Reader>
T Cached(std::map<std::string, T>& cache, const std::string& key, Reader read) {
  const auto [entry, isNew] = cache.try_emplace(key);
  if (isNew) entry->second = read(key, T());
  return entry->second;
}

std::string StoredOrNewGuid(const char* key) {
  if (Prefs::GetString(key).empty()) Prefs::SetString(key, NewGuid());
  return Prefs::GetString(key);
}

}  // namespace

int IAnalyticStorage::GetGameCount() { return GetInt(kGameCount); }
void IAnalyticStorage::IncrementGameCount() { Add(kGameCount); }
void IAnalyticStorage::DecreaseGameCount() { Add(kGameCount, -1); }
int IAnalyticStorage::GetSuccessfulGameCount() { return GetInt(kSuccessfulGameCount); }
void IAnalyticStorage::IncrementSuccessfulGameCount() { Add(kSuccessfulGameCount); }
std::string IAnalyticStorage::GetCurrentLevel() { return GetText(kLevel); }
void IAnalyticStorage::UpdateCurrentLevel(const std::string& level) { SetText(kLevel, level); }
float IAnalyticStorage::GetGameHighestScore() { return GetFloat(kHighScore); }

bool IAnalyticStorage::UpdateGameHighestScore(float score) {
  // A missing score reads as 0, so the first score has to be above 0 to count as the best.
  // Equalling the record does not count either.
  const bool isBest = score > GetGameHighestScore();
  if (isBest) SetFloat(kHighScore, score);
  return isBest;
}

std::string IAnalyticStorage::GetGameRoundId() { return GetText(kGameRoundId); }
void IAnalyticStorage::CreateRoundId() { SetText(kGameRoundId, NewGuid()); }
int IAnalyticStorage::GetRvUsed() { return GetInt(kRvUsed); }
void IAnalyticStorage::IncreaseRvUsed() { Add(kRvUsed); }
void IAnalyticStorage::ResetRvUsed() { SetInt(kRvUsed, 0); }

int IAnalyticStorage::GetAppLaunchCount() { return GetInt(kAppLaunchCount); }

void IAnalyticStorage::IncrementAppLaunchCount() {
  Add(kAppLaunchCount);
  // The date is written only while none can be read, so later launches leave the day of the
  // install alone.
  if (!GetFirstAppLaunchDate()) SetText(kFirstAppLaunchDate, Today());
}

std::optional<DateTime> IAnalyticStorage::GetFirstAppLaunchDate() {
  return DateTime::ParseIso(GetText(kFirstAppLaunchDate));
}

std::optional<DateTime> IAnalyticStorage::GetLastActiveDate() {
  return DateTime::ParseIso(GetText(kLastActiveDate));
}

void IAnalyticStorage::UpdateLastActiveDate() { SetText(kLastActiveDate, Today()); }
int IAnalyticStorage::GetDaysSinceInstall() { return DaysSince(GetFirstAppLaunchDate()); }
int IAnalyticStorage::GetDaysSinceLastSession() { return DaysSince(GetLastActiveDate()); }

// Has to be called before UpdateLastActiveDate, which would make the last session today's and hide
// the new day. With 3 stored and a last session yesterday it returns 4; on a first launch there is
// no last date, the gap is 0 and the result stays 1. A second call before the update would count
// the same day again.
int IAnalyticStorage::GetActivityDays() {
  if (GetInt(kActivityDays) == 0) SetInt(kActivityDays, 1);
  if (GetDaysSinceLastSession() >= 1) Add(kActivityDays);
  return GetInt(kActivityDays);
}

int IAnalyticStorage::GetShowCount(AdFormat format) { return GetInt(KeysOf(format).show); }
void IAnalyticStorage::IncrementShowCount(AdFormat format) { Add(KeysOf(format).show); }
int IAnalyticStorage::GetWatchedCount(AdFormat format) { return GetInt(KeysOf(format).watched); }
void IAnalyticStorage::IncrementWatchedCount(AdFormat format) { Add(KeysOf(format).watched); }
int IAnalyticStorage::GetAudioAdCount() { return GetInt(kAudioAdCount); }
void IAnalyticStorage::IncrementAudioAdCount() { Add(kAudioAdCount); }
int IAnalyticStorage::GetCrossPromoCount() { return GetInt(kCrossPromoCount); }
void IAnalyticStorage::IncrementCrossPromoCount() { Add(kCrossPromoCount); }
int IAnalyticStorage::GetBackupCount(AdFormat format) { return GetInt(BackupKeyOf(format)); }
void IAnalyticStorage::IncrementBackupCount(AdFormat format) { Add(BackupKeyOf(format)); }

void IAnalyticStorage::Add(const std::string& key, int amount) {
  // Formats without such a counter come here with an empty key, and nothing is written for them.
  if (key.empty()) return;
  // The sum stops at the limits of int instead of overflowing, and a decrease at 0 leaves 0.
  SetInt(key, std::max(SaturatedSum(GetInt(key), amount), 0));
}

IAnalyticStorage& AnalyticsStorageHelper::Instance() { return Module<AnalyticsStorageHelper>(); }

int AnalyticsStorageHelper::GetInt(const std::string& key) { return Cached(_integers, key, Prefs::GetInt); }

void AnalyticsStorageHelper::SetInt(const std::string& key, int value) {
  // The assignment yields the value it stored, so the cache and the store are written together and
  // cannot drift apart here.
  Prefs::SetInt(key, _integers[key] = value);
}

float AnalyticsStorageHelper::GetFloat(const std::string& key) {
  return Cached(_floats, key, Prefs::GetFloat);
}

void AnalyticsStorageHelper::SetFloat(const std::string& key, float value) {
  Prefs::SetFloat(key, _floats[key] = value);
}

std::string AnalyticsStorageHelper::GetText(const std::string& key) {
  return Cached(_texts, key, Prefs::GetString);
}

void AnalyticsStorageHelper::SetText(const std::string& key, const std::string& value) {
  Prefs::SetString(key, _texts[key] = value);
}

std::string AnalyticsUserIdHelper::GetUserId() {
  // A reference into the module, so the assignments below also fill the cache for later calls.
  std::string& userId = Module<AnalyticsUserIdHelper>()._userId;
  if (!userId.empty()) return userId;
  userId = StoredOrNewGuid(kUserId);
  // Lower-cases the id once and sets a flag, so an id stored earlier in capitals is converted and
  // later runs skip the step. The id is written before the flag: if the run ends between the two,
  // the next one simply repeats the conversion.
  if (!Prefs::HasKey(kUserIdNormalized)) {
    userId = LowerCase(userId);
    Prefs::SetString(kUserId, userId);
    Prefs::SetInt(kUserIdNormalized, 1);
  }
  return userId;
}

std::string AnalyticsUserIdHelper::GetGamingId() { return StoredOrNewGuid(kGamingId); }

// The cached id has to go as well, or GetUserId would keep returning the old one until the next
// run. The flag goes with the id so that the new one is lower-cased too.
void AnalyticsUserIdHelper::Forget() {
  Module<AnalyticsUserIdHelper>()._userId.clear();
  for (const char* key : {kUserId, kUserIdNormalized, kGamingId}) Prefs::DeleteKey(key);
}

}  // namespace toepoke

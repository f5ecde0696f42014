#include "services/kit/analytics/analytics_storage.h"

#include <cctype>
#include <limits>

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"
#include "services/kit/extensions.h"
#include "services/kit/marlet_core.h"

namespace toepoke {
namespace {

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

int DaysSince(std::optional<DateTime> date) {
  return date ? std::max((DateTime::UtcNow().date() - date->date()).days(), 0) : 0;
}

std::string Today() { return DateTimeExtension::ToIsoFormat(DateTime::UtcNow()); }

std::string StoredOrNewGuid(const char* key) {
  if (Prefs::GetString(key).empty()) Prefs::SetString(key, NewGuid());
  return Prefs::GetString(key);
}

}  // namespace

AnalyticsStorageHelper& AnalyticsStorageHelper::Instance() { return Module<AnalyticsStorageHelper>(); }

int AnalyticsStorageHelper::GetGameCount() { return GetInt(kGameCount); }
void AnalyticsStorageHelper::IncrementGameCount() { Add(kGameCount); }
void AnalyticsStorageHelper::DecreaseGameCount() { Add(kGameCount, -1); }
int AnalyticsStorageHelper::GetSuccessfulGameCount() { return GetInt(kSuccessfulGameCount); }
void AnalyticsStorageHelper::IncrementSuccessfulGameCount() { Add(kSuccessfulGameCount); }
std::string AnalyticsStorageHelper::GetCurrentLevel() { return GetText(kLevel); }
void AnalyticsStorageHelper::UpdateCurrentLevel(const std::string& level) { SetText(kLevel, level); }
float AnalyticsStorageHelper::GetGameHighestScore() { return Prefs::GetFloat(kHighScore); }

bool AnalyticsStorageHelper::UpdateGameHighestScore(float score) {
  const bool isBest = score > GetGameHighestScore();
  if (isBest) Prefs::SetFloat(kHighScore, score);
  return isBest;
}

std::string AnalyticsStorageHelper::GetGameRoundId() { return GetText(kGameRoundId); }
void AnalyticsStorageHelper::CreateRoundId() { SetText(kGameRoundId, NewGuid()); }
int AnalyticsStorageHelper::GetRvUsed() { return GetInt(kRvUsed); }
void AnalyticsStorageHelper::IncreaseRvUsed() { Add(kRvUsed); }
void AnalyticsStorageHelper::ResetRvUsed() { SetInt(kRvUsed, 0); }

int AnalyticsStorageHelper::GetAppLaunchCount() { return GetInt(kAppLaunchCount); }

void AnalyticsStorageHelper::IncrementAppLaunchCount() {
  Add(kAppLaunchCount);
  if (!GetFirstAppLaunchDate()) SetText(kFirstAppLaunchDate, Today());
}

std::optional<DateTime> AnalyticsStorageHelper::GetFirstAppLaunchDate() {
  return DateTime::ParseIso(GetText(kFirstAppLaunchDate));
}

std::optional<DateTime> AnalyticsStorageHelper::GetLastActiveDate() {
  return DateTime::ParseIso(GetText(kLastActiveDate));
}

void AnalyticsStorageHelper::UpdateLastActiveDate() { SetText(kLastActiveDate, Today()); }
int AnalyticsStorageHelper::GetDaysSinceInstall() { return DaysSince(GetFirstAppLaunchDate()); }
int AnalyticsStorageHelper::GetDaysSinceLastSession() { return DaysSince(GetLastActiveDate()); }

int AnalyticsStorageHelper::GetActivityDays() {
  if (GetInt(kActivityDays) == 0) SetInt(kActivityDays, 1);
  if (GetDaysSinceLastSession() >= 1) Add(kActivityDays);
  return GetInt(kActivityDays);
}

int AnalyticsStorageHelper::GetShowCount(AdFormat format) { return GetInt(KeysOf(format).show); }
void AnalyticsStorageHelper::IncrementShowCount(AdFormat format) { Add(KeysOf(format).show); }
int AnalyticsStorageHelper::GetWatchedCount(AdFormat format) { return GetInt(KeysOf(format).watched); }
void AnalyticsStorageHelper::IncrementWatchedCount(AdFormat format) { Add(KeysOf(format).watched); }
int AnalyticsStorageHelper::GetAudioAdCount() { return GetInt(kAudioAdCount); }
void AnalyticsStorageHelper::IncrementAudioAdCount() { Add(kAudioAdCount); }
int AnalyticsStorageHelper::GetCrossPromoCount() { return GetInt(kCrossPromoCount); }
void AnalyticsStorageHelper::IncrementCrossPromoCount() { Add(kCrossPromoCount); }
int AnalyticsStorageHelper::GetBackupCount(AdFormat format) { return GetInt(BackupKeyOf(format)); }
void AnalyticsStorageHelper::IncrementBackupCount(AdFormat format) { Add(BackupKeyOf(format)); }

int AnalyticsStorageHelper::GetInt(const std::string& key) {
  const auto [cached, isNew] = _integers.try_emplace(key);
  if (isNew) cached->second = Prefs::GetInt(key);
  return cached->second;
}

void AnalyticsStorageHelper::SetInt(const std::string& key, int value) {
  Prefs::SetInt(key, _integers[key] = value);
}

void AnalyticsStorageHelper::Add(const std::string& key, int amount) {
  if (key.empty()) return;
  const int64_t sum = int64_t{GetInt(key)} + amount;
  SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

const std::string& AnalyticsStorageHelper::GetText(const std::string& key) {
  const auto [cached, isNew] = _texts.try_emplace(key);
  if (isNew) cached->second = Prefs::GetString(key);
  return cached->second;
}

void AnalyticsStorageHelper::SetText(const std::string& key, const std::string& value) {
  Prefs::SetString(key, _texts[key] = value);
}

std::string AnalyticsUserIdHelper::GetUserId() {
  std::string& userId = Module<AnalyticsUserIdHelper>()._userId;
  if (!userId.empty()) return userId;
  userId = StoredOrNewGuid(kUserId);
  if (!Prefs::HasKey(kUserIdNormalized)) {
    std::ranges::transform(userId, userId.begin(), [](unsigned char c) { return std::tolower(c); });
    Prefs::SetString(kUserId, userId);
    Prefs::SetInt(kUserIdNormalized, 1);
  }
  return userId;
}

std::string AnalyticsUserIdHelper::GetGamingId() { return StoredOrNewGuid(kGamingId); }

void AnalyticsUserIdHelper::Forget() {
  Module<AnalyticsUserIdHelper>()._userId.clear();
  for (const char* key : {kUserId, kUserIdNormalized, kGamingId}) Prefs::DeleteKey(key);
}

}  // namespace toepoke

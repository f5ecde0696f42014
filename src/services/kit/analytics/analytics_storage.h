#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/date_time.h"
#include "services/kit/ads/ad_info.h"

namespace toepoke {

/// The kit's counters, in whatever keeps values by key. Dates are in universal time.
class IAnalyticStorage {
 public:
  virtual ~IAnalyticStorage() = default;

  int GetGameCount();
  void IncrementGameCount();
  void DecreaseGameCount();
  int GetSuccessfulGameCount();
  void IncrementSuccessfulGameCount();
  std::string GetCurrentLevel();
  void UpdateCurrentLevel(const std::string& level);
  float GetGameHighestScore();
  /// Keeps the score if it is the best so far, and says whether it was.
  bool UpdateGameHighestScore(float score);
  std::string GetGameRoundId();
  void CreateRoundId();
  /// Rewarded videos watched in this round.
  int GetRvUsed();
  void IncreaseRvUsed();
  void ResetRvUsed();

  int GetAppLaunchCount();
  bool IsFirstAppLaunch() { return GetAppLaunchCount() == 1; }
  /// The first call also notes the date of the install.
  void IncrementAppLaunchCount();
  std::optional<DateTime> GetFirstAppLaunchDate();
  std::optional<DateTime> GetLastActiveDate();
  void UpdateLastActiveDate();
  /// Calendar days; 0 without the date.
  int GetDaysSinceInstall();
  int GetDaysSinceLastSession();
  /// Counts today when the last session was on an earlier day, so it is asked once a launch.
  int GetActivityDays();

  /// Ads that were asked to show, and ads watched to their end. A format without such a counter reads 0.
  int GetShowCount(AdFormat format);
  void IncrementShowCount(AdFormat format);
  int GetWatchedCount(AdFormat format);
  void IncrementWatchedCount(AdFormat format);
  void IncrementShowInterstitialCount() { IncrementShowCount(AdFormat::Interstitial); }
  int GetAudioAdCount();
  void IncrementAudioAdCount();
  int GetCrossPromoCount();
  void IncrementCrossPromoCount();
  /// Backup ads shown in place of an interstitial, or else of a rewarded video.
  int GetBackupCount(AdFormat format);
  void IncrementBackupCount(AdFormat format);

 private:
  /// A missing key reads as 0 or as empty text.
  virtual int GetInt(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetText(const std::string& key) = 0;
  virtual void SetText(const std::string& key, const std::string& value) = 0;

  void Add(const std::string& key, int amount = 1);
};

/// Keeps the counters in the key-value store, a module. A key is read from it once and then from a cache.
class AnalyticsStorageHelper : public IAnalyticStorage {
 public:
  static IAnalyticStorage& Instance();

 private:
  int GetInt(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key) override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetText(const std::string& key) override;
  void SetText(const std::string& key, const std::string& value) override;

  std::map<std::string, int> _integers;
  std::map<std::string, float> _floats;
  std::map<std::string, std::string> _texts;
};

/// The identifier under which the player's events are reported, a module.
class AnalyticsUserIdHelper {
 public:
  /// Made and stored on first use.
  static std::string GetUserId();
  /// The identifier that the publisher's games share, made in the same way.
  static std::string GetGamingId();
  /// The next request makes new ones.
  static void Forget();

 private:
  std::string _userId;
};

}  // namespace toepoke

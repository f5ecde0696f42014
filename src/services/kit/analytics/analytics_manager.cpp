/*
 * Takes in what the game and its ads report and hands it to the back ends through events. `Start`
 * reads the settings and makes the back ends, which subscribe themselves; `Initialize` must come
 * after it, as it instantiates them and adds conversion tracking. The static methods work on the
 * one module instance. Those for games and launches update the stored counters before they raise
 * an event, so that handlers read the new values.
 */
#include "services/kit/analytics/analytics_manager.h"

#include "engine/core/engine.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_settings.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::ANALYTICS, "MarletAnalytics"};
constexpr char kUnnamedLevel[] = "game";

}  // namespace

std::optional<AnalyticsSettings> AnalyticsSettings::Load() {
  try {
    const auto settings = MarletSettings::Get();
    return AnalyticsSettings{ConversionEventsSettings::Parse(
        settings->UseConversionEvents, settings->ConversionDaysUntilExpiration, settings->ConversionEvents)};
  } catch (const std::runtime_error&) {
    // The manager still runs without settings; `Initialize` then leaves out the conversions.
    MarletLog::LogError(kLog.module, "AnalyticsSettings", "Please refresh the MarletPennon Settings.");
    return std::nullopt;
  }
}

AnalyticsManager& AnalyticsManager::Instance() { return Module<AnalyticsManager>(); }

void AnalyticsManager::Start() {
  Settings = AnalyticsSettings::Load();
  AnalyticsProviders = MakeAnalyticsProviders();
}

void AnalyticsManager::Initialize() {
  // A second pass would subscribe the conversion handlers again and report conversions twice.
  if (std::exchange(_isInitialized, true)) return;
  for (const auto& provider : AnalyticsProviders) provider->Instantiate();
  if (Settings) TrackConversions();
  kLog.Debug("Initialized with {} back ends", AnalyticsProviders.size());
}

void AnalyticsManager::TrackGameStarted(const GameStartedParameters& parameters) {
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  // Only the storage gets the substitute name; the report keeps its empty level.
  storage.UpdateCurrentLevel(parameters.level.empty() ? kUnnamedLevel : parameters.level);
  storage.CreateRoundId();
  storage.ResetRvUsed();
  Instance().HasGameStarted = true;
  Instance().OnGameStartedEvent.Invoke(parameters);
}

void AnalyticsManager::TrackGameFinished(const GameFinishedParameters& parameters) {
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  storage.IncrementGameCount();
  if (parameters.status) storage.IncrementSuccessfulGameCount();
  const bool isHighScore = storage.UpdateGameHighestScore(parameters.score);
  Instance().HasGameStarted = false;
  Instance().OnGameFinishedEvent.Invoke(parameters);
  // Follows the full report and carries the count that includes this game.
  Instance().OnGamePlayed.Invoke(storage.GetGameCount(), isHighScore);
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const Json& eventProperties,
                                        const std::string& type, const Providers& analyticsProviders,
                                        const Json& contextVariables) {
  const AnalyticsManager& manager = Instance();
  // An empty list means the default back ends, not none.
  const Providers& providers =
      analyticsProviders.empty() ? manager.DefaultAnalyticsProvider : analyticsProviders;
  manager.OnTrackCustomEvent.Invoke(eventName, eventProperties, type, providers, contextVariables);
}

void AnalyticsManager::TrackApplicationLaunch() {
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  storage.IncrementAppLaunchCount();
  // Read after the launch count rises but before `UpdateLastActiveDate`, so what that call changes
  // is not in this event.
  const Json data = Json::Object()
                        .Set("launch_count", storage.GetAppLaunchCount())
                        .Set("days_since_install", storage.GetDaysSinceInstall())
                        .Set("activity_days", storage.GetActivityDays());
  storage.UpdateLastActiveDate();
  // On a first launch the install goes out ahead of the open.
  if (storage.IsFirstAppLaunch()) Instance().OnTrackEvent.Invoke(NameOf(QelEventName::app_install), {});
  Instance().OnTrackEvent.Invoke(NameOf(QelEventName::app_open), data);
}

void AnalyticsManager::TrackGameInteractable() {
  AnalyticsManager& manager = Instance();
  // Only the first call counts, so the loading time is reported once.
  if (std::exchange(manager.HasGameInteractableCalled, true)) return;
  manager.LoadingTimes.global.Stop();
  manager.OnLoadingTimeEvent.Invoke("game_interactable", manager.LoadingTimes.global.duration());
}

Json AnalyticsManager::GetAttributionData() {
  for (const auto& provider : Instance().AnalyticsProviders) {
    if (provider->provider() != AnalyticsProvider::Attribution) continue;
    // An attribution back end without data is passed over, and the caller then gets an empty
    // result.
    if (Json data = provider->GetAttributionData(); data.size() > 0) return data;
  }
  return {};
}

void AnalyticsManager::TrackConversions() {
  // `Settings` must hold a value here, which `Initialize` checks before the call.
  const ConversionEventsManager conversions(Settings->conversionEvents,
                                            AnalyticsStorageHelper::Instance().GetFirstAppLaunchDate());
  const auto track = [this](const std::optional<ConversionAdEventInfo>& event) {
    // No value means that the ad gives no conversion, and nothing is raised.
    if (event) OnTrackConversionEvent.Invoke(*event);
  };
  // The handlers outlive this method, so `[=]` gives them their own copies of `conversions` and
  // `track`.
  AdEvents(AdFormat::Interstitial).dismissed.Add(this, [=](const AdClosedEventAnalyticsInfo& ad) {
    track(conversions.GetInterstitialConversionEvent(ad));
  });
  for (const AdFormat format : {AdFormat::RewardedVideo, AdFormat::RewardedInterstitial}) {
    AdEvents(format).dismissed.Add(this, [=](const AdClosedEventAnalyticsInfo& ad) {
      // A rewarded ad counts only when completed, whereas an interstitial is handed on however it
      // was closed.
      if (ad.completed) track(conversions.GetRewardedVideoConversionEvent(ad));
    });
  }
}

}  // namespace toepoke

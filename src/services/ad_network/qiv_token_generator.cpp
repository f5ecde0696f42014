/*
 * Turns the kit's game and ad events into state changes and passes the resulting picture to the ad
 * network's SDK. Start builds the two state holders, subscribes to the events and sends a first
 * set of parameters. Each event then updates one holder, but only a load request and a finished
 * load send the parameters again. BuildParameters reads both holders afresh each time, so changes
 * made in between go out with the next send.
 */
#include "services/ad_network/qiv_token.h"

#include <algorithm>

#include "services/ad_network/qiv_sdk.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_session.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kGeneratorLog{MarletLog::Module::ADS, "QivTokenGenerator"};

}  // namespace

// The order matters: the handlers and BuildParameters dereference both holders without a check, so
// these must exist before anything is registered or sent. If a constructor throws, no handler has
// been added yet.
void QivTokenGenerator::Start() {
  try {
    _appInfo = std::make_unique<QivTokenAppInfo>();
    _adsInfo = std::make_unique<QivTokenAdsInfo>();
    RegisterEvents();
    SendSdkExtrasParameters();
  } catch (const std::exception& error) {
    kGeneratorLog.Error("QivAnalyticsProvider initialization error: {}", error.what());
    MarletPennon::LogException(error);
  }
}

void QivTokenGenerator::RegisterEvents() {
  AnalyticsManager& manager = AnalyticsManager::Instance();
  manager.OnGameFinishedEvent.Add(this, [this](const GameFinishedParameters& game) {
    _appInfo->UpdateInfo(game.status, game.gameDuration);
  });
  manager.OnImpressionTrackedEvent.Add(this, [this](AdFormat format, const MarletAdInfo& info) {
    _adsInfo->UpdateAdImpressionInfo(format == AdFormat::Interstitial, format == AdFormat::RewardedVideo,
                                     info);
  });
  // The two formats share the same handlers and differ only in the placement code, which the ads
  // holder uses to pick its "fs" or "rv" fields.
  for (const auto& [format, code] :
       {std::pair{AdFormat::Interstitial, "fs"}, {AdFormat::RewardedVideo, "rv"}}) {
    AdAnalyticsEvents& events = manager.AdEvents(format);
    // Each handler captures its own copy, since it runs long after this loop has ended.
    const std::string placement = code;
    // The update comes before the send, so the network already sees this request in count_req and
    // in the impression ids.
    events.loadRequest.Add(this, [this, placement](const AdEventAnalyticsInfo& info) {
      _adsInfo->UpdateLoadRequestInfo(placement, &info);
      SendSdkExtrasParameters();
    });
    events.loaded.Add(this, [this, placement](const AdEventAnalyticsInfo& info) {
      _adsInfo->UpdateAdLoadedInfo(placement, &info);
      SendSdkExtrasParameters();
    });
    // Shown, click, dismissal and review only change the holder. Their effects, such as the
    // revenue booked on dismissal, reach the network with the next load request or finished load.
    events.shown.Add(this, [this, placement](const AdEventAnalyticsInfo& info) {
      _adsInfo->UpdateAdShownInfo(placement, &info);
    });
    events.clicked.Add(this, [this, placement](const AdEventAnalyticsInfo& info) {
      _adsInfo->UpdateAdClickInfo(placement, &info);
    });
    events.dismissed.Add(this, [this, placement](const AdClosedEventAnalyticsInfo& info) {
      _adsInfo->UpdateAdCloseInfo(placement, &info);
    });
    events.adReview.Add(this, [this, placement](const AdEventAnalyticsInfo& info) {
      _adsInfo->UpdateAdReviewInfo(placement, &info);
    });
  }
  manager.OnTrackPerformanceMetricsEvent.Add(
      this, [this](const Json& metrics) { _appInfo->UpdatePerformance(metrics); });
  manager.OnAttributionChangedEvent.Add(this,
                                        [this](const Json& data) { _appInfo->UpdateAttributionInfo(data); });
}

// Builds the complete set rather than the changes since the last send. Start must have created
// both holders. Numbers are set even when they are 0, while texts without content are left out.
Json QivTokenGenerator::BuildParameters() {
  const QivTokenAppInfo& app = *_appInfo;
  QivTokenAdsInfo& ads = *_adsInfo;
  const AnalyticsSessionManager::Session& session = AnalyticsSessionManager::Instance().SessionInfo();
  const QivGameCount games = app.GameCount();
  Json parameters = Json::Object();
  // Takes plain and optional strings alike, so an unset value and an empty one both leave the key
  // out instead of sending an empty text.
  const auto text = [&parameters](std::string_view key, const std::optional<std::string>& value) {
    if (value && !value->empty()) parameters.Set(key, *value);
  };
  text("kavo_version", app.EngineVersion);
  text("mpennon_version", app.KitVersion);
  text("plugin_version", std::string(QivSdk::PluginVersion));
  text("session_id", session.id);
  text("install_date", app.FirstAppLaunchDate);
  text("session_start_date", app.SessionStartDate);
  text("prev_session_start_date", app.PreviousSessionStartDate);
  parameters.Set("app_open_count_since_install", app.AppOpenCountSinceInstall);
  parameters.Set("session_count_since_install", session.count);
  text("qel_user_id", app.QelUserId);
  // Called through _appInfo rather than the const reference because the call may store the id it
  // finds.
  text("mmp_id", _appInfo->AttributionUserId());
  parameters.Set("game_count_since_install", games.TotalSinceInstall);
  parameters.Set("game_count", games.SessionCount);
  parameters.Set("perf_metrics", app._perfMetrics.ToDictionary());
  parameters.Set("game_count_success", app.GameWonCount);
  parameters.Set("play_time", app.PlayTime);
  // The difference comes from the system clock, which can be set back during a run. A start at
  // 12:00:00 and a clock now at 11:59:00 give -60 seconds, sent as 0.
  parameters.Set("total_time",
                 std::max(0, static_cast<int>((DateTime::UtcNow() - app._startTime).totalSeconds())));
  text("appstore_id", app.AppStoreId);
  parameters.Set("attribution", app._attributionData.ToDictionary());
  parameters.Set("fs_load_index", ads.AdLoadedIndex.FsIndex);
  parameters.Set("rv_load_index", ads.AdLoadedIndex.RvIndex);
  parameters.Set("fs_count_since_install", ads.InterstitialCountSinceInstall());
  parameters.Set("rv_count_since_install", ads.RewardedVideoCountSinceInstall());
  parameters.Set("fs_click_count_since_install", ads.InterstitialClickCountSinceInstall());
  parameters.Set("rv_click_count_since_install", ads.RewardedVideoClickCountSinceInstall());
  parameters.Set("rev_gen", ads.AdsSessionRevenue());
  parameters.Set("rev_gen_since_install", ads.AdsRevenueSinceInstall());
  text("qel_impression_id", ads.AdImpressionIds.CurrentAdId);
  text("qel_fs_impression_id", ads.AdImpressionIds.FsId);
  text("qel_rv_impression_id", ads.AdImpressionIds.RvId);
  parameters.Set("count_req", ads.LoadRequestCount);
  parameters.Set("has_last_click", ads.AdsClick());
  // The active list holds this run's ads and the previous list those saved by the run before. The
  // first list can span several launches, so an ad may appear in it and in one of the others.
  parameters.Set("last_x_session_desc", ads.ActiveSessionAds());
  parameters.Set("prev_x_session_desc", ads.PreviousSessionAds());
  parameters.Set("first_x_session_desc", ads.FirstSessionsAds());
  parameters.Set("has_skip_prior_rv", ads.HaSkippedRv());
  parameters.Set("ads_consent_given", ads.AdsConsent());
  text("idfa_authorization_status", ads.AdsAuthorizationStatus());
  return parameters;
}

// Catches its own exceptions because it runs inside event handlers: a failed send is logged and
// reported, but does not reach the code that raised the event. The state is kept, so the next send
// carries it.
void QivTokenGenerator::SendSdkExtrasParameters() {
  try {
    QivSdk::SetExtraParameters(BuildParameters().Dump());
  } catch (const std::exception& error) {
    kGeneratorLog.Error("QivAnalyticsProvider SetExtrasParameters error: {}", error.what());
    MarletPennon::LogException(error);
  }
}

}  // namespace toepoke

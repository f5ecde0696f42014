#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace toepoke {

class IAnalyticsProvider;

// clang-format off
/// The events of the publisher's own analytics: a row for each subject, from the number of its first event.
#define QEL_EVENT_NAMES(FIRST, NEXT)                                                                          \
  FIRST(app_install, 0) NEXT(app_open) NEXT(rs_config_status) NEXT(ab_test_assignment) NEXT(ab_test_exit)     \
  FIRST(fs_shown, 5) NEXT(fs_trigger) NEXT(fs_watched) NEXT(fs_click) NEXT(fs_failed)                         \
  FIRST(rv_shown, 10) NEXT(rv_watched) NEXT(rv_click) NEXT(rv_trigger) NEXT(rv_failed)                        \
  FIRST(banner_shown, 15) NEXT(banner_click) NEXT(thumbnail_shown) NEXT(thumbnail_click)                      \
  FIRST(native_trigger, 19) NEXT(native_shown) NEXT(native_click) NEXT(native_closed) NEXT(native_failed)     \
  FIRST(audio_ad_trigger, 24) NEXT(audio_ad_shown) NEXT(audio_ad_clicked) NEXT(audio_ad_watched)              \
    NEXT(audio_ad_closed) NEXT(audio_ad_failed)                                                               \
  FIRST(ad_revenue, 30) NEXT(ad_loaded)                                                                       \
  FIRST(game_start, 41) NEXT(game_finish)                                                                     \
  FIRST(cp_impression, 44) NEXT(cp_click) NEXT(cp_response_status)                                            \
  FIRST(performance_metrics, 47) NEXT(item_transaction) NEXT(funnel) NEXT(attribution_changed)                \
    NEXT(loading_time)                                                                                        \
  FIRST(close_banner_click, 52) FIRST(close_banner_cancel, 54)                                                \
  FIRST(ao_trigger, 55) NEXT(ao_shown) NEXT(ao_clicked) NEXT(ao_watched) NEXT(ao_failed)                      \
  FIRST(close_audio_ads_click, 60) FIRST(close_audio_ads_cancel, 62)                                          \
  FIRST(ad_flagged, 63) NEXT(ad_blocked) NEXT(open_mq_debugger) NEXT(data_keyword_passing)                    \
  FIRST(fs_ad_review, 67) NEXT(rv_ad_review)
// clang-format on

enum class QelEventName {
#define FIRST(name, number) name = number,
#define NEXT(name) name,
  QEL_EVENT_NAMES(FIRST, NEXT)
#undef FIRST
#undef NEXT
};

std::string NameOf(QelEventName name);

/// Sends events straight to the publisher's own analytics, whose stand-in writes one log line for each.
class MarletAnalyticsWrapper {
 public:
  /// `data` is an object, or the text of one.
  static void TrackEvent(QelEventName eventName, const Json& data, const std::string& eventType = "",
                         const Json& customVariables = {}, const Json& contextVariables = {});
  static void TrackEvent(const std::string& eventName, const Json& data, const std::string& eventType = "",
                         const Json& customVariables = {}, const Json& contextVariables = {});
  static void TrackCustomEvent(const std::string& eventName, const Json& customVariables,
                               const std::string& eventType = "", const Json& contextVariables = {});
};

enum class ProgressionStatus { Start, Complete, Fail };

/// Stands in for the game-analytics kit, which the game also calls directly, and only with consent.
class GameProgressAnalytics {
 public:
  static void NewProgressionEvent(ProgressionStatus status, std::string_view level,
                                  std::string_view subLevel = "");
  /// A design event, named as "kind:detail".
  static void NewDesignEvent(std::string_view eventId);
  /// Whether the kit was started; until then events are better held back.
  static bool IsInitializeCalled() { return true; }
  static void NewDesignEvent(std::string_view eventName, float value);
};

struct QelCustomLog {
  static void LogException(std::string_view tag, const std::exception& exception);
  static void ReportException(const std::exception& exception);
};

/// One stand-in for each `AnalyticsProvider`, subscribed to the manager.
std::vector<std::unique_ptr<IAnalyticsProvider>> MakeAnalyticsProviders();

}  // namespace toepoke

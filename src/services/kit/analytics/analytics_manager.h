#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/kit/ads/ad_info.h"
#include "services/kit/analytics/conversion_events.h"
#include "services/kit/analytics/game_parameters.h"
#include "services/kit/analytics/loading_timers.h"

namespace toepoke {

/// The part of the kit's settings that analytics reads.
struct AnalyticsSettings {
  ConversionEventsSettings conversionEvents;

  /// Nothing, with an error in the log, when the kit's settings cannot be loaded.
  static std::optional<AnalyticsSettings> Load();
};

/// An analytics back end. It hears of events by subscribing to the manager's.
class IAnalyticsProvider : public Object {
 public:
  virtual AnalyticsProvider provider() const = 0;
  /// Once consent is settled.
  virtual void Instantiate() {}
  /// Null or empty when it does not know where the install came from.
  virtual Json GetAttributionData() const { return {}; }
};

/// The reports about one ad format.
struct AdAnalyticsEvents {
  using Report = Event<const AdEventAnalyticsInfo&>;

  Report loadRequest;
  Report loaded;
  Report triggered;
  Report shown;
  Report clicked;
  Event<const AdClosedEventAnalyticsInfo&> dismissed;
  Report showFailed;
  Report adReview;
  Report buttonShown;
};

/// Fans every report out to the back ends that subscribed to it; without any, a report is dropped. Like all
/// events, these belong to the main thread.
class AnalyticsManager : public Object {
 public:
  using Providers = std::vector<AnalyticsProvider>;

  static AnalyticsManager& Instance();

  /// Starts the back ends, so that they hear of the launch.
  void Start();
  /// Once consent is settled.
  void Initialize();

  static void TrackGameStarted(const GameStartedParameters& parameters);
  static void TrackGameFinished(const GameFinishedParameters& parameters);
  static void TrackCustomEvent(const std::string& eventName, const Json& eventProperties,
                               const std::string& type = "", const Providers& analyticsProviders = {},
                               const Json& contextVariables = {});
  /// Starts the session and reports the launch, with the install if it is the first.
  static void TrackApplicationLaunch();
  /// Reports how long the player waited for the game, called once the menu first takes a tap; only the first
  /// call counts.
  static void TrackGameInteractable();
  /// The first record that an attribution provider has, or null.
  static Json GetAttributionData();

  AdAnalyticsEvents& AdEvents(AdFormat format) { return _adEvents[static_cast<size_t>(format)]; }

  Event<const GameStartedParameters&> OnGameStartedEvent;
  Event<const GameFinishedParameters&> OnGameFinishedEvent;
  /// Name, properties, type, providers and context.
  Event<const std::string&, const Json&, const std::string&, const Providers&, const Json&>
      OnTrackCustomEvent;
  /// Name and data of an event of the kit's own.
  Event<const std::string&, const Json&> OnTrackEvent;
  Event<const ItemTransactionParameters&> OnTrackItemTransactionEvent;
  /// The number of games played so far, and whether this one set a high score.
  Event<int, bool> OnGamePlayed;
  /// Ads and analytics consent.
  Event<bool, bool> OnConsentChangeEvent;
  Event<AdFormat, const MarletAdInfo&> OnImpressionTrackedEvent;
  /// Cross-promotion, which a backup ad is too.
  AdAnalyticsEvents crossPromoEvents;
  /// Test and cohort.
  Event<const std::string&, const std::string&> OnAbTestAssignmentEvent;
  Event<const std::string&, const std::string&> OnAbTestExitEvent;
  Event<const Json&> OnTrackPerformanceMetricsEvent;
  Event<const ConversionEventInfo&> OnTrackConversionEvent;
  Event<const Json&> OnAttributionChangedEvent;
  /// What was timed, and its milliseconds.
  Event<const std::string&, int64_t> OnLoadingTimeEvent;
  Event<const AdEventAnalyticsInfo&> OnAdFlaggedEvent;
  Event<const AdEventAnalyticsInfo&> OnAdBlockedEvent;

  /// True from the start of a game to its finish.
  bool HasGameStarted = false;
  bool HasGameInteractableCalled = false;
  std::optional<AnalyticsSettings> Settings;
  Providers DefaultAnalyticsProvider = {AnalyticsProvider::MarletAnalytics};
  std::vector<std::unique_ptr<IAnalyticsProvider>> AnalyticsProviders;
  LoadingTimerManager LoadingTimes;

 private:
  void TrackConversions();

  std::array<AdAnalyticsEvents, kAdFormatCount> _adEvents;
  bool _isInitialized = false;
};

}  // namespace toepoke

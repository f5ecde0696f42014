/*
 * Turns the reports of the analytics manager into named events and writes them to the log. A back
 * end subscribes to the manager while it is constructed, so the manager must be reachable by then.
 * The publisher's own analytics maps a report to an event name and a JSON description, and ends in
 * `TrackEvent`, which joins data, extra variables, type and context into one object. The other
 * back ends take the custom events addressed to them, and the attribution one takes conversions as
 * well.
 */
#include "services/kit/analytics/analytics_backends.h"

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_session.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/extensions.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

using DictionaryExtension::AddIfNotNull;
using enum QelEventName;

void WriteEvent(std::string_view backEnd, std::string_view name, const Json& data) {
  // Without fields the line ends right after the name, as in "analytics: app_install".
  Log::Info("{}: {}{}", backEnd, name, data.size() > 0 ? " " + data.Dump() : "");
}

void Merge(Json& into, const Json& properties) {
  // A key that is already in `into` is overwritten, so whatever is merged last wins.
  for (const auto& [key, value] : properties.Members()) into.Set(key, value);
}

/// The fields that differ from a fresh record's, which keeps a line short.
template <Record Parameters>
Json ChangedFields(const Parameters& parameters) {
  // A field set on purpose to its default value is dropped as well. A caller that needs it in the
  // event must set it again, as `game_finish` does with `status`.
  const Json defaults = ToJson(Parameters{});
  Json changed = Json::Object();
  for (const auto& [key, value] : ToJson(parameters).Members()) {
    if (value != defaults[key]) changed.Set(key, value);
  }
  return changed;
}

Json DataOf(const AdEventAnalyticsInfo& ad) {
  Json data = Json::Object();
  AddIfNotNull(data, "placement", ad.placement);
  AddIfNotNull(data, "network", ad.adInfo.AdNetworkName);
  AddIfNotNull(data, "app_version", ad.appVersion);
  data.Set("loading_time", ad.loadingTimeMilliseconds).Set("ad_count", ad.adCount);
  // Merged last, so a property named "placement" or "ad_count" replaces the field set above.
  Merge(data, ad.properties);
  return data;
}

/// A back end that takes the custom events addressed to it.
class LoggingProvider : public IAnalyticsProvider {
 public:
  explicit LoggingProvider(AnalyticsProvider provider) : _provider(provider) {
    // Custom events arrive from construction on, without waiting for `Instantiate`.
    manager().OnTrackCustomEvent.Add(this, &LoggingProvider::OnCustomEvent);
  }

  AnalyticsProvider provider() const override { return _provider; }

 protected:
  static AnalyticsManager& manager() { return AnalyticsManager::Instance(); }

  // Type and context are not written here; a back end that needs them overrides this.
  virtual void Track(const std::string& name, const Json& properties, const std::string&, const Json&) {
    WriteEvent(EnumName(_provider), name, properties);
  }

 private:
  void OnCustomEvent(const std::string& name, const Json& properties, const std::string& type,
                     const AnalyticsManager::Providers& providers, const Json& context) {
    // An empty list matches no back end, which is why `TrackCustomEvent` puts in the defaults
    // beforehand. A provider listed twice still gets the event once.
    if (std::ranges::count(providers, _provider) > 0) Track(name, properties, type, context);
  }

  AnalyticsProvider _provider;
};

/// Turns each of the manager's reports into an event of the publisher's own analytics.
class MarletAnalyticsProvider : public LoggingProvider {
 public:
  MarletAnalyticsProvider() : LoggingProvider(AnalyticsProvider::MarletAnalytics) {
    ForwardGames();
    ForwardAds();
    ForwardKit();
  }

 private:
  void Track(const std::string& name, const Json& properties, const std::string& type,
             const Json& context) override {
    MarletAnalyticsWrapper::TrackCustomEvent(name, properties, type, context);
  }

  template <class... Args, class Describer>
  void Forward(Event<Args...>& report, QelEventName name, Describer describe) {
    // `name` and `describe` are copied into the handler, since it outlives this call. `describe`
    // gets the report's arguments and returns the event's data: a banner click becomes
    // `banner_click` with `DataOf(ad)`.
    report.Add(this, [name, describe](Args... args) {
      MarletAnalyticsWrapper::TrackEvent(name, describe(args...));
    });
  }

  void ForwardGames() {
    // `Forward` passes on data alone, whereas a game also carries its own variables and context,
    // so both game reports are subscribed by hand.
    manager().OnGameStartedEvent.Add(this, [](const GameStartedParameters& game) {
      MarletAnalyticsWrapper::TrackEvent(game_start, ChangedFields(game), "", game.eventProperties,
                                         game.eventContextProperties);
    });
    manager().OnGameFinishedEvent.Add(this, [](const GameFinishedParameters& game) {
      // `TrackGameFinished` raises the count before it reports, so the game just finished is
      // included: after 4 earlier games this is 5.
      const int gameCount = AnalyticsStorageHelper::Instance().GetGameCount();
      MarletAnalyticsWrapper::TrackEvent(
          game_finish, ChangedFields(game).Set("status", game.status).Set("game_count", gameCount), "",
          game.eventProperties, game.eventContextProperties);
    });
    // Unlike the games, this sends the whole record, fields at their defaults included.
    Forward(manager().OnTrackItemTransactionEvent, item_transaction, ToJson<ItemTransactionParameters>);
  }

  void ForwardAds() {
    // The names go by position into `AdEventNames`: triggered, shown, clicked, dismissed,
    // showFailed. They share one type, so the compiler does not notice a swap.
    ForwardFullscreen(AdFormat::Interstitial, {fs_trigger, fs_shown, fs_click, fs_watched, fs_failed});
    ForwardFullscreen(AdFormat::AppOpen, {ao_trigger, ao_shown, ao_clicked, ao_watched, ao_failed});
    ForwardFullscreen(AdFormat::Native,
                      {native_trigger, native_shown, native_click, native_closed, native_failed});
    for (const AdFormat format : {AdFormat::RewardedVideo, AdFormat::RewardedInterstitial}) {
      ForwardFullscreen(format, {rv_trigger, rv_shown, rv_click, rv_watched, rv_failed});
      Forward(manager().AdEvents(format).buttonShown, rv_trigger, DataOf);
      Forward(manager().AdEvents(format).adReview, rv_ad_review, DataOf);
    }
    Forward(manager().AdEvents(AdFormat::Interstitial).adReview, fs_ad_review, DataOf);
    Forward(manager().AdEvents(AdFormat::Banner).shown, banner_shown, DataOf);
    Forward(manager().AdEvents(AdFormat::Banner).clicked, banner_click, DataOf);
    Forward(manager().AdEvents(AdFormat::Mrec).shown, thumbnail_shown, DataOf);
    Forward(manager().AdEvents(AdFormat::Mrec).clicked, thumbnail_click, DataOf);
    Forward(manager().crossPromoEvents.shown, cp_impression, DataOf);
    Forward(manager().crossPromoEvents.clicked, cp_click, DataOf);
    Forward(manager().OnAdFlaggedEvent, ad_flagged, DataOf);
    Forward(manager().OnAdBlockedEvent, ad_blocked, DataOf);
    Forward(manager().OnImpressionTrackedEvent, ad_revenue, [](AdFormat format, const MarletAdInfo& ad) {
      Json data =
          Json::Object().Set("adunit_format", EnumName(format)).Set("currency", MarletAdInfo::kCurrency);
      // Revenue and precision are left out when null, so a reader of the event must not count on
      // them.
      AddIfNotNull(data, "publisher_revenue", ad.Revenue);
      AddIfNotNull(data, "precision", ad.Precision);
      return data;
    });
  }

  struct AdEventNames {
    QelEventName triggered, shown, clicked, dismissed, showFailed;
  };

  void ForwardFullscreen(AdFormat format, AdEventNames names) {
    AdAnalyticsEvents& events = manager().AdEvents(format);
    // `ad_loaded` is one name for several formats, so the format goes along as a field.
    Forward(events.loaded, ad_loaded, [format](const AdEventAnalyticsInfo& ad) {
      return DataOf(ad).Set("adunit_format", EnumName(format));
    });
    Forward(events.triggered, names.triggered, DataOf);
    Forward(events.shown, names.shown, DataOf);
    Forward(events.clicked, names.clicked, DataOf);
    Forward(events.dismissed, names.dismissed, [](const AdClosedEventAnalyticsInfo& ad) {
      // Set after `DataOf`, so these two win over ad properties of the same name.
      return DataOf(ad).Set("completed", ad.completed).Set("watched_count", ad.watchedCount);
    });
    Forward(events.showFailed, names.showFailed, DataOf);
  }

  void ForwardKit() {
    const auto cohortOf = [](const std::string& test, const std::string& cohort) {
      return Json::Object().Set("test", test).Set("cohort", cohort);
    };
    Forward(manager().OnAbTestAssignmentEvent, ab_test_assignment, cohortOf);
    Forward(manager().OnAbTestExitEvent, ab_test_exit, cohortOf);
    // `std::identity` sends the report's own value on unchanged as the data.
    Forward(manager().OnTrackPerformanceMetricsEvent, performance_metrics, std::identity());
    Forward(manager().OnAttributionChangedEvent, attribution_changed, std::identity());
    Forward(manager().OnLoadingTimeEvent, loading_time, [](const std::string& step, int64_t milliseconds) {
      return Json::Object().Set("step", step).Set("duration", milliseconds);
    });
    // Takes events named by text, such as `app_open` from `TrackApplicationLaunch`.
    manager().OnTrackEvent.Add(this, [](const std::string& name, const Json& data) {
      MarletAnalyticsWrapper::TrackEvent(name, data);
    });
  }
};

/// Stands in for the attribution kit, to which every install is organic.
class AttributionAnalyticsProvider : public LoggingProvider {
 public:
  AttributionAnalyticsProvider() : LoggingProvider(AnalyticsProvider::Attribution) {
    // Of the conversion only the token is passed on, and it goes straight to `Track`, since a
    // conversion has no list of providers to check.
    manager().OnTrackConversionEvent.Add(this, [this](const ConversionEventInfo& event) {
      Track("conversion", Json::Object().Set("token", event.Token), "", {});
    });
  }

  // Until this runs, `_attribution` is a default `Json`. The manager's `GetAttributionData` passes
  // over data without fields.
  void Instantiate() override { _attribution = Json::Object().Set("network", "Organic"); }
  Json GetAttributionData() const override { return _attribution; }

 private:
  Json _attribution;
};

}  // namespace

std::string NameOf(QelEventName name) {
  switch (name) {
// Both kinds of row use this one macro; the `...` takes up the number that only a `FIRST` row has.
#define NAME_CASE(name, ...) \
  case name: return #name;
    QEL_EVENT_NAMES(NAME_CASE, NAME_CASE)
#undef NAME_CASE
  }
  // Reached by a value that has no row: 53, between `close_banner_click` at 52 and
  // `close_banner_cancel` at 54, gives "53".
  return std::to_string(static_cast<int>(name));
}

void MarletAnalyticsWrapper::TrackEvent(QelEventName eventName, const Json& data,
                                        const std::string& eventType, const Json& customVariables,
                                        const Json& contextVariables) {
  TrackEvent(NameOf(eventName), data, eventType, customVariables, contextVariables);
}

void MarletAnalyticsWrapper::TrackEvent(const std::string& eventName, const Json& data,
                                        const std::string& eventType, const Json& customVariables,
                                        const Json& contextVariables) {
  // The enum overload and `TrackCustomEvent` both end in this one, so the session is told once for
  // each event.
  AnalyticsSessionManager::Instance().OnEventCreated();
  // Text is replaced by what it parses to; if it does not parse, it stays a string.
  Json event = data.IsString() ? Json::TryParse(data.As<std::string>()).value_or(data) : data;
  // Variables can be merged only into an object, so other values go under one key: the text
  // `hello` becomes {"data":"hello"}, and `[1,2]` becomes {"data":[1,2]}. Null is let through as
  // it stands for no data.
  if (!event.IsObject() && !event.IsNull()) event = Json::Object().Set("data", event);
  // Comes after the data, so a custom variable wins over a field of the same name.
  Merge(event, customVariables);
  AddIfNotNull(event, "type", eventType);
  // Nested under a key of its own, so its names cannot clash with the event's fields.
  if (contextVariables.size() > 0) event.Set("context", contextVariables);
  WriteEvent("analytics", eventName, event);
}

void MarletAnalyticsWrapper::TrackCustomEvent(const std::string& eventName, const Json& customVariables,
                                              const std::string& eventType, const Json& contextVariables) {
  // There is no separate data here: the custom variables become the event's fields.
  TrackEvent(eventName, {}, eventType, customVariables, contextVariables);
}

void GameProgressAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view level,
                                                std::string_view subLevel) {
  Log::Info("progression: {} {}{}{}", EnumName(status), level, subLevel.empty() ? "" : " ", subLevel);
}

void GameProgressAnalytics::NewDesignEvent(std::string_view eventId) { Log::Info("design: {}", eventId); }
void GameProgressAnalytics::NewDesignEvent(std::string_view eventName, float value) {
  Log::Info("design: {} {}", eventName, value);
}

void QelCustomLog::LogException(std::string_view tag, const std::exception& exception) {
  // Writes just the message, under the given tag; `ReportException` hands over the exception
  // itself.
  MarletLog::LogError(MarletLog::Module::ANALYTICS, tag, exception.what());
}

void QelCustomLog::ReportException(const std::exception& exception) { MarletPennon::LogException(exception); }

// Making the providers also subscribes them, so a second list alive at the same time would log
// events twice. The attribution back end is looked up by `provider()`, not by its place here.
std::vector<std::unique_ptr<IAnalyticsProvider>> MakeAnalyticsProviders() {
  std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
  providers.push_back(std::make_unique<MarletAnalyticsProvider>());
  providers.push_back(std::make_unique<LoggingProvider>(AnalyticsProvider::GameProgressAnalytics));
  providers.push_back(std::make_unique<LoggingProvider>(AnalyticsProvider::AppAnalytics));
  providers.push_back(std::make_unique<AttributionAnalyticsProvider>());
  return providers;
}

}  // namespace toepoke

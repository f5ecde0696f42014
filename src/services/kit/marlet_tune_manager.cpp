#include "services/kit/marlet_tune_manager.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/platform/prefs.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_tune.h"
#include "services/kit/web_request.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::MARLET_TUNE, "MarletTuneManager"};
constexpr char kCacheKey[] = "MarletTune_Config";
constexpr char kCohortsKey[] = "MarletTune_AbTests";
/// The item that gives the player's cohort in each test: {"test name": "cohort name"}.
constexpr char kAbTestsItem[] = "AbTests";
constexpr char kBadAbTests[] = " (the AB tests are misconfigured, please check the AB tests and the cohorts)";

bool AreAbTestsValid(const Json& tests) {
  if (!tests.IsObject()) return tests.IsNull();
  return std::ranges::all_of(tests.Members(), [](const auto& test) { return test.second.IsString(); });
}

void ReportAbTestChanges(const Json& tests) {
  Json before = Json::TryParse(Prefs::GetString(kCohortsKey)).value_or(Json());
  if (!AreAbTestsValid(before)) before = Json();
  for (const auto& [test, cohort] : before.Members()) {
    if (tests[test] != cohort) {
      AnalyticsManager::Instance().OnAbTestExitEvent.Invoke(test, cohort.As<std::string>());
    }
  }
  for (const auto& [test, cohort] : tests.Members()) {
    if (before[test] == cohort) continue;
    AnalyticsManager::Instance().OnAbTestAssignmentEvent.Invoke(test, cohort.As<std::string>());
  }
  Prefs::SetString(kCohortsKey, tests.Dump());
}

/// Empty for a valid answer.
std::string ProblemWith(const ConfigResponse& config, const Json& items) {
  if (!config.Error.empty()) return config.Error;
  if (config.ResponseCode != 200) return fmt::format("HTTP status {}", config.ResponseCode);
  if (config.Response.empty()) return "The answer is empty";
  return items.IsObject() ? "" : "The answer is no JSON object";
}

void ReportApply(bool isValid) {
  MarletAnalyticsWrapper::TrackEvent("rs_config_apply", Json::Object().Set("valid", isValid));
}

}  // namespace

int RemoteConfigConfiguration::InitTimeoutInMillisecondsWithCache() const {
  const int localTimeout = Prefs::GetInt("localTimeout", -1);
  return localTimeout >= 0 ? localTimeout : initTimeoutInMillisecondsWithCache;
}

void MarletTuneManager::LoadStored(std::string url) {
  _url = std::move(url);
  MarletTune& store = Module<MarletTune>();
  if (_url.empty()) {
    store.LoadLocalFile();
  } else if (Prefs::HasKey(kCacheKey)) {
    _hasCache = store.Apply(Prefs::GetString(kCacheKey), "the cached configuration");
  }
  store.GetRawItem(kAbTestsItem);  // so that it is not taken for a misspelt class
}

void MarletTuneManager::Initialize(std::function<void()> onInitialized) {
  _onInitialized = std::move(onInitialized);
  SetTimeout();
  if (!_url.empty()) Request();
  if (_url.empty() || _timeoutInMilliseconds == 0) return FinishInitializing();
  After(this, RealSeconds(_timeoutInMilliseconds / 1000.0), [this] { FinishInitializing(); });
}

void MarletTuneManager::SaveConfiguration(const ConfigResponse& config, RsConfigStatusOrigin origin,
                                          bool hasTimedOut) {
  const Json items = Json::TryParse(config.Response).value_or(Json());
  const std::string problem = ProblemWith(config, items);
  const int duration = RoundToInt(config.DurationInMilliseconds);

  if (problem.empty()) {
    Prefs::SetString(kCacheKey, items.Dump());
    const bool areTestsValid = AreAbTestsValid(items[kAbTestsItem]);
    if (hasTimedOut) {
      kLog.Debug("Init succeeded - Save config for the next session: {}ms", duration);
    } else {
      ReportApply(true);
      Module<MarletTune>().Apply(config.Response, "the remote configuration");
      kLog.Debug("Init succeeded - Save and load config: {}ms{}", duration, areTestsValid ? "" : kBadAbTests);
    }
    if (areTestsValid) ReportAbTestChanges(items[kAbTestsItem]);
    Prefs::Save();
  } else {
    ReportApply(false);
    kLog.Warning("Init failed - {}: {}ms", problem, duration);
  }

  _lastInit = {problem.empty(), hasTimedOut, origin, config.ResponseCode, duration, problem};
  MarletAnalyticsWrapper::TrackEvent(QelEventName::rs_config_status, ToJson(_lastInit));
}

void MarletTuneManager::SetTimeout() {
  const auto configuration = Module<MarletTune>().GetItemOrDefault<RemoteConfigConfiguration>();
  _timeoutInMilliseconds = _hasCache ? std::max(configuration.InitTimeoutInMillisecondsWithCache(), 0)
                                     : DEFAULT_INIT_TIMEOUT_IN_MILLISECONDS_WITHOUT_CACHE;
  kLog.Debug("Has cache: {}, Init with current timeout -> {}ms", _hasCache, _timeoutInMilliseconds);
}

Task<> MarletTuneManager::Request() {
  const Task<HttpResponse> sending =
      Module<WebRequest>().SendAndCacheAsync({.url = _url, .maxResponseBytes = MarletTune::kLargestText});
  const HttpResponse response = co_await sending;
  SaveConfiguration(
      {_url, response.body, response.error, response.status, response.seconds * 1000, response.body.size()},
      _hasCache ? RsConfigStatusOrigin::Cache : RsConfigStatusOrigin::NoCache,
      /*hasTimedOut=*/!_onInitialized);
  FinishInitializing();
}

void MarletTuneManager::FinishInitializing() {
  if (const auto onInitialized = std::exchange(_onInitialized, {})) onInitialized();
}

}  // namespace toepoke

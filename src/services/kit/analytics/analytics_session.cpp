/*
 * Keeps the current session's id, length and number, along with a list of play-time records held
 * in the preferences. Start restores the stored values and opens a session; after that, RunTimer
 * turns frame time into one tick a second, and OnEventCreated renews the session when the gap
 * since the previous event is too long. Start has to run first, as it provides the record that
 * Tick writes to.
 */
#include "services/kit/analytics/analytics_session.h"

#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_tune.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::ANALYTICS, "Analytics - SessionHelper"};
constexpr char kSessionCountKey[] = "MARLET_ANALYTICS_SESSION_COUNT";
constexpr char kPlaytimeKey[] = "MARLET_ANALYTICS_PLAYTIME";
constexpr int kSecondsBetweenSaves = 10;
/// In seconds. No real record comes near it, and counting on from it cannot overflow.
constexpr int kLongestPlaytime = 1'000'000'000;

}  // namespace

Playtime Playtime::FromJson(const Json& json) {
  const std::optional<DateTime> date = DateTime::ParseIso(json.Get<std::string>("date"));
  if (!date) json["date"].Fail("expected a date");
  const Json seconds = json["timePlayedInSeconds"];
  if (seconds.As<int>() < 0 || seconds.As<int>() > kLongestPlaytime) seconds.Fail("expected a play time");
  return {*date, seconds.As<int>()};
}

Json Playtime::ToJson() const {
  return Json::Object().Set("date", date.ToIso()).Set("timePlayedInSeconds", timePlayedInSeconds);
}

AnalyticsSessionManager& AnalyticsSessionManager::Instance() { return Module<AnalyticsSessionManager>(); }

void AnalyticsSessionManager::Start() {
  LoadPlaytimes();
  Engine::Current().quitting.Add(this, &AnalyticsSessionManager::SavePlaytimes);
  _sessionIdRenewalIntervalInSeconds =
      Module<MarletTune>().GetItemOrDefault<AnalyticsConfig>().sessionIdRenewalIntervalInSeconds;
  OnPhase(Phase::Update).Add(this, &AnalyticsSessionManager::RunTimer);

  // The first run without a stored number takes the launch count as its starting point; later runs
  // add one to what is stored.
  if (Prefs::HasKey(kSessionCountKey)) {
    IncrementSessionCount();
  } else {
    _session.count = AnalyticsStorageHelper::Instance().GetAppLaunchCount();
    Prefs::SetInt(kSessionCountKey, _session.count);
  }
  StartNewSession();
  _lastEventCreationDate = DateTime::Now();
}

void AnalyticsSessionManager::OnEventCreated() {
  // Without an id Start has not opened a session yet, so there is nothing to renew.
  if (_session.id.empty()) return;
  const DateTime now = DateTime::Now();
  // The exchange stores the new time and yields the previous one, so the gap runs from event to
  // event. With an interval of 300 seconds, a gap of 301 renews the session and one of exactly 300
  // does not.
  if (std::exchange(_lastEventCreationDate, now).AddSeconds(_sessionIdRenewalIntervalInSeconds) < now) {
    StartNewSession();
    IncrementSessionCount();
  }
}

void AnalyticsSessionManager::LoadPlaytimes() {
  try {
    _playtimes = FromJson<std::vector<Playtime>>(Json::Parse(Prefs::GetString(kPlaytimeKey, "[]")));
  } catch (const JsonError&) {
    // A JsonError from any one record drops the whole history, and the launch goes on with an
    // empty list.
    _playtimes.clear();
  }
  const DateTime today = DateTime::Now().date();
  // Tick uses back(), so the list must not stay empty. A last record that already bears today's
  // date is carried on.
  if (_playtimes.empty() || _playtimes.back().date < today) _playtimes.push_back({today});
}

void AnalyticsSessionManager::SavePlaytimes() const {
  Prefs::SetString(kPlaytimeKey, ToJson(_playtimes).Dump());
  Prefs::Save();
}

void AnalyticsSessionManager::IncrementSessionCount() {
  _session.count = SaturatedSum(Prefs::GetInt(kSessionCountKey), 1);
  Prefs::SetInt(kSessionCountKey, _session.count);
  kLog.Debug("Session count incremented to: {}", _session.count);
}

void AnalyticsSessionManager::StartNewSession() {
  _session.id = NewGuid();
  _session.length = 0;
  OnNewSession.Invoke(_session);
  kLog.Debug("New session id: {}", _session.id);
}

void AnalyticsSessionManager::RunTimer() {
  _sessionLengthTimer += std::min(Time::unscaledDeltaTime(), 1.f);  // time in the background is not play
  if (_sessionLengthTimer < 1) return;
  // The remainder is kept, so no time is lost to rounding: 0.75 and then 0.5 make 1.25, which
  // gives one tick and leaves 0.25. As a frame adds at most 1, one tick a frame is enough.
  _sessionLengthTimer -= 1;
  Tick();
}

void AnalyticsSessionManager::Tick() {
  ++_session.length;
  // Saves fall on multiples of ten in the record's total: a run that counts up from 0 and is
  // killed at 27 leaves 20 stored.
  if (++_playtimes.back().timePlayedInSeconds % kSecondsBetweenSaves == 0) SavePlaytimes();
}

}  // namespace toepoke

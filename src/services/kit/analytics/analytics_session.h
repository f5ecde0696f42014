#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/platform/date_time.h"

namespace toepoke {

/// A remote item. All but the renewal interval are for a back end that sends events in batches.
struct AnalyticsConfig {
  int waitIntervalSeconds = 5;
  int maxNumberOfEventsPerFile = 50;
  std::vector<std::string> enabledEvents;
  int sessionIdRenewalIntervalInSeconds = 300;
  int eventLifeTimeInDays = 7;
  int fileIntervalInSeconds = 300;
  FIELDS(waitIntervalSeconds, maxNumberOfEventsPerFile, enabledEvents, "Empty: all of them",
         sessionIdRenewalIntervalInSeconds, eventLifeTimeInDays, fileIntervalInSeconds);
};

struct Playtime {
  DateTime date;
  int timePlayedInSeconds = 0;

  static Playtime FromJson(const Json& json);
  Json ToJson() const;
};

/// Counts play sessions and each day's play time, a module. A long gap between events ends a session.
class AnalyticsSessionManager : public Object {
 public:
  struct Session {
    std::string id;
    /// Seconds.
    int length = 0;
    int count = -1;
  };

  static AnalyticsSessionManager& Instance();

  void Start();
  /// For each event of the publisher's own analytics.
  void OnEventCreated();

  const Session& SessionInfo() const { return _session; }
  /// Oldest first; the last is today's.
  const std::vector<Playtime>& playtimes() const { return _playtimes; }

  Event<const Session&> OnNewSession;

 private:
  void LoadPlaytimes();
  void SavePlaytimes() const;
  void IncrementSessionCount();
  void StartNewSession();
  void RunTimer();
  void Tick();

  Session _session;
  DateTime _lastEventCreationDate;
  /// Seconds since the last tick.
  double _sessionLengthTimer = 0;
  int _sessionIdRenewalIntervalInSeconds = 0;
  std::vector<Playtime> _playtimes;
};

}  // namespace toepoke

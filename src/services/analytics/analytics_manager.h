#pragma once

#include <string>

namespace toepoke {

namespace di {
class Container;
}

/// The game's analytics: the start and end of each level, and the funnel of rewarded videos.
class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;

  virtual void SendGameFinishedEvent(bool completed, float score) = 0;
  virtual void SendGameStartedEvent(int level) = 0;
  virtual void SendRVChanceEvent(const std::string& placement) = 0;
  virtual void SendRVStartedEvent(const std::string& placement) = 0;
  virtual void SendRVWatchedEvent(const std::string& placement) = 0;
  virtual void SendRVSkippedEvent(const std::string& placement) = 0;
  virtual void LogCrashliticsKeyValue(const std::string& key, const std::string& value) = 0;
};

struct AnalyticsInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke

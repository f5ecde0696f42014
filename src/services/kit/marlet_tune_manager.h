#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/task.h"

namespace toepoke {

/// A remote item about remote items.
struct RemoteConfigConfiguration {
  int initTimeoutInMillisecondsWithCache = 3000;
  FIELDS(initTimeoutInMillisecondsWithCache);

  /// The stored local override, if there is one, or else the field.
  int InitTimeoutInMillisecondsWithCache() const;
};

struct ConfigResponse {
  std::string Url;
  std::string Response;
  std::string Error;
  int64_t ResponseCode = 0;
  double DurationInMilliseconds = 0;
  uint64_t PayloadSize = 0;
};

enum class RsConfigStatusOrigin { Offloading, Engine, Cache, NoCache };

/// Fills `MarletTune` at the start, a module. With a server it asks for the configuration and keeps the last
/// good one for the next run; without one it reads the local file.
class MarletTuneManager : public Object {
 public:
  static constexpr int DEFAULT_INIT_TIMEOUT_IN_MILLISECONDS_WITHOUT_CACHE = 3000;

  /// How the last request went.
  struct InitInformation {
    bool succeeded = false;
    bool hasTimedOut = false;
    RsConfigStatusOrigin origin = RsConfigStatusOrigin::NoCache;
    int64_t responseCode = 0;
    int durationInMilliseconds = 0;
    std::string error;
    FIELDS(succeeded, hasTimedOut, origin, responseCode, durationInMilliseconds, error);
  };

  /// Applies what is on the device: the cached answer of the server at `url`, or with none the local file.
  void LoadStored(std::string url);
  /// Calls back once: when the server has answered or the time-out has passed, and at once without a server.
  void Initialize(std::function<void()> onInitialized);
  /// An answer after the time-out is kept for the next run and leaves this one alone.
  void SaveConfiguration(const ConfigResponse& config, RsConfigStatusOrigin origin, bool hasTimedOut);

  int CurrentTimeoutInMilliseconds() const { return _timeoutInMilliseconds; }
  const InitInformation& lastInitInformation() const { return _lastInit; }

 private:
  void SetTimeout();
  Task<> Request();
  void FinishInitializing();

  std::string _url;
  bool _hasCache = false;
  int _timeoutInMilliseconds = DEFAULT_INIT_TIMEOUT_IN_MILLISECONDS_WITHOUT_CACHE;
  /// Empty once it has been called.
  std::function<void()> _onInitialized;
  InitInformation _lastInit;
};

}  // namespace toepoke

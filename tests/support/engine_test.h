#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace toepoke {

/// Records the log while it lives, and fails the test for every error that was not taken.
class LogWatch : public Object {
 public:
  LogWatch();
  ~LogWatch() override;

  /// The errors since the last call. Taking them is how a test says that it expects them.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeWarnings();
  /// How many lines of any level have contained `text`.
  int Count(std::string_view text) const;

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _warnings;
  std::vector<std::string> _errors;
};

/// A time zone for as long as it lives, as the device would set it.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    _old ? setenv("TZ", _old->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _old;
};

/// A fresh engine on a simulated 60 Hz clock, with no window and no data folder.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Ends the run and starts another, as a new launch would.
  void RestartEngine(std::string dataFolder = {});
  /// An object built by `build`, injected from `container()` and woken.
  GameObject& Spawn(const std::string& name, Template::Builder build);
  /// An object with one component.
  template <class T>
  T& Spawn() {
    return CreateObject(TypeName(typeid(T))).AddComponent<T>();
  }
  di::Container& container() { return Scenes::persistent().container(); }

  LogWatch log;
  ManualClock clock;
  double frameSeconds = 1.0 / 60;
  std::unique_ptr<Engine> engine;
};

}  // namespace toepoke

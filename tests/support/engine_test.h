#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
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

#pragma once

#include <map>
#include <string>

#include "engine/core/json.h"
#include "engine/di/container.h"
#include "engine/platform/prefs.h"
#include "model/contexts.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"

namespace toepoke {

/// Holds the log's watch in a base, so that it also sees the game start and end.
class WatchedTest : public testing::Test {
 protected:
  LogWatch log;
};

/// The whole game, undrawn, in a fresh data folder. The engine runs from the start, so a test prepares what
/// it needs (`Prefs::SetInt`, `SetRemoteConfig`, `SetAsset`, `frameRate`) and then calls `Boot`.
///
///     TEST_F(PlayTest, TheFirstDragStartsPlay) {
///       Prefs::SetInt("vq.stage", 2);
///       Boot();
///       Swipe({0.5, 0.3}, {0.5, 0.4}, 0.5);
///       EXPECT_EQ(State().state, GameState::Dribble);
///     }
class PlayTest : public WatchedTest, protected Playtest {
 protected:
  explicit PlayTest(PlaytestOptions options = {.render = false}) : Playtest(std::move(options)) {}

  /// The text of `remote_config.json`, such as `{"LevelTimerConfig": {"isEnabled": true}}`.
  void SetRemoteConfig(std::string_view json);
  /// Adds or replaces an asset, a level file for one, also after a restart.
  void SetAsset(const std::string& path, const std::string& contents);
  /// Quits and boots again on the same data folder.
  void Restart();
  /// Lines as `playtest` reads them.
  void Play(const std::string& script);
  /// Waits for the button to appear first, and fails if it does not.
  void TapWhenShown(std::string_view name);

  Contexts& contexts() const { return Contexts::sharedInstance(); }
  /// One of the game's services.
  template <class T>
  T& Resolve() const {
    return Scenes::active().container().Resolve<T>();
  }

 private:
  std::map<std::string, std::string> _assets;
};

/// The same remote items, as `remote_config.json` holds them, with every switch on.
Json WithEverySwitchOn(Json items);

}  // namespace toepoke

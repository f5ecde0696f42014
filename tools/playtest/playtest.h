#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "playtest/snapshot.h"

namespace toepoke {

class AppWindow;
class TemporaryFolder;

/// Something that the game would not let the finger do, or a script line that makes no sense.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
  /// Empty for a temporary one.
  std::string dataFolder = "";
  uint64_t seed = 1;
  int width = 540;
  int height = 960;
  /// Whether every frame is drawn. A picture can be taken either way.
  bool render = true;
  /// Whether linked shader programs are kept where the game's window keeps them, so that the run starts as a
  /// later launch of the game does, or with none kept as a first launch does, drawing ahead on a thread of
  /// its own what the window would. Off, the driver compiles them again.
  bool keepsPrograms = false;
};

/// The whole game with no window or sound, on a simulated clock, played by one finger. Positions are
/// fractions of the screen from the bottom left. What cannot be done throws `PlaytestError`.
class Playtest {
 public:
  /// Starts the engine but not yet the game, so that saved values and assets can be prepared.
  explicit Playtest(PlaytestOptions options = {});
  Playtest(const Playtest&) = delete;
  virtual ~Playtest();

  /// Starts the game and runs it until its first level is loaded.
  void Boot();
  /// Quits, and starts another engine on the same data folder and clock. `Boot` comes next.
  void Relaunch();

  /// These return early once the game has asked to quit.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// False if the condition still does not hold when the time is up.
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 20);

  void Press(Vec2 position);
  /// In a straight line, at an even speed.
  void Move(Vec2 position, double seconds);
  void Release();
  /// Turns the mouse wheel by so many notches (x to the right, y away) with the mouse at `position`.
  void Wheel(Vec2 position, Vec2 notches);
  /// A press, a move and a release.
  void Swipe(Vec2 from, Vec2 to, double seconds);
  /// Touches the middle of the button whose object is so named, which must be visible and uncovered.
  void Tap(std::string_view name);
  bool CanTap(std::string_view name) const;

  void RunCommand(std::string_view consoleLine);
  /// Writes a PNG of the screen.
  void Shot(const std::string& file);
  Snapshot State() const;

  bool hasQuit() const;
  bool isPressed() const { return _isPressed; }
  const PlaytestOptions& options() const { return _options; }
  Engine& engine() const { return *_engine; }

  ManualClock clock;
  /// Frames in a simulated second.
  double frameRate = 60;

 protected:
  /// Every frame goes through here, whoever plays.
  virtual void RunFrame();

 private:
  void Launch();
  void Quit();
  int FramesIn(double seconds) const;

  PlaytestOptions _options;
  std::unique_ptr<TemporaryFolder> _temporaryFolder;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<AppWindow> _window;
  Vec2 _finger{0};
  bool _isPressed = false;
};

}  // namespace toepoke

#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

union SDL_Event;

namespace toepoke {

class ConsolePanel;

/// Says in one line why the game cannot be shown.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the game's window keeps linked shader programs from launch to launch; empty when there is no home.
std::string ProgramCacheFolder();

/// The window and its GL ES 3.0 context, which the current engine draws into while this lives. The
/// constructors throw `DisplayError`.
class AppWindow {
 public:
  struct Offscreen {
    /// Whether it makes contexts for drawing ahead on another thread, as the visible window does.
    bool drawsAhead = false;
  };

  /// A resizable portrait window that fits the desktop.
  explicit AppWindow(const std::string& title);
  /// A surface of the size of `Screen` that needs no display.
  explicit AppWindow(Offscreen options);
  AppWindow(const AppWindow&) = delete;
  ~AppWindow();

  /// Passes on to the engine what has happened: input, a new size, pause, focus and quit.
  void PumpEvents();
  /// While it is, `PumpEvents` waits a little for news, and no frame should run.
  bool isPaused() const { return _isPaused; }
  /// Shows the frame just drawn.
  void Present();

 private:
  struct Video;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleInput(const SDL_Event& event);
  void Pause(bool paused);
  /// The arrow keys stand for the two axes of a stick.
  void FeedArrows();
  void MeasureScreen();
  Vec2 MousePosition(int x, int y) const;

  std::unique_ptr<Video> _video;
  std::unique_ptr<ConsolePanel> _console;
  bool _isOffscreen = false;
  bool _isPaused = false;
};

}  // namespace toepoke

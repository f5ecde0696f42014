/*
 * Runs the game frame by frame on a simulated clock and feeds it the touches of one finger.
 * Whatever takes time comes down to `RunFrame`, which moves the clock, runs the engine and then
 * presents the picture if drawing is on. The touch methods turn fractions of the screen into
 * pixels, hand them to `InputFeed` and run frames so that the game notices them. `Launch` and
 * `Quit` make and drop the engine and window, while the clock and data folder outlast them, which
 * is what `Relaunch` builds on.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/platform/app_window.h"
#include "engine/platform/application.h"
#include "engine/platform/console.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_clock.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

constexpr double kLongestBootSeconds = 30;
constexpr double kTapSeconds = 0.05;

bool IsLevelLoaded() {
  MetaContext& meta = Contexts::sharedInstance().meta;
  // The level can be named before its scene is there, and the scene can be there while loading
  // goes on, so all three are asked.
  return meta.hasCurrentLevel() && Scenes::Find(meta.currentLevel().sceneName) && !meta.hasLevelLoading();
}

/// The topmost, should several have the name.
std::optional<Vec2> FindButton(std::string_view name) {
  std::optional<Vec2> position;
  for (const ui::TapTarget& target : ui::TappableButtons()) {
    // No early return: a later match replaces an earlier one.
    if (target.name == name) position = target.position / Screen::size();
  }
  return position;
}

}  // namespace

Playtest::Playtest(PlaytestOptions options) : _options(std::move(options)) {
  if (_options.dataFolder.empty()) {
    _temporaryFolder = std::make_unique<TemporaryFolder>();
    // Stored in the options so that `Relaunch` finds the same folder; the member keeps it until
    // the end.
    _options.dataFolder = _temporaryFolder->path();
  } else if (!CreateFolder(_options.dataFolder)) {
    throw PlaytestError("cannot create the folder " + _options.dataFolder);
  }
  Launch();
}

Playtest::~Playtest() { Quit(); }

void Playtest::Boot() {
  StartGame();
  // A game that quits while booting is no error here; the caller learns of it from `hasQuit`.
  if (!RunUntil(IsLevelLoaded, kLongestBootSeconds) && !hasQuit()) throw PlaytestError("no level was loaded");
  RunFrames(2);  // the level's objects start, and its listeners hear of it
}

void Playtest::Relaunch() {
  Quit();
  Launch();
}

void Playtest::RunFrames(int count) {
  for (int i = 0; i < count && !hasQuit(); ++i) RunFrame();
}

void Playtest::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool Playtest::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time, even with a timeout of 0.
  for (int framesLeft = FramesIn(timeoutSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0 || hasQuit()) return false;
    RunFrame();
  }
  return true;
}

void Playtest::Press(Vec2 position) {
  // There is one finger, so a press while it is down first lifts it, which takes a frame of its
  // own.
  Release();
  _finger = position;
  _isPressed = true;
  InputFeed::Press(position * Screen::size());
  RunFrames();
}

void Playtest::Move(Vec2 position, double seconds) {
  if (!_isPressed) throw PlaytestError("the finger is not down");
  const Vec2 start = std::exchange(_finger, position);
  // Even a move of 0 seconds gets a frame, or the game would not see the new position.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames && !hasQuit(); ++frame) {
    // Counts from 1 because the start has already been sent: 0.05 seconds at 60 frames a second
    // gives 3 frames, at 1/3, 2/3 and the whole of the way.
    InputFeed::Move(Lerp(start, position, static_cast<float>(frame) / frames) * Screen::size());
    RunFrame();
  }
}

void Playtest::Release() {
  // A release with the finger up does nothing and takes no frame, so callers need not ask first.
  if (!std::exchange(_isPressed, false)) return;
  InputFeed::Release();
  RunFrames();
}

void Playtest::Wheel(Vec2 position, Vec2 notches) {
  InputFeed::Scroll(position * Screen::size(), notches);
  RunFrames();
}

void Playtest::Swipe(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  Move(to, seconds);
  Release();
}

void Playtest::Tap(std::string_view name) {
  // Lifted before the search, since the frame this takes can change which buttons are there.
  Release();
  const std::optional<Vec2> position = FindButton(name);
  if (!position) {
    throw PlaytestError(
        fmt::format("{} cannot be tapped; these can: {}", name, fmt::join(State().buttons, " ")));
  }
  Swipe(*position, *position, kTapSeconds);
}

bool Playtest::CanTap(std::string_view name) const { return FindButton(name).has_value(); }

void Playtest::RunCommand(std::string_view consoleLine) {
  if (!Console::Run(consoleLine)) throw PlaytestError("the console command failed");
  RunFrames();
}

void Playtest::Shot(const std::string& file) {
  // With drawing off there is no window until the first picture; it is then kept until `Quit`.
  if (!_window) _window = std::make_unique<AppWindow>(AppWindow::Offscreen{});
  Module<Graphics>().CaptureFrame().SavePng(file);
}

Snapshot Playtest::State() const { return Snapshot::Take(); }

bool Playtest::hasQuit() const { return _engine->quitRequested() || QuitSignalled(); }

void Playtest::Launch() {
  _engine = std::make_unique<Engine>(
      EngineSettings{.clock = &clock, .seed = _options.seed, .dataFolder = _options.dataFolder});
  Screen::Resize(_options.width, _options.height);
  Module<Graphics>().autoDraw = _options.render;
  if (_options.keepsPrograms) Module<Graphics>().programCache = ProgramCacheFolder();
  if (_options.render)
    _window = std::make_unique<AppWindow>(AppWindow::Offscreen{.drawsAhead = _options.keepsPrograms});
}

void Playtest::Quit() {
  if (_engine) _engine->Quit();
  _window.reset();
  _engine.reset();
  // The finger is forgotten without a release, or the next `Press` would send the new engine the
  // end of a touch it never saw begin.
  _isPressed = false;
}

void Playtest::RunFrame() {
  // A server cannot answer in simulated time, so while one is asked the clock keeps to the real one.
  if (Http::pendingCount() > 0) SystemClock::Sleep(1 / frameRate);
  // Before the engine's frame, so that the frame sees the new time.
  clock.Advance(1 / frameRate);
  _engine->RunFrame();
  if (_options.render) _window->Present();
}

// Rounds to the nearest frame, so 0.005 seconds at 60 frames a second is none at all.
int Playtest::FramesIn(double seconds) const { return RoundToInt(seconds * frameRate); }

}  // namespace toepoke

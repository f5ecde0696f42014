/*
 * Carries a game from launch to exit code: signal handling and the heap first, then the engine,
 * the window and the sound, then the caller's `start`, then frames until the engine or a signal
 * asks to quit. An exception on the way becomes a printed line and a failing exit code.
 */
#include "engine/platform/application.h"

#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <random>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/platform/app_window.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/heap.h"
#include "engine/platform/system_clock.h"

namespace toepoke {
namespace {

std::atomic<bool> quitSignalled = false;  // a signal handler can reach nothing but a global

void RunFrames(Engine& engine, AppWindow& window) {
  FrameCap cap;
  while (!engine.quitRequested() && !QuitSignalled()) {
    window.PumpEvents();
    // The wait inside `PumpEvents` paces this loop while paused, since the frame cap is skipped
    // too.
    if (window.isPaused()) continue;
    engine.RunFrame();
    window.Present();
    cap.WaitForNextFrame(Time::targetFrameRate());
  }
}

}  // namespace

int RunApplication(const std::string& title, const std::function<void()>& start) {
  CatchQuitSignals();
  KeepTheHeapSmall();
  try {
    SystemClock clock;
    // Locals die in reverse order, so the window goes before the engine, and the engine before the
    // clock it was given by pointer.
    Engine engine({.clock = &clock, .seed = std::random_device()(), .dataFolder = UserDataFolder()});
    AppWindow window(title);
    Device::UseRealSystem();
    Audio::SetOutput(OpenSoundDevice());
    start();
    RunFrames(engine, window);
    engine.Quit();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot run: {}\n", title, error.what());
    return EXIT_FAILURE;
  }
}

void CatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { quitSignalled = true; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() { return quitSignalled; }

}  // namespace toepoke

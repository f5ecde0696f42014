#include <fmt/core.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/console.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "gameplay/flow/match_queries.h"
#include "measurement.h"
#include "model/contexts.h"
#include "timing.h"
#include "watched_game.h"

namespace toepoke {
namespace {

constexpr double kGiveUpSeconds = 60;
/// The level with the most footballers in view.
constexpr std::string_view kHeaviestLevel = "the_team/derby";

/// Runs what `toepoke` runs, on the real clock and in a window if there is a display, until `betweenFrames`
/// gives its figures.
Figures RunInWindow(const std::function<std::optional<Figures>()>& betweenFrames) {
  const TemporaryFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), /*overwrite=*/1);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);

  std::optional<Figures> figures;
  const Object watcher;
  RunApplication("Toepoke", [&] {
    OnPhase(Phase::Input).Add(watcher, [&] {
      figures = betweenFrames();
      if (figures) figures->note = fmt::format("{}x{}", Screen::width(), Screen::height());
      if (figures || Time::realtimeSinceStartup() > kGiveUpSeconds) Engine::Current().RequestQuit();
    });
    StartGame();
  });
  if (!figures) throw std::runtime_error("the game did not get that far");
  return *figures;
}

bool MenuTakesInput() {
  MetaContext& meta = Contexts::sharedInstance().meta;
  return StateIs(meta, GameState::MainMenu) && !meta.hasLevelLoading() && !ui::TappableButtons().empty();
}

Figures Launch() {
  return RunInWindow([]() -> std::optional<Figures> {
    if (!MenuTakesInput()) return {};
    return Figures{{{"ready_s", SecondsSinceLaunch()}}};
  });
}

void LoadHeaviestLevel() {
  for (const DesignedLevel& level : DesignedLevels()) {
    if (level.scene == kHeaviestLevel)
      Console::Run(fmt::format("LoadLevel {} {}", level.zone + 1, level.level + 1));
  }
}

/// The time from frame to frame, with the swap and the frame cap.
Figures WindowFrames() {
  constexpr int kFrames = 480;
  Samples intervals;
  std::optional<Stopwatch> sinceLastFrame;
  return RunInWindow([&]() -> std::optional<Figures> {
    if (!MenuTakesInput() || IsLevelLoading()) return {};
    if (Contexts::sharedInstance().meta.currentLevel().sceneName != kHeaviestLevel) {
      LoadHeaviestLevel();
      return {};
    }
    if (const auto last = std::exchange(sinceLastFrame, Stopwatch())) intervals.Add(last->wall());
    if (intervals.count() < kFrames) return {};
    return Figures{{{"fps", 1000 / intervals.Mean()},
                    {"frame_p99_ms", intervals.Percentile(99)},
                    {"peak_MiB", PeakMebibytes()}}};
  });
}

const Measurement warm("Launch/warm", Launch);
const Measurement cold("Launch/cold", Launch, ShaderCache::Cold);
const Measurement windowFrames("WindowFrames", WindowFrames);

}  // namespace
}  // namespace toepoke

#include <fmt/core.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "gameplay/flow/match_queries.h"
#include "measurement.h"
#include "model/contexts.h"
#include "timing.h"

namespace toepoke {
namespace {

constexpr double kGiveUpSeconds = 20;

bool TakesInput() {
  MetaContext& meta = Contexts::sharedInstance().meta;
  return StateIs(meta, GameState::MainMenu) && !meta.hasLevelLoading() && !ui::TappableButtons().empty();
}

/// What `toepoke` runs, on the real clock, in a window if there is a display. It ends once a frame with a
/// button that can be tapped has been shown.
Figures Launch() {
  const TemporaryFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), /*overwrite=*/1);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  Figures figures;
  const Stopwatch watch;
  const Object watcher;
  RunApplication("Toepoke", [&] {
    figures.values["window_s"] = SecondsSinceLaunch();
    OnPhase(Phase::Input).Add(watcher, [&] {
      if (watch.wall() > kGiveUpSeconds * 1000) Engine::Current().RequestQuit();
      if (!TakesInput()) return;
      figures.values["ready_s"] = SecondsSinceLaunch();
      figures.values["cpu_s"] = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
      figures.values["peak_MiB"] = PeakMebibytes();
      figures.note = fmt::format("{}x{}", Screen::width(), Screen::height());
      Engine::Current().RequestQuit();
    });
    StartGame();
  });
  if (figures.note.empty()) throw std::runtime_error("the game never took input");
  return figures;
}

const Measurement warm("Launch/warm", Launch);
const Measurement cold("Launch/cold", Launch, ShaderCache::Cold);

}  // namespace
}  // namespace toepoke

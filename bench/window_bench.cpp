#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/console.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "gameplay/flow/match_queries.h"
#include "measurement.h"
#include "model/contexts.h"
#include "process_memory.h"
#include "services/kit/analytics/analytics_manager.h"
#include "timing.h"
#include "ui/windows/transition_effect_view.h"
#include "watched_game.h"

namespace toepoke {
namespace {

constexpr double kGiveUpSeconds = 60;
/// Under a profiler, which slows the game many times, TOEPOKE_BENCH_GIVE_UP_S gives it longer.
double GiveUpSeconds() {
  const char* seconds = std::getenv("TOEPOKE_BENCH_GIVE_UP_S");
  return seconds ? std::atof(seconds) : kGiveUpSeconds;
}
/// The level with the most footballers in view.
constexpr std::string_view kHeaviestLevel = "the_team/derby";

/// Runs what `toepoke` runs, on the real clock and in a window if there is a display, until `betweenFrames`
/// gives its figures. The game starts from `prefs`, the text of a store, if there is one.
Figures RunInWindow(const std::function<std::optional<Figures>()>& betweenFrames,
                    std::string_view prefs = "") {
  const TemporaryFolder home;
  setenv("XDG_DATA_HOME", home.path().c_str(), /*overwrite=*/1);
  if (!prefs.empty() &&
      !(CreateFolder(home.path() + "/toepoke") && Disk().Write(home.path() + "/toepoke/prefs.json", prefs)))
    throw std::runtime_error("could not write the save");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);

  std::optional<Figures> figures;
  const Object watcher;
  RunApplication("Toepoke", [&] {
    OnPhase(Phase::Input).Add(watcher, [&] {
      figures = betweenFrames();
      if (figures) {
        const std::string place = figures->note.empty() ? "" : figures->note + ", ";
        figures->note =
            fmt::format("{}{}x{}, {} threads", place, Screen::width(), Screen::height(), RasteriserThreads());
      }
      if (figures || Time::realtimeSinceStartup() > GiveUpSeconds()) Engine::Current().RequestQuit();
    });
    StartGame();
  });
  if (!figures) throw std::runtime_error("the game did not get that far");
  return *figures;
}

bool MenuTakesInput() { return toepoke::MenuTakesInput(Contexts::sharedInstance().meta); }

/// What a player sees: the menu that takes input, with the loading cover opening over it.
bool MenuIsSeen() {
  const Ref<TransitionEffectView> cover = FindObjectOfType<TransitionEffectView>();
  return MenuTakesInput() && cover && !cover->isPlaying();
}

bool IsCoverGone() {
  const Ref<TransitionEffectView> cover = FindObjectOfType<TransitionEffectView>();
  return cover && cover->globalCanvas->alpha == 0;
}

/// The processor time of the main thread since the launch, which other programs on the machine hardly change.
/// Shaders are compiled there.
double MainThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Also when the game's own `game_interactable` event came, which the bench hears only after its own look in
/// that frame.
Figures Launch(std::string_view prefs = "") {
  std::optional<double> seen, uncovered, interactable, mainThread;
  bool firstFrame = true;
  const Object watcher;
  return RunInWindow(
      [&]() -> std::optional<Figures> {
        if (std::exchange(firstFrame, false)) {
          AnalyticsManager::Instance().OnLoadingTimeEvent.Add(watcher, [&](const std::string& step, int64_t) {
            if (step == "game_interactable") interactable = SecondsSinceLaunch();
          });
        }
        if (!seen && MenuIsSeen()) {
          seen = SecondsSinceLaunch();
          mainThread = MainThreadSeconds();
        }
        if (seen && !uncovered && IsCoverGone()) uncovered = SecondsSinceLaunch();
        if (!seen || !uncovered || !interactable) return {};
        return Figures{{{"ready_s", *seen},
                        {"uncovered_s", *uncovered},
                        {"interactable_s", *interactable},
                        {"main_thread_s", *mainThread}}};
      },
      prefs);
}

/// A store as a player has it after 256 zones, about 1 MB: every pickup taken leaves a key.
std::string LargeSave() {
  constexpr int kZones = 256;
  constexpr int kPickupsAZone = 73;
  std::string text = "{";
  for (int zone = 0; zone < kZones; ++zone) {
    for (int pickup = 0; pickup < kPickupsAZone; ++pickup) {
      text += fmt::format("\n  \"vq.collectible.ID.{}_{}_({:.3f}, 0.000, {:.3f})\": 1,", zone, pickup % 5,
                          pickup * 0.37f, pickup * 2.67f);
    }
  }
  return text + "\n  \"vq.stage\": 0\n}\n";
}

void LoadHeaviestLevel() {
  for (const DesignedLevel& level : DesignedLevels()) {
    if (level.scene == kHeaviestLevel)
      Console::Run(fmt::format("LoadLevel {} {}", level.zone + 1, level.level + 1));
  }
}

/// What a player does in play: the finger held and going round a circle low on the screen, once every five
/// seconds, which keeps the ball dribbling in loops about the kick-off, clear of the defenders.
class CirclingFinger {
 public:
  void Follow() {
    constexpr Vec2 kCentre{0.5f, 0.3f};
    constexpr float kRadius = 0.12f;
    constexpr double kTurnsASecond = 0.2;
    if (!_sincePress) {
      _sincePress.emplace();
      return InputFeed::Press(kCentre * Screen::size());
    }
    const double angle = 2 * kPi * kTurnsASecond * _sincePress->wall() / 1000;
    const Vec2 onCircle{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    InputFeed::Move((kCentre + kRadius * onCircle) * Screen::size());
  }

 private:
  std::optional<Stopwatch> _sincePress;
};

/// The frames of the heaviest level, from the first that the game draws in it: its menu, with the prompt to
/// drag over it, or play, the finger held and moving from the menu on. They give the time from frame to
/// frame, with the swap and the frame cap, and the processor time that a frame takes: in all, the
/// rasteriser's threads included, and on the main thread. Other programs on the machine lengthen the frames,
/// but hardly the processor time. Beside them, the memory of the frames counted (`process_memory.h`).
Figures WindowFrames(bool inPlay) {
  constexpr int kFrames = 480;
  /// In play, for the kick-off's camera and the defenders' first runs.
  constexpr double kSettleSeconds = 2;
  Samples intervals;
  bool arrived = false;
  std::optional<Stopwatch> sincePlay, sinceLastFrame, sinceFirstFrame;
  std::optional<MemoryWatch> memory;
  CirclingFinger finger;
  return RunInWindow([&]() -> std::optional<Figures> {
    const MetaContext& meta = Contexts::sharedInstance().meta;
    if (!arrived) {
      if (!MenuTakesInput() || IsLevelLoading()) return {};
      if (meta.currentLevel().sceneName != kHeaviestLevel) {
        LoadHeaviestLevel();
        return {};
      }
      arrived = true;
    }
    if (inPlay) {
      finger.Follow();
      if (!IsInPlay(meta)) {
        if (sincePlay) throw std::runtime_error("the level ended in play: " + Whereabouts());
        return {};
      }
      if (!sincePlay) sincePlay.emplace();
      if (sincePlay->wall() < kSettleSeconds * 1000) return {};
    }
    if (const auto last = std::exchange(sinceLastFrame, Stopwatch())) intervals.Add(last->wall());
    if (!sinceFirstFrame) {
      sinceFirstFrame.emplace();
      memory = StartMemoryWatch(0);
    }
    const double seconds = sinceFirstFrame->wall() / 1000;
    WatchFrame(&*memory, seconds);
    if (intervals.count() < kFrames) return {};
    WatchReading(&*memory, seconds);
    return Figures{{{"fps", 1000 / intervals.Mean()},
                    {"frame_p99_ms", intervals.Percentile(99)},
                    {"cpu_ms", sinceFirstFrame->cpu() / kFrames},
                    {"main_thread_ms", sinceFirstFrame->thread() / kFrames},
                    {"peak_MiB", memory->peak.residentPeak / 1024},
                    {"anon_MiB", memory->peak.anonymous / 1024},
                    {"private_dirty_MiB", memory->peak.privateDirty / 1024},
                    {"pss_MiB", memory->peak.proportional / 1024},
                    {"minor_faults_s", memory->faultsPerSecond}},
                   inPlay ? "in play" : "its menu"};
  });
}

/// Every designed level in turn, loaded from the menu in the window: the longest time from frame to frame
/// from the request until ten frames after the level's menu takes input.
Figures WindowLevelLoads() {
  constexpr int kFramesAfterLoad = 10;
  std::vector<DesignedLevel> levels;
  size_t next = 0;
  int framesAfter = -1;
  double longestOfThis = 0;
  Samples longestOfEach;
  std::optional<Stopwatch> sinceLastFrame;
  std::string worstPlace;
  double worst = 0;
  return RunInWindow([&]() -> std::optional<Figures> {
    const std::optional<Stopwatch> last = std::exchange(sinceLastFrame, Stopwatch());
    if (levels.empty()) {
      if (!MenuTakesInput() || IsLevelLoading()) return {};
      levels = DesignedLevels();
    }
    if (framesAfter < 0) {
      if (next == levels.size()) {
        return Figures{{{"longest_ms", worst}, {"median_level_ms", longestOfEach.Percentile(50)}},
                       worstPlace};
      }
      const DesignedLevel& level = levels[next];
      Console::Run(fmt::format("LoadLevel {} {}", level.zone + 1, level.level + 1));
      framesAfter = 0;
      longestOfThis = 0;
      return {};
    }
    if (last) longestOfThis = std::max(longestOfThis, last->wall());
    const bool arrived = Contexts::sharedInstance().meta.currentLevel().sceneName == levels[next].scene;
    if (IsLevelLoading() || !arrived || !MenuTakesInput() || ++framesAfter < kFramesAfterLoad) return {};
    longestOfEach.Add(longestOfThis);
    if (longestOfThis > worst) {
      worst = longestOfThis;
      worstPlace = levels[next].scene;
    }
    ++next;
    framesAfter = -1;
    return {};
  });
}

const Measurement warm("Launch/warm", [] { return Launch(); });
const Measurement cold(
    "Launch/cold", [] { return Launch(); }, ShaderCache::Cold);
const Measurement largeSave("Launch/large_save", [] { return Launch(LargeSave()); });
const Measurement windowFrames("WindowFrames", [] { return WindowFrames(/*inPlay=*/false); });
/// The same on a first launch, whose compiles and builds come before and during play.
const Measurement coldWindowFrames(
    "WindowFrames/cold", [] { return WindowFrames(/*inPlay=*/false); }, ShaderCache::Cold);
const Measurement playFrames("WindowFrames/play", [] { return WindowFrames(/*inPlay=*/true); });
const Measurement windowLevelLoads("WindowLevelLoads", WindowLevelLoads);

}  // namespace
}  // namespace toepoke

#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "measurement.h"
#include "timing.h"
#include "watched_game.h"

namespace toepoke {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;

/// The largest reading so far, and where in the game it was taken.
struct Worst {
  void Note(double reading) {
    if (reading <= value) return;
    value = reading;
    place = Whereabouts();
  }

  double value = 0;
  std::string place;
};

/// Keeps a long run short. Call it after each frame; it says whether that one was drawn.
bool DrawOneFrameIn(int count) {
  return std::exchange(Module<Graphics>().autoDraw, Time::frameCount() % count == 0);
}

/// The bot plays every designed level. Then comes the heaviest screen, and random taps open the others. The
/// most draws and triangles are counted apart in play and in those screens, whose shelves of footballers hold
/// more.
Figures PlayThrough() {
  WatchedGame game({.keepsPrograms = true});
  game.Boot();
  Samples wall, cpu;
  Worst longest;
  struct Most {
    Worst draws, triangles;
  } inPlay, inMenus;
  Most* most = &inPlay;
  game.afterFrame = [&](FrameTime time) {
    if (!DrawOneFrameIn(8)) return;
    wall.Add(time.wallMs);
    cpu.Add(time.cpuMs);
    longest.Note(time.wallMs);
    most->draws.Note(Module<Graphics>().stats().draws);
    most->triangles.Note(Module<Graphics>().stats().triangles);
  };
  game.Run(fmt::format("autoplay {}", DesignedZoneCount()));
  most = &inMenus;
  game.RunUntil([&] { return game.CanTap("CosmeticRoomButton"); });
  game.Tap("CosmeticRoomButton");
  game.RunSeconds(2);
  game.Run("monkey 60");
  return {
      {{"fps", 1000 / wall.Mean()},
       {"frame_p99_ms", wall.Percentile(99)},
       {"longest_ms", longest.value},
       {"late_percent", wall.PercentAbove(kFrameBudgetMs)},
       {"cpu_ms", cpu.Mean()},
       {"draws", inPlay.draws.value},
       {"triangles", inPlay.triangles.value},
       {"menu_draws", inMenus.draws.value},
       {"menu_triangles", inMenus.triangles.value},
       {"peak_MiB", PeakMebibytes()}},
      fmt::format("quality {}; longest in {}; most draws in {}, and {} after the zones; most triangles in "
                  "{}, and {} after the zones",
                  Module<Graphics>().quality(), longest.place, inPlay.draws.place, inMenus.draws.place,
                  inPlay.triangles.place, inMenus.triangles.place)};
}

/// Every designed level for the first time: from the request until its first frames have been drawn.
Figures LevelLoads() {
  constexpr int kFramesAfterLoad = 10;
  WatchedGame game({.keepsPrograms = true});
  game.Boot();
  game.RunSeconds(1);
  Samples longestOfEach;
  Worst longest;
  for (const DesignedLevel& level : DesignedLevels()) {
    double longestMs = 0;
    game.afterFrame = [&](FrameTime time) { longestMs = std::max(longestMs, time.wallMs); };
    game.LoadLevel(level.zone, level.level);
    game.RunFrames(kFramesAfterLoad);
    longestOfEach.Add(longestMs);
    longest.Note(longestMs);
  }
  return {{{"longest_ms", longest.value}, {"median_level_ms", longestOfEach.Percentile(50)}},
          fmt::format("{}, {} threads", longest.place, RasteriserThreads())};
}

/// The bot plays the designed zones and then 100 levels more.
Figures Memory() {
  constexpr int kMoreLevels = 100;
  WatchedGame game({.keepsPrograms = true});
  game.Boot();
  int levels = 0;
  const Object watcher;
  Scenes::OnLoaded().Add(watcher, [&](Scene&) { ++levels; });
  game.afterFrame = [](FrameTime) { DrawOneFrameIn(20); };
  const auto countInFirstLevel = [&] {
    const int zone = game.State().zone;
    game.LoadLevel(0, 0);
    game.RunSeconds(10);
    const Snapshot counted = game.State();
    game.LoadLevel(zone, 0);
    return counted;
  };

  game.Run(fmt::format("autoplay {}", DesignedZoneCount()));
  const Snapshot before = countInFirstLevel();
  const double peak = PeakMebibytes();
  for (levels = 0; levels < kMoreLevels;) game.Run("autoplay 1");
  const Snapshot after = countInFirstLevel();
  return {{{"peak_MiB", peak},
           {"growth_percent", 100 * (PeakMebibytes() / peak - 1)},
           {"more_objects", after.objects - before.objects},
           {"more_entities", after.entities - before.entities}},
          fmt::format("{} objects, {} entities", before.objects, before.entities)};
}

const Measurement warmLoads("LevelLoads/warm", LevelLoads);
const Measurement coldLoads("LevelLoads/cold", LevelLoads, ShaderCache::Cold);
const Measurement memory("Memory", Memory);
const Measurement playThrough("PlayThrough", PlayThrough);

}  // namespace
}  // namespace toepoke

/*
 * Drives the game from script lines for the bench, times each frame that it runs and lists the
 * levels in the levels database. Zones and levels count from 0 here but from 1 in the `LoadLevel`
 * command, so both numbers go up by one on the way out. The free functions read the shared
 * contexts or the active scene, so they need a running game.
 */
#include "watched_game.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/enum_names.h"
#include "engine/di/container.h"
#include "engine/scene/scene.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/levels/levels_database.h"
#include "model/contexts.h"
#include "playtest/script.h"
#include "timing.h"

namespace toepoke {
namespace {

const LevelsDatabase& Database() { return *Contexts::sharedInstance().meta.levelsDatabase().value; }

}  // namespace

void WatchedGame::Run(const std::string& line) {
  std::stringstream script(line), unread;
  RunScript(*this, script, unread);
}

void WatchedGame::LoadLevel(int zone, int level) {
  // The first wait lets a load already under way finish, and the second waits for the one that the
  // command asks for.
  const auto isIdle = [] { return !IsLevelLoading(); };
  RunUntil(isIdle);
  RunCommand(fmt::format("LoadLevel {} {}", zone + 1, level + 1));
  RunUntil(isIdle);
}

void WatchedGame::RunFrame() {
  const Stopwatch watch;
  Playtest::RunFrame();
  const FrameTime time{watch.wall(), watch.cpu()};
  if (afterFrame) afterFrame(time);
}

std::vector<DesignedLevel> DesignedLevels() {
  std::vector<DesignedLevel> levels;
  for (int zone = 0; zone < DesignedZoneCount(); ++zone) {
    const LevelSet& set = *Database().levelSets[zone];
    // The last pass reads the index `LevelCount()` itself, the bonus level: with a count of 3,
    // levels 0 to 2 are ordinary and 3 is the bonus.
    for (int level = 0; level <= set.LevelCount(); ++level) {
      const std::string& scene = set.GetLevel(level).name;
      if (!scene.empty()) levels.push_back({zone, level, scene, level == set.LevelCount()});
    }
  }
  return levels;
}

int DesignedZoneCount() { return static_cast<int>(Database().levelSets.size()); }

bool IsLevelLoading() { return Scenes::active().container().Resolve<LevelService>().IsLoading(); }

std::string Whereabouts() {
  MetaContext& meta = Contexts::sharedInstance().meta;
  return fmt::format("{}/{}", meta.currentLevel().sceneName, EnumName(meta.gameState().current));
}

}  // namespace toepoke

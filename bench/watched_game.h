#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "playtest/playtest.h"

namespace toepoke {

struct FrameTime {
  double wallMs = 0;
  double cpuMs = 0;
};

/// A playtest that says how long each frame took, drawing included.
class WatchedGame : public Playtest {
 public:
  using Playtest::Playtest;

  /// Runs one line of a playtest script.
  void Run(const std::string& line);
  /// Jumps to a level, both numbers from 0, and waits until it is there.
  void LoadLevel(int zone, int level);

  std::function<void(FrameTime)> afterFrame;

 private:
  void RunFrame() override;
};

struct DesignedLevel {
  int zone;
  int level;
  std::string scene;
  bool isBonus = false;
};

/// In the order of play, bonus levels included. The game must have booted.
std::vector<DesignedLevel> DesignedLevels();
int DesignedZoneCount();

bool IsLevelLoading();
/// The level and the game's state, for notes.
std::string Whereabouts();

}  // namespace toepoke

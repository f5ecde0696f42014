#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "model/game_state.h"

namespace toepoke {

/// What an onlooker can tell of the game at one moment.
struct Snapshot {
  /// Real seconds since the launch.
  double time = 0;
  GameState state = GameState::None;
  GameResult result = GameResult::InProgress;
  GameMode mode = GameMode::Normal;
  /// Both from 0.
  int zone = 0;
  int level = 0;
  std::string scene;
  /// Zero while there is no ball.
  Vec3 ball{0};
  int score = 0;
  int coins = 0;
  /// The names that can be tapped now.
  std::vector<std::string> buttons;
  int objects = 0;
  int entities = 0;
  int draws = 0;
  int triangles = 0;

  static Snapshot Take();
  Json ToJson() const;
};

}  // namespace toepoke

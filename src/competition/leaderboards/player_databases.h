#pragma once

#include <string>
#include <vector>

#include "competition/profiles/flag_pool.h"

namespace toepoke {

/// A drawn player of the tournament's bracket.
struct Opponent {
  std::string name;
  Flag flagSprite;
  int status = 0;
};

/// A fixed table of nicknames, scores and flags, for the oldest of the boards.
class LeaderBoardDatabase {
 public:
  /// How many entries are used; at most the number of scores.
  int sizeOfTDatabase = 0;
  std::vector<std::string> nicknames{"Unknown"};
  std::vector<int> scores{0};
  std::vector<Flag> flags{Flag{}};
};

/// The players whom the daily tournament draws its bracket from.
class TournamentPlayersDatabase {
 public:
  /// Named by country code.
  std::vector<Flag> flagSprites;
  std::shared_ptr<LeaderBoardDatabase> leaderBoardDatabase;
  std::vector<Opponent> players;
};

}  // namespace toepoke

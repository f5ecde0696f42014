#pragma once

#include <string>

#include "engine/core/math.h"

namespace toepoke {

struct CountryLookupSettings;

namespace Marlet::Optimisation::DynamicLeaderboard {

/// What one show did to the player's standing.
struct DynamicLeaderboardGain {
  int oldRank = 0;
  int ranks = 0;
  /// The score after the gain.
  int total = 0;
};

/// The player's rank, score and country on the dynamic board, kept in the key-value store and flushed at
/// every write, and what a show does to them.
class DynamicLeaderboardProgress {
 public:
  static constexpr char CurrentRankKey[] = "Marlet_DynamicLeaderboard_CurrentRank";
  static constexpr char CurrentScoreKey[] = "Marlet_DynamicLeaderboard_CurrentScore";
  static constexpr char CountryCodeKey[] = "Marlet_DynamicLeaderboard_CountryCode";
  /// A new player's rank.
  static constexpr int kStartRank = 15000;
  /// Where a player who reached the top starts again.
  static constexpr int kResetRank = 1500;

  /// Within the ranks that the board shows, whatever the store holds.
  static int GetCurrentRank();
  static void SetCurrentRank(int newRank);
  static int GetCurrentScore();
  static void SetCurrentScore(int newScore);
  /// The stored code, else the fallback of a run whose lookup failed; empty until the lookup has answered.
  static std::string LocalCountryCode();

  /// Asks for the country when none is stored, and sends a player who reached the top back down the board.
  static void Begin(const CountryLookupSettings& countryLookup);
  /// Climbs a drawn number of places, `ranks` from x up to but not including y, and adds the score, which
  /// saturates rather than overflow.
  static DynamicLeaderboardGain Gain(int score, glm::ivec2 ranks);
};

}  // namespace Marlet::Optimisation::DynamicLeaderboard
}  // namespace toepoke

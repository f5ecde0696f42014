/*
 * Moves the player up the board by a random draw and adds up the score, with rank, score and
 * country code held in the key-value store rather than in members. Begin settles the country and
 * the reset from the top; Gain reads the old values, draws, writes the new ones back and returns
 * what changed. A failed lookup leaves its fallback in module state, which LocalCountryCode reads
 * while nothing is stored.
 */
#include "competition/leaderboards/dynamic_leaderboard_progress.h"

#include <algorithm>

#include "competition/profiles/player_profiles.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"

namespace toepoke::Marlet::Optimisation::DynamicLeaderboard {
namespace {

/// The country of a run whose lookup failed.
struct UnstoredCountry {
  std::string code;
};

}  // namespace

int DynamicLeaderboardProgress::GetCurrentRank() {
  // The board starts everybody at its last rank and only climbs from there.
  return std::clamp(Prefs::GetInt(CurrentRankKey, kStartRank), 1, kStartRank);
}

void DynamicLeaderboardProgress::SetCurrentRank(int newRank) {
  Prefs::SetInt(CurrentRankKey, newRank);
  Prefs::Save();
}

int DynamicLeaderboardProgress::GetCurrentScore() { return Prefs::GetInt(CurrentScoreKey, 0); }

void DynamicLeaderboardProgress::SetCurrentScore(int newScore) {
  Prefs::SetInt(CurrentScoreKey, newScore);
  Prefs::Save();
}

std::string DynamicLeaderboardProgress::LocalCountryCode() {
  const std::string stored = Prefs::GetString(CountryCodeKey);
  return stored.empty() ? Module<UnstoredCountry>().code : stored;
}

void DynamicLeaderboardProgress::Begin(const CountryLookupSettings& countryLookup) {
  if (!Prefs::HasKey(CountryCodeKey)) {
    CountryCodeProvider::Lookup(countryLookup, [](std::optional<std::string> code) {
      if (!code) {
        // Not stored, so that the next launch asks again.
        Module<UnstoredCountry>().code = CountryCodeProvider::kFallbackCountryCode;
        return;
      }
      Prefs::SetString(CountryCodeKey, *code);
      Prefs::Save();
    });
  }
  if (GetCurrentRank() <= 1) SetCurrentRank(kResetRank);
}

DynamicLeaderboardGain DynamicLeaderboardProgress::Gain(int score, glm::ivec2 ranks) {
  DynamicLeaderboardGain gain;
  // Read before the writes below, since the returned gain has to tell where the climb began.
  gain.oldRank = GetCurrentRank();
  const int oldScore = GetCurrentScore();
  gain.ranks = Random::Range(ranks.x, ranks.y);
  // Written unclamped: from 15000 a draw of 100 stores 14901, and from 5 a draw of 8 stores -2,
  // which GetCurrentRank reads back as 1 and Begin takes for the top.
  SetCurrentRank(SaturatedSum(SaturatedDifference(gain.oldRank, gain.ranks), 1));
  gain.total = SaturatedSum(oldScore, score);
  SetCurrentScore(gain.total);
  return gain;
}

}  // namespace toepoke::Marlet::Optimisation::DynamicLeaderboard

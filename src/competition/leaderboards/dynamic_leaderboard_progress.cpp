#include "competition/leaderboards/dynamic_leaderboard_progress.h"

#include "competition/profiles/player_profiles.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"

namespace toepoke::Marlet::Optimisation::DynamicLeaderboard {

int DynamicLeaderboardProgress::GetCurrentRank() { return Prefs::GetInt(CurrentRankKey, kStartRank); }

void DynamicLeaderboardProgress::SetCurrentRank(int newRank) {
  Prefs::SetInt(CurrentRankKey, newRank);
  Prefs::Save();
}

int DynamicLeaderboardProgress::GetCurrentScore() { return Prefs::GetInt(CurrentScoreKey, 0); }

void DynamicLeaderboardProgress::SetCurrentScore(int newScore) {
  Prefs::SetInt(CurrentScoreKey, newScore);
  Prefs::Save();
}

std::string DynamicLeaderboardProgress::LocalCountryCode() { return Prefs::GetString(CountryCodeKey); }

void DynamicLeaderboardProgress::Begin(const CountryLookupSettings& countryLookup) {
  if (!Prefs::HasKey(CountryCodeKey)) {
    CountryCodeProvider::Get(countryLookup, [](std::string code) {
      Prefs::SetString(CountryCodeKey, code);
      Prefs::Save();
    });
  }
  if (GetCurrentRank() <= 1) SetCurrentRank(kResetRank);
}

DynamicLeaderboardGain DynamicLeaderboardProgress::Gain(int score, glm::ivec2 ranks) {
  DynamicLeaderboardGain gain;
  gain.oldRank = GetCurrentRank();
  const int oldScore = GetCurrentScore();
  gain.ranks = Random::Range(ranks.x, ranks.y);
  SetCurrentRank(SaturatedSum(SaturatedDifference(gain.oldRank, gain.ranks), 1));
  gain.total = SaturatedSum(oldScore, score);
  SetCurrentScore(gain.total);
  return gain;
}

}  // namespace toepoke::Marlet::Optimisation::DynamicLeaderboard

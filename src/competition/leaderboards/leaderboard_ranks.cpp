/*
 * Works out where a show takes the player on one board, and looks up the colours and the medal of
 * a rank. Initialize reads the stored rank, draws the number of places and sets the members that
 * the column then reads; SaveNewRank writes the outcome back. Smaller ranks are better, so a climb
 * subtracts and a fall adds. The total score is stored apart from the ranks, under one key for all
 * boards.
 */
#include "competition/leaderboards/leaderboard_ranks.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"

namespace toepoke {
namespace {

// Entries are tried in order, so the first wins where ranges overlap. The range {0, 3} covers
// ranks 1 to 3. The result points into the vector and is null when nothing covers the rank.
template <class Entry>
const Entry* FirstCovering(const std::vector<Entry>& entries, const std::vector<RankRange> Entry::*ranges,
                           int rank) {
  for (const Entry& entry : entries) {
    for (const RankRange& range : entry.*ranges) {
      if (range.Contains(rank)) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

// Gives a number of places to move, not a rank: on the default curve a score of 0 earns 5000
// places and 15000 earns 8.
int LeaderboardRankData::GetRankForScore(int score) const {
  return RoundToInt(rankCurve.Evaluate(static_cast<float>(score)));
}

LeaderboardBackgroundColors LeaderboardRankData::GetBackgroundColorsByRank(int rank, bool isPlayer) const {
  LeaderboardBackgroundColors colors;
  if (const auto* entry = FirstCovering(colorData, &LeaderboardRankColorData::rankRanges, rank)) {
    colors.backgroundColor = isPlayer ? entry->playerBackgroundColor : entry->backgroundColor;
  }
  return colors;
}

ui::Picture LeaderboardRankData::GetMedalByRank(int rank) const {
  const auto* entry = FirstCovering(medalData, &LeaderboardMedalData::_ranges, rank);
  return entry ? entry->MedalSprite() : ui::Picture();
}

std::string LeaderboardRankLogic::Key() const {
  // The config name keeps the ranks of different boards apart; renaming a config makes its players
  // start over at playerStartRank.
  return LeaderboardConst::playerRankLeaderboardKey + _data->configName;
}

int LeaderboardRankLogic::GetPlayerRank() const {
  // The board holds its ranks and no others, whatever the store says.
  return std::clamp(Prefs::GetInt(Key(), _data->playerStartRank), LeaderboardConst::firstRank,
                    LeaderboardConst::lastRank);
}

// Later rules override earlier ones: the curve, then the random range if allowed, then 2 to 4
// places when the score did not grow.
int LeaderboardRankLogic::GetRankEarned(int previousScore, int newScore) const {
  int earned = _data->GetRankForScore(newScore);
  if (_data->allowRankRandomRange) earned = Random::Range(_data->rankRandomRange.x, _data->rankRandomRange.y);
  if (newScore <= previousScore) earned = Random::Range(2, 5);
  // Caps the step so that a climb ends at rank 1: from rank 5 a draw of 8 becomes 4. The cap holds
  // for a fall too, where from rank 3 a draw of 4 becomes 2.
  if (SaturatedDifference(PlayerRank, earned) < LeaderboardConst::firstRank) earned = PlayerRank - 1;
  return earned;
}

void LeaderboardRankLogic::Initialize(int previousScore, int newScore) {
  PreviousScore = previousScore;
  NewScore = newScore;
  RankUp = newScore > previousScore;
  // Set before GetRankEarned, which measures its cap against PlayerRank.
  PlayerRank = PreviousRank = GetPlayerRank();
  RankStep = GetRankEarned(previousScore, newScore);
  NewRank = RankUp ? SaturatedDifference(PlayerRank, RankStep) : SaturatedSum(PlayerRank, RankStep);
}

// Starts from PlayerRank, so Initialize must have run, and its own draw may give another rank than
// NewRank.
int LeaderboardRankLogic::GetNextRank(int previousScore, int newScore) const {
  return GetNextRankFromStep(previousScore, newScore, GetRankEarned(previousScore, newScore));
}

int LeaderboardRankLogic::GetNextRankFromStep(int previousScore, int newScore, int rankStep) const {
  return newScore > previousScore ? SaturatedDifference(PlayerRank, rankStep)
                                  : SaturatedSum(PlayerRank, rankStep);
}

// Left unflushed, as is ResetRank; the caller decides when Prefs::Save runs.
void LeaderboardRankLogic::SaveNewRank() const { Prefs::SetInt(Key(), NewRank); }
void LeaderboardRankLogic::ResetRank() const { Prefs::SetInt(Key(), _data->playerStartRank); }

LeaderboardBackgroundColors LeaderboardRankLogic::GetBackgroundColorsByRank(int rank, bool isPlayer) const {
  return _data->GetBackgroundColorsByRank(rank, isPlayer);
}
LeaderboardBackgroundColors LeaderboardRankLogic::GetPlayerBackgroundsColors() const {
  return GetBackgroundColorsByRank(NewRank, true);
}
ui::Picture LeaderboardRankLogic::GetMedalByRank(int rank) const { return _data->GetMedalByRank(rank); }
ui::Picture LeaderboardRankLogic::GetPlayerMedal() const { return GetMedalByRank(NewRank); }

int PlayerTotalScore::Get() { return Prefs::GetInt(kKey, 0); }

int PlayerTotalScore::GetStoringZero() {
  if (!Prefs::HasKey(kKey)) Set(0);
  return Get();
}

void PlayerTotalScore::Set(int score) { Prefs::SetInt(kKey, score); }

void PlayerTotalScore::Save(int score) {
  Set(score);
  Prefs::Save();
}

}  // namespace toepoke

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/ui/picture.h"

namespace toepoke {

namespace LeaderboardConst {
inline constexpr int firstRank = 1;
inline constexpr int lastRank = 10000;
inline constexpr char playerRankLeaderboardKey[] = "LeaderboardPlayerRank";
inline constexpr char playerNameLeaderboardKey[] = "LeaderboardPlayerName";
inline constexpr char defaultPlayerName[] = "Player";
}  // namespace LeaderboardConst

/// A range of ranks (x, y]: the lower bound is out, the upper one in.
struct RankRange {
  int x = 0, y = 0;
  bool Contains(int rank) const { return x < rank && rank <= y; }
};

namespace Meta::Utils {
/// For the editor: the bounds of a two-number range field.
struct MinMaxAttribute {
  int minLimit = 0, maxLimit = 0;
  bool showDebugValues = false, showEditRange = false;
  MinMaxAttribute(int min, int max) : minLimit(min), maxLimit(max) {}
};
}  // namespace Meta::Utils

struct LeaderboardRankColorData {
  std::vector<RankRange> rankRanges;
  Color backgroundColor{1}, rankBackgroundColor{1}, playerBackgroundColor{1}, playerRankBackgroundColor{1};
};

struct LeaderboardMedalData {
  std::vector<RankRange> _ranges;
  ui::Picture _medalSprite;
  const ui::Picture& MedalSprite() const { return _medalSprite; }
};

struct LeaderboardBackgroundColors {
  Color backgroundColor{0, 0, 0, 0};
  Color rankBackgroundColor{0, 0, 0, 0};
};

struct LeaderboardRankData {
  /// The suffix of the stored rank's key.
  std::string configName;
  int playerStartRank = 0;
  /// Ranks earned for a total score.
  Curve rankCurve{{0, 5000}, {15000, 8}};
  bool allowRankRandomRange = true;
  /// x included, y excluded.
  RankRange rankRandomRange{8, 487};
  std::vector<LeaderboardRankColorData> colorData;
  std::vector<LeaderboardMedalData> medalData;

  int GetRankForScore(int score) const;
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const;
  /// Empty when no medal covers the rank.
  ui::Picture GetMedalByRank(int rank) const;
};

/// The player's rank on one board, kept in the key-value store, and the climb of one show.
class LeaderboardRankLogic {
 public:
  explicit LeaderboardRankLogic(std::shared_ptr<LeaderboardRankData> data) : _data(std::move(data)) {}

  int PlayerRank = 0, PreviousRank = 0, NewRank = 0, RankStep = 0;
  int PreviousScore = 0, NewScore = 0;
  bool RankUp = false;

  std::string Key() const;
  void Initialize(int previousScore, int newScore);
  /// The stored rank, within the board's first and last.
  int GetPlayerRank() const;
  /// Draws anew on every call; never takes the player above rank 1.
  int GetRankEarned(int previousScore, int newScore) const;
  int GetNextRank(int previousScore, int newScore) const;
  int GetNextRankFromStep(int previousScore, int newScore, int rankStep) const;
  void SaveNewRank() const;
  void ResetRank() const;
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const;
  LeaderboardBackgroundColors GetPlayerBackgroundsColors() const;
  ui::Picture GetMedalByRank(int rank) const;
  ui::Picture GetPlayerMedal() const;
  const LeaderboardRankData& data() const { return *_data; }

 private:
  std::shared_ptr<LeaderboardRankData> _data;
};

/// The player's score over all rounds, which the end-of-level boards share.
struct PlayerTotalScore {
  static constexpr char kKey[] = "Player Total Score";
  /// 0 when none is stored.
  static int Get();
  /// Stores the 0 of a player who has none, unflushed.
  static int GetStoringZero();
  /// Unflushed.
  static void Set(int score);
  /// Flushed at once.
  static void Save(int score);
};

}  // namespace toepoke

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

#include "engine/scene/behaviour.h"

namespace toepoke {

class AnimatedCounter;
class Contexts;
class MarletAdService;
class TweenAnimation;
namespace ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

struct LeaderboardEntry {
  std::string name;
  float score = 0;
  Flag flag;
};

/// The parts of a row of the board.
class LeaderboardEntryComponents : public Behaviour {
 public:
  Ref<ui::Text> placeTxt, nameTxt, scoreTxt;
  Ref<ui::Image> playerScoreBackground, playerFlag;
};

/// The player's own row, with the round's gain.
class LeaderboardPlayerEntryComponenets : public LeaderboardEntryComponents {
 public:
  Ref<ui::Text> roundScoreTxt;
  Ref<TweenAnimation> punchAnimation;
};

/// The oldest of the boards: the player's total among a fixed table. In the chain of windows after a level it
/// only hands the turn on, for it closes as soon as it is enabled; its double rebuilds it.
class GlobalLeaderBoard : public Behaviour {
 public:
  static constexpr char kPlayerTotalScore[] = "Player Total Score";
  static constexpr char kPlayerCountry[] = "Player Country";

  Ref<ui::RectTransform> entryContainer;
  Template entryTemplate;
  Ref<ui::ScrollRect> scrollRect;
  Ref<GameObject> playerEntry;
  std::vector<Ref<GameObject>> leaderboardEntryTransformList;
  std::vector<LeaderboardEntry> leaderboardEntryList, leaderboardEntryListWithPlayer;
  std::shared_ptr<LeaderBoardDatabase> leaderBoardDatabase;
  std::string playerName = "You";
  float entryHeight = 96;
  int playerPlace = 0;
  int _offset = 10;
  int playerTotalScore = 0;
  int lerpPlaceOffset = 4;
  Ref<TweenAnimation> glissaAnimation;
  Ref<GameObject> container, gameOverSuccesUI, continueButton, doubleRVButton, noThanksLabel;
  std::string adPlacement = "DoubleLeaderboardScore";

  void Inject(Contexts& contexts, MarletAdService& adService);
  void CloseWindow();
  void OnDoubleRvClick();
  void OnRVComplete(bool result);
  /// The player's flag by the stored country, or a random one.
  Flag GetPlayerFlag() const;

 private:
  void OnEnable() override { CloseWindow(); }
  Routine ScrollToPlayer();
  float RowY(int row) const;

  Contexts* _contexts = nullptr;
  MarletAdService* _adService = nullptr;
};

/// For designers: fills a new table with the names and flags of another and scores drawn between two bounds.
class FillLeaderBoardDatabase : public Behaviour {
 public:
  std::shared_ptr<LeaderBoardDatabase> leaderBoardDatabase, newleaderBoardDatabase;
  std::vector<Flag> flagSprites;
  int sizeOfDatabase = 100;
  /// Included, and excluded.
  int minScore = 0, maxScore = 100000;

  /// Leaves the new table's `sizeOfTDatabase` as it was, to be set by hand.
  void Populate();
};

}  // namespace toepoke

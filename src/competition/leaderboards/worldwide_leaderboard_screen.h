#pragma once

#include <functional>
#include <vector>

#include "competition/leaderboards/leaderboard_ranks.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace toepoke {

class CoinsSummaryPanel;
class Contexts;
class Leaderboard;
class LeaderboardLayout;
class MarletAdService;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

/// The window of the end-of-zone chain over the worldwide board: adds the round to the player's total, shows
/// the climb, and doubles the round for a video.
class WorldwideLeaderboardScreen : public Behaviour {
 public:
  static constexpr const char* kPlayerTotalScore = PlayerTotalScore::kKey;
  static constexpr char kPlacement[] = "worldwide_leaderboard";

  Ref<GameObject> topConfettiFxObject, rvButtonObject;
  Ref<Leaderboard> worldwideLeaderboard;
  Ref<LeaderboardLayout> leaderboardLayout;
  Ref<ui::Text> scoreLabel, leagueExpLabel;
  Ref<CoinsSummaryPanel> coinsSummaryPanel;
  float openDelay = 0;
  int previousScore = 0, newScore = 0;
  int newRanks = 0;
  Ref<ui::Image> background;
  Ref<Transform> mainPanel;

  int PreviousScore() const { return previousScore; }
  int NewScore() const { return newScore; }

  void Inject(Contexts& contexts, MarletAdService& adService);
  void ShowLeaderboard(std::function<void()> callback);
  void CloseWindow();
  static int GetPlayerTotalScore();
  void SetPlayerScore(int newCurrentScore);
  static void SavePlayerScore(int score);
  void RvDoublePoint();
  void OnRvWatched(bool success);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnRankProgressionProcessed(int step) { newRanks = step; }
  void OnRankUpdated();
  int RoundScore() const;
  int ZoneLeagueExp() const;
  void RequestLeagueExp();

  Ref<ui::CanvasGroup> _rootCanvas;
  Tween _openSequence;
  /// The zone's league experience as the show found it.
  int _shownLeagueExp = 0;
  Contexts* _contexts = nullptr;
  MarletAdService* _marletAdService = nullptr;
};

struct ColorWithPercentages {
  Color color{1};
  float percentage = 0;
};

/// A colour by share, from the first entry that reaches it.
class LeaderboardColorPicker : public Behaviour {
 public:
  std::vector<ColorWithPercentages> colors;
  Color defaultColor{1};

  Color Evaluate(float percentage) const;
};

}  // namespace toepoke

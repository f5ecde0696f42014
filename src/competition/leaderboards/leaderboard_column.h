#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competition/leaderboards/leaderboard_ranks.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/picture.h"

namespace toepoke {

class LeaderboardLayout;
class TweenAnimation;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

struct LeaderboardPlayerInfo {
  ui::Picture playerFlag;
  ui::Picture playerPicture;
  std::string playerName;
};

struct LeaderboardSlotInfo {
  Vec2 anchoredPosition{0};
  LeaderboardBackgroundColors backgroundColors;
  ui::Picture medal;
  LeaderboardPlayerInfo playerInfo;
  int rank = 0;
  int score = 0;
  bool showScore = true;
  bool isPlayer = false;
};

/// One row of the board.
class LeaderboardPlayerSlot : public Behaviour {
 public:
  int _scoreValue = 0;
  Event<const std::string&> nameChanged;
  Ref<ui::Text> _rankTxt, _playerName, _score;
  Color _playerScoreColor{1};
  Ref<ui::Image> _background;
  Ref<GameObject> _backgroundShadow;
  Ref<ui::Image> _rankBackground, _medal, _picture, _flagIcon;
  Ref<GameObject> _outline, _youIndicator;
  std::vector<Ref<GameObject>> _fxValidation;
  Ref<TweenAnimation> _uiShiny;

  int Rank() const { return _rank; }
  void Rank(int rank);
  int Score() const { return _scoreValue; }
  void Score(int score);
  float Height() const;
  Vec2 AnchoredPosition() const;
  void AnchoredPosition(Vec2 position);
  ui::RectTransform& RectTransform() const;
  const LeaderboardSlotInfo& SlotInfo() const { return _slotInfo; }

  void SetSlotInfo(const LeaderboardSlotInfo& info);
  /// Colours and medal for a new rank.
  void SetRankLook(int rank, const LeaderboardBackgroundColors& colors, const ui::Picture& medal);
  void PlayValidation();
  void HideValidation();
  /// Renames the player, as an edit of the name would.
  void EditName(const std::string& name);

 private:
  int _rank = 0;
  LeaderboardSlotInfo _slotInfo;
};

/// Places the slots of the column and recycles them as the column moves.
class LeaderboardLayoutUI {
 public:
  LeaderboardLayoutUI(LeaderboardLayout& layout, LeaderboardRankLogic& rankLogic);

  /// The other slots, top first.
  std::vector<Ref<LeaderboardPlayerSlot>> _slots;
  Ref<LeaderboardPlayerSlot> PlayerSlot;

  void Fill(std::optional<LeaderboardPlayerInfo> playerInfo);
  float Step() const;
  void Focus(int index);
  /// The player's slot stays still under the layout while the column moves.
  void DetachPlayerSlot();
  void Clear();
  void SwitchLastSlotIndex();
  void MoveLastSlots();
  void RefreshPlayerRank();
  void RefreshPlayerRankWithoutValidation();

 private:
  /// A new made-up player, under a name that no other row shows.
  LeaderboardSlotInfo MakeOther(int rank, Vec2 position) const;
  bool IsShown(const std::string& name) const;
  void Show(LeaderboardPlayerSlot& slot, const LeaderboardSlotInfo& info) const;

  LeaderboardLayout& _leaderboard;
  LeaderboardRankLogic& _rankLogic;
  LeaderboardPlayerInfo _playerInfo;
};

}  // namespace toepoke

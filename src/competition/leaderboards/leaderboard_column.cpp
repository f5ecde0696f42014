/*
 * Builds a column of player rows and reuses them to show a climb or a fall of any length with a
 * fixed number of slots. Fill lays the rows out around the player's old rank, SwitchLastSlotIndex
 * carries a row from one end to the other, MoveLastSlots opens a gap at the new rank and
 * RefreshPlayerRank puts that rank on the player's own slot. The ranks, the score and the
 * direction come from the shared LeaderboardRankLogic, which must be initialized before Fill. The
 * player's slot is kept outside _slots, so that recycling and shifting leave it alone.
 */
#include "competition/leaderboards/leaderboard_column.h"

#include <algorithm>

#include "competition/leaderboards/worldwide_leaderboard.h"
#include "competition/profiles/player_profiles.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/remote_config/progression.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

// A picture of another kind than Plain counts as present even without a sprite.
bool IsEmpty(const ui::Picture& picture) {
  return picture.kind == ui::Picture::Kind::Plain && !picture.sprite;
}

/// Enough that a name of a pool larger than the board is almost always new.
constexpr int kNameDraws = 16;

}  // namespace

// One slot.

void LeaderboardPlayerSlot::Rank(int rank) {
  // The rank is held twice, in _rank and in _slotInfo, so both change here even when the row has
  // no rank text.
  _rank = rank;
  _slotInfo.rank = rank;
  if (_rankTxt) _rankTxt->text("#" + std::to_string(rank));
}

void LeaderboardPlayerSlot::Score(int score) {
  _scoreValue = score;
  _slotInfo.score = score;
  if (!_score) return;
  std::string text = std::to_string(score);
  if (Remote<MetaUpgradesConfig>().isEnabled) text += " <sprite name=\"Trophy\">";
  _score->text(std::move(text));
}

ui::RectTransform& LeaderboardPlayerSlot::RectTransform() const { return *GetComponent<ui::RectTransform>(); }
float LeaderboardPlayerSlot::Height() const { return RectTransform().size().y; }
Vec2 LeaderboardPlayerSlot::AnchoredPosition() const { return RectTransform().anchoredPosition(); }
void LeaderboardPlayerSlot::AnchoredPosition(Vec2 position) { RectTransform().anchoredPosition(position); }

void LeaderboardPlayerSlot::SetRankLook(int rank, const LeaderboardBackgroundColors& colors,
                                        const ui::Picture& medal) {
  Rank(rank);
  _slotInfo.backgroundColors = colors;
  _slotInfo.medal = medal;
  // The player's row keeps its own background. This reads _slotInfo.isPlayer, so SetSlotInfo has
  // to store the new info before it calls here.
  if (_background && !_slotInfo.isPlayer) _background->color = colors.backgroundColor;
  // The medal takes the place of the number: rank 2 with a medal hides the rank text and its
  // background, while rank 4, or rank 2 without a picture, shows them.
  const bool hasMedal = rank >= 1 && rank <= 3 && !IsEmpty(medal);
  if (_medal) {
    _medal->gameObject().SetActive(hasMedal);
    if (hasMedal) _medal->sprite = medal;
  }
  if (_rankTxt) _rankTxt->gameObject().SetActive(!hasMedal);
  if (_rankBackground) _rankBackground->gameObject().SetActive(!hasMedal);
}

// Sets every part again from the info, because a recycled slot still wears the look of the player
// it showed before. Parts that the prefab leaves unset are skipped.
void LeaderboardPlayerSlot::SetSlotInfo(const LeaderboardSlotInfo& info) {
  _slotInfo = info;
  AnchoredPosition(info.anchoredPosition);
  SetRankLook(info.rank, info.backgroundColors, info.medal);
  if (_flagIcon) {
    _flagIcon->gameObject().SetActive(true);
    // The icon is switched off as a component when there is no flag, while its object stays
    // active.
    _flagIcon->enabled(!IsEmpty(info.playerInfo.playerFlag));
    _flagIcon->sprite = info.playerInfo.playerFlag;
  }
  if (_picture) _picture->sprite = info.playerInfo.playerPicture;
  if (_playerName) _playerName->text(info.playerInfo.playerName);
  Score(info.score);
  if (_score) {
    _score->gameObject().SetActive(info.showScore);
    if (info.isPlayer) _score->color = _playerScoreColor;
  }
  if (_outline) _outline->SetActive(info.isPlayer);
  if (_youIndicator) _youIndicator->SetActive(info.isPlayer);
  if (_backgroundShadow) _backgroundShadow->SetActive(!info.isPlayer);
  HideValidation();
}

void LeaderboardPlayerSlot::PlayValidation() {
  if (_uiShiny) _uiShiny->tween().Restart();
  for (const auto& fx : _fxValidation) {
    if (fx) fx->SetActive(true);
  }
}

void LeaderboardPlayerSlot::HideValidation() {
  for (const auto& fx : _fxValidation) {
    if (fx) fx->SetActive(false);
  }
}

// Unlike SetSlotInfo, this raises nameChanged, through which the column's constructor has the new
// name stored.
void LeaderboardPlayerSlot::EditName(const std::string& name) {
  _slotInfo.playerInfo.playerName = name;
  if (_playerName) _playerName->text(name);
  nameChanged.Invoke(name);
}

// The column.

LeaderboardLayoutUI::LeaderboardLayoutUI(LeaderboardLayout& layout, LeaderboardRankLogic& rankLogic)
    : _leaderboard(layout), _rankLogic(rankLogic) {
  const LeaderboardData& data = *layout._leaderboardData;
  GameObject& parent = layout._slotParent->gameObject();
  const auto make = [&] {
    return Ref(parent.AddChild(data.slotPrefab).GetComponent<LeaderboardPlayerSlot>());
  };
  // Made first because Step measures the player's slot, and the sizing of the parent below calls
  // Step.
  PlayerSlot = make();
  // Starts at 1 since the player's slot is one of slotCount: a count of 8 gives 7 other slots.
  for (int i = 1; i < data.slotCount; ++i) _slots.push_back(make());
  // Last among its siblings, so that it is drawn over the rows that pass it.
  PlayerSlot->gameObject().transform().SetAsLastSibling();
  ui::RectTransform& rect = *layout._slotParent;
  rect.size(rect.size() + Vec2(0, Step() * static_cast<float>(data.slotCount)));
  PlayerSlot->nameChanged.Add(&layout, [](const std::string& name) {
    Prefs::SetString(LeaderboardConst::playerNameLeaderboardKey, name);
  });
}

float LeaderboardLayoutUI::Step() const {
  return PlayerSlot->Height() + _leaderboard._leaderboardData->spacing;
}

bool LeaderboardLayoutUI::IsShown(const std::string& name) const {
  if (PlayerSlot && PlayerSlot->SlotInfo().playerInfo.playerName == name) return true;
  return std::ranges::any_of(_slots, [&name](const Ref<LeaderboardPlayerSlot>& slot) {
    // Hidden slots do not count, as the name they still hold is on nobody's screen.
    return slot && slot->gameObject().activeSelf() && slot->SlotInfo().playerInfo.playerName == name;
  });
}

LeaderboardSlotInfo LeaderboardLayoutUI::MakeOther(int rank, Vec2 position) const {
  const LeaderboardData& data = *_leaderboard._leaderboardData;
  LeaderboardSlotInfo info;
  info.anchoredPosition = position;
  info.rank = rank;
  // Others start out with the player's new score; SwitchLastSlotIndex later raises those who stay
  // ahead.
  info.score = _rankLogic.NewScore;
  info.backgroundColors = _rankLogic.GetBackgroundColorsByRank(rank, false);
  info.medal = _rankLogic.GetMedalByRank(rank);
  // A long climb meets more players than there are pictures: they repeat rather than all turn anonymous.
  if (const auto& pool = _leaderboard._picturesPool;
      pool && std::ssize(pool->picked) >= std::ssize(pool->_pictures)) {
    pool->ClearPick();
  }
  const auto generator = PlayerProfileGenerator::Instance();
  // Nobody shows twice: while another row wears the name drawn, another is drawn, as far as the pool allows.
  std::string name;
  // Gives up after kNameDraws tries and keeps the last name drawn, so a pool smaller than the
  // board repeats a name instead of looping forever. Without a generator or a pool the name stays
  // empty.
  for (int draw = 0; draw < kNameDraws && generator && generator->NamesPool; ++draw) {
    name = generator->NamesPool->GetRandomString(2, 14);
    if (!IsShown(name)) break;
  }
  info.playerInfo.playerName = name;
  if (data.flagPool) {
    if (const Flag* flag = data.flagPool->Random()) info.playerInfo.playerFlag = flag->picture;
  }
  info.playerInfo.playerPicture = PlayerProfileGenerator::GetProfile(name)->Picture;
  return info;
}

void LeaderboardLayoutUI::Show(LeaderboardPlayerSlot& slot, const LeaderboardSlotInfo& info) const {
  slot.SetSlotInfo(info);
  // A slot past the top of the board has nobody to show.
  slot.gameObject().SetActive(info.rank >= LeaderboardConst::firstRank);
}

void LeaderboardLayoutUI::Fill(std::optional<LeaderboardPlayerInfo> playerInfo) {
  if (!playerInfo || playerInfo->playerName.empty()) {
    _playerInfo = {
        .playerFlag = {}, .playerPicture = PlayerProfileGenerator::GetAnonymPicture(), .playerName = "You"};
  } else {
    _playerInfo = *playerInfo;
    Prefs::SetString(LeaderboardConst::playerNameLeaderboardKey, _playerInfo.playerName);
  }
  const LeaderboardData& data = *_leaderboard._leaderboardData;
  const int playerRank = _rankLogic.PlayerRank;
  // The row the player takes. With playerSlotIndex 3, rank 50 puts 47, 48 and 49 above the player
  // and 51 next below, while rank 2 puts the player in the top row. Rank 3 also sits in row 3, and
  // the row that would be rank 0 is hidden by Show.
  const int offset = playerRank < data.playerSlotIndex ? 0 : data.playerSlotIndex;
  auto next = _slots.begin();
  for (int i = 0; i < data.slotCount; ++i) {
    const Vec2 position(0, -static_cast<float>(i) * Step());
    if (i == offset) {
      LeaderboardSlotInfo info;
      info.anchoredPosition = position;
      info.rank = playerRank;
      info.backgroundColors = _rankLogic.GetBackgroundColorsByRank(playerRank, true);
      info.medal = _rankLogic.GetMedalByRank(playerRank);
      info.playerInfo = _playerInfo;
      info.score = _rankLogic.NewScore;
      info.isPlayer = true;
      Show(*PlayerSlot, info);
    } else if (next != _slots.end()) {
      Show(**next++, MakeOther(playerRank + i - offset, position));
    }
  }
  Focus(playerRank < data.playerSlotIndex ? 2 : 1);
}

// Shifts the whole column down by index rows: index 2 with rows 100 apart puts the parent at -200.
// An empty column goes to 0.
void LeaderboardLayoutUI::Focus(int index) {
  const float height = _slots.empty() ? 0 : _slots.front()->Height() + _leaderboard._leaderboardData->spacing;
  _leaderboard._slotParent->SetAnchoredY(-static_cast<float>(index) * height);
}

void LeaderboardLayoutUI::DetachPlayerSlot() {
  // The column's slots move one by one and its parent stays, so the player's slot stays where it is, on top.
  PlayerSlot->transform().SetAsLastSibling();
}

void LeaderboardLayoutUI::Clear() {
  // Reads the rank from the slot rather than from the rank logic, so it follows whatever rank the
  // row shows at that moment.
  Focus(PlayerSlot->Rank() >= _leaderboard._leaderboardData->playerSlotIndex ? 1 : 0);
  PlayerSlot->transform().SetAsLastSibling();
}

// Moves one slot from the end the column leaves behind to the end it is heading for, under a newly
// made player. Relies on _slots being ordered top first, and keeps it so.
void LeaderboardLayoutUI::SwitchLastSlotIndex() {
  if (_slots.empty()) return;
  const float step = Step();
  if (_rankLogic.RankUp) {
    LeaderboardPlayerSlot& first = *_slots.front();
    const int rank = first.Rank() - 1;
    // At the top of the board nobody is further ahead, so no slot is moved, but the scores below
    // are still raised.
    if (rank >= LeaderboardConst::firstRank) {
      Ref<LeaderboardPlayerSlot> last = _slots.back();
      // Taken out of _slots before MakeOther runs, so that the name it is giving up does not count
      // as shown. The copied Ref keeps hold of the slot meanwhile.
      _slots.pop_back();
      Show(*last, MakeOther(rank, first.AnchoredPosition() + Vec2(0, step)));
      _slots.insert(_slots.begin(), last);
    }
    // The players still ahead hold one point more than the player.
    std::vector<Ref<LeaderboardPlayerSlot>> ahead;
    for (const auto& slot : _slots) {
      if (slot->Rank() <= _rankLogic.NewRank) ahead.push_back(slot);
    }
    // The last of them is left out, being the one the player is about to pass. With NewRank 40 and
    // rows 38, 39 and 40, the first two get the player's score plus 1 and row 40 keeps its own.
    for (size_t i = 0; i + 1 < ahead.size(); ++i) ahead[i]->Score(SaturatedSum(PlayerSlot->Score(), 1));
  } else {
    LeaderboardPlayerSlot& last = *_slots.back();
    const int rank = last.Rank() + 1;
    // Nobody ranks below the last place, so the column keeps its slots as they are.
    if (rank > LeaderboardConst::lastRank) return;
    Ref<LeaderboardPlayerSlot> first = _slots.front();
    _slots.erase(_slots.begin());
    Show(*first, MakeOther(rank, last.AnchoredPosition() - Vec2(0, step)));
    _slots.push_back(first);
  }
}

// Makes room for the player at NewRank. On a climb to 40 the rows from 40 down each drop one place
// and one step, so 40 becomes 41; on a fall to 40 the rows up to 40 rise, so 40 becomes 39.
void LeaderboardLayoutUI::MoveLastSlots() {
  const float step = Step();
  for (const auto& slot : _slots) {
    const int rank = slot->Rank();
    if (_rankLogic.RankUp ? rank >= _rankLogic.NewRank : rank <= _rankLogic.NewRank) {
      const int moved = _rankLogic.RankUp ? rank + 1 : rank - 1;
      slot->AnchoredPosition(slot->AnchoredPosition() + Vec2(0, _rankLogic.RankUp ? -step : step));
      slot->SetRankLook(moved, _rankLogic.GetBackgroundColorsByRank(moved, false),
                        _rankLogic.GetMedalByRank(moved));
      // A row pushed up from rank 1 would be rank 0, so it is hidden.
      slot->gameObject().SetActive(moved >= LeaderboardConst::firstRank);
    }
  }
}

void LeaderboardLayoutUI::RefreshPlayerRank() {
  RefreshPlayerRankWithoutValidation();
  PlayerSlot->PlayValidation();
}

// Takes the look of NewRank, the rank after the move, while Fill showed PlayerRank.
void LeaderboardLayoutUI::RefreshPlayerRankWithoutValidation() {
  PlayerSlot->SetRankLook(_rankLogic.NewRank, _rankLogic.GetPlayerBackgroundsColors(),
                          _rankLogic.GetPlayerMedal());
}

}  // namespace toepoke

#include "competition/leaderboards/worldwide_leaderboard.h"

#include <algorithm>
#include <cmath>

#include "competition/profiles/player_profiles.h"
#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/progression.h"
#include "model/context_systems.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "services/ads/marlet_ad_service.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_pennon.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

bool IsEmpty(const ui::Picture& picture) {
  return picture.kind == ui::Picture::Kind::Plain && !picture.sprite;
}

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

/// Moves each slot by `offset` in a straight line over `seconds` of real time; says how long it took.
Routine MoveAll(std::vector<Ref<LeaderboardPlayerSlot>> slots, float offset, float seconds, float* took) {
  std::vector<Vec2> from;
  for (const auto& slot : slots) from.push_back(slot->AnchoredPosition());
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
    const float t = std::clamp(elapsed / seconds, 0.f, 1.f);
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i]) slots[i]->AnchoredPosition(from[i] + Vec2(0, offset * t));
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) slots[i]->AnchoredPosition(from[i] + Vec2(0, offset));
  }
  *took = elapsed;
}

Routine WaitFor(float seconds) { co_await RealSeconds(seconds); }

Routine ScaleOver(Ref<Transform> target, float to, float seconds) {
  const Vec3 from = target->localScale();
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
    if (target) target->localScale(glm::mix(from, Vec3(to), std::clamp(elapsed / seconds, 0.f, 1.f)));
  }
  if (target) target->localScale(Vec3(to));
}

}  // namespace

// Rank data and logic.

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
  return LeaderboardConst::playerRankLeaderboardKey + _data->configName;
}

int LeaderboardRankLogic::GetPlayerRank() const { return Prefs::GetInt(Key(), _data->playerStartRank); }

int LeaderboardRankLogic::GetRankEarned(int previousScore, int newScore) const {
  int earned = _data->GetRankForScore(newScore);
  if (_data->allowRankRandomRange) earned = Random::Range(_data->rankRandomRange.x, _data->rankRandomRange.y);
  if (newScore <= previousScore) earned = Random::Range(2, 5);
  if (PlayerRank - earned < LeaderboardConst::firstRank) earned = PlayerRank - 1;
  return earned;
}

void LeaderboardRankLogic::Initialize(int previousScore, int newScore) {
  PreviousScore = previousScore;
  NewScore = newScore;
  RankUp = newScore > previousScore;
  PlayerRank = PreviousRank = GetPlayerRank();
  RankStep = GetRankEarned(previousScore, newScore);
  NewRank = RankUp ? PlayerRank - RankStep : PlayerRank + RankStep;
}

int LeaderboardRankLogic::GetNextRank(int previousScore, int newScore) const {
  return GetNextRankFromStep(previousScore, newScore, GetRankEarned(previousScore, newScore));
}

int LeaderboardRankLogic::GetNextRankFromStep(int previousScore, int newScore, int rankStep) const {
  return newScore > previousScore ? PlayerRank - rankStep : PlayerRank + rankStep;
}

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

// One slot.

void LeaderboardPlayerSlot::Rank(int rank) {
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
  if (_background && !_slotInfo.isPlayer) _background->color = colors.backgroundColor;
  const bool hasMedal = rank >= 1 && rank <= 3 && !IsEmpty(medal);
  if (_medal) {
    _medal->gameObject().SetActive(hasMedal);
    if (hasMedal) _medal->sprite = medal;
  }
  if (_rankTxt) _rankTxt->gameObject().SetActive(!hasMedal);
  if (_rankBackground) _rankBackground->gameObject().SetActive(!hasMedal);
}

void LeaderboardPlayerSlot::SetSlotInfo(const LeaderboardSlotInfo& info) {
  _slotInfo = info;
  AnchoredPosition(info.anchoredPosition);
  SetRankLook(info.rank, info.backgroundColors, info.medal);
  if (_flagIcon) {
    _flagIcon->gameObject().SetActive(true);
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
  PlayerSlot = make();
  for (int i = 1; i < data.slotCount; ++i) _slots.push_back(make());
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

LeaderboardSlotInfo LeaderboardLayoutUI::MakeOther(int rank, Vec2 position) const {
  const LeaderboardData& data = *_leaderboard._leaderboardData;
  LeaderboardSlotInfo info;
  info.anchoredPosition = position;
  info.rank = rank;
  info.score = _rankLogic.NewScore;
  info.backgroundColors = _rankLogic.GetBackgroundColorsByRank(rank, false);
  info.medal = _rankLogic.GetMedalByRank(rank);
  // A long climb meets more players than there are pictures: they repeat rather than all turn anonymous.
  if (const auto& pool = _leaderboard._picturesPool;
      pool && std::ssize(pool->picked) >= std::ssize(pool->_pictures)) {
    pool->ClearPick();
  }
  const auto generator = PlayerProfileGenerator::Instance();
  std::string name;
  if (generator && generator->NamesPool) name = generator->NamesPool->GetRandomString(2, 14);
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

void LeaderboardLayoutUI::Focus(int index) {
  const float height = _slots.empty() ? 0 : _slots.front()->Height() + _leaderboard._leaderboardData->spacing;
  _leaderboard._slotParent->SetAnchoredY(-static_cast<float>(index) * height);
}

void LeaderboardLayoutUI::DetachPlayerSlot() {
  // The column's slots move one by one and its parent stays, so the player's slot stays where it is, on top.
  PlayerSlot->transform().SetAsLastSibling();
}

void LeaderboardLayoutUI::Clear() {
  Focus(PlayerSlot->Rank() >= _leaderboard._leaderboardData->playerSlotIndex ? 1 : 0);
  PlayerSlot->transform().SetAsLastSibling();
}

void LeaderboardLayoutUI::SwitchLastSlotIndex() {
  if (_slots.empty()) return;
  const float step = Step();
  if (_rankLogic.RankUp) {
    LeaderboardPlayerSlot& first = *_slots.front();
    const int rank = first.Rank() - 1;
    if (rank >= LeaderboardConst::firstRank) {
      Ref<LeaderboardPlayerSlot> last = _slots.back();
      _slots.pop_back();
      Show(*last, MakeOther(rank, first.AnchoredPosition() + Vec2(0, step)));
      _slots.insert(_slots.begin(), last);
    }
    // The players still ahead hold one point more than the player.
    std::vector<Ref<LeaderboardPlayerSlot>> ahead;
    for (const auto& slot : _slots) {
      if (slot->Rank() <= _rankLogic.NewRank) ahead.push_back(slot);
    }
    for (size_t i = 0; i + 1 < ahead.size(); ++i) ahead[i]->Score(SaturatedSum(PlayerSlot->Score(), 1));
  } else {
    LeaderboardPlayerSlot& last = *_slots.back();
    const int rank = last.Rank() + 1;
    if (rank > LeaderboardConst::lastRank) return;
    Ref<LeaderboardPlayerSlot> first = _slots.front();
    _slots.erase(_slots.begin());
    Show(*first, MakeOther(rank, last.AnchoredPosition() - Vec2(0, step)));
    _slots.push_back(first);
  }
}

void LeaderboardLayoutUI::MoveLastSlots() {
  const float step = Step();
  for (const auto& slot : _slots) {
    const int rank = slot->Rank();
    if (_rankLogic.RankUp ? rank >= _rankLogic.NewRank : rank <= _rankLogic.NewRank) {
      const int moved = _rankLogic.RankUp ? rank + 1 : rank - 1;
      slot->AnchoredPosition(slot->AnchoredPosition() + Vec2(0, _rankLogic.RankUp ? -step : step));
      slot->SetRankLook(moved, _rankLogic.GetBackgroundColorsByRank(moved, false),
                        _rankLogic.GetMedalByRank(moved));
      slot->gameObject().SetActive(moved >= LeaderboardConst::firstRank);
    }
  }
}

void LeaderboardLayoutUI::RefreshPlayerRank() {
  RefreshPlayerRankWithoutValidation();
  PlayerSlot->PlayValidation();
}

void LeaderboardLayoutUI::RefreshPlayerRankWithoutValidation() {
  PlayerSlot->SetRankLook(_rankLogic.NewRank, _rankLogic.GetPlayerBackgroundsColors(),
                          _rankLogic.GetPlayerMedal());
}

// The climb.

Routine LeaderboardLayoutAnimation::LaunchAnimationAsync(LeaderboardRankLogic& rankLogic) {
  const int rank = _layoutUI.PlayerSlot->Rank();
  if (rank <= LeaderboardConst::firstRank || rank >= LeaderboardConst::lastRank) {
    co_await RealSeconds(_firstPlaceDuration / 1000.0);
    co_return;
  }
  _layoutUI.DetachPlayerSlot();
  _layoutUI.RefreshPlayerRankWithoutValidation();
  const Ref<Transform> player = _layoutUI.PlayerSlot->transform();
  const auto& data = _leaderboardAnimationData;
  co_await ScaleOver(player, data.playerUpScaleFactor, data.playerUpScaleDuration);
  co_await StepThroughRanks(rankLogic);
  co_await RealSeconds(_delayBetweenAnimPhase / 1000.0);
  _layoutUI.MoveLastSlots();
  co_await NextFrame();
  _layoutUI.SwitchLastSlotIndex();
  co_await ScaleOver(player, 1, data.playerDownScaleDuration);
  co_await RealSeconds(_delayBetweenAnimPhase / 1000.0);
  rankUpdated.Invoke();
  _layoutUI.RefreshPlayerRank();
  co_await RealSeconds(data.WaitingTimeInMilliSeconds() / 1000.0);
}

Routine LeaderboardLayoutAnimation::StepThroughRanks(LeaderboardRankLogic& rankLogic) {
  const float duration = rankLogic.RankStep <= 9 ? 0.3f : _leaderboardAnimationData.duration;
  const float direction = rankLogic.RankUp ? -1.f : 1.f;
  const float step = _layoutUI.PlayerSlot->Height() + _margin;
  float elapsed = 0, scheduled = 0;
  for (int i = 0; i < rankLogic.RankStep; ++i) {
    rankProgressionProcessed.Invoke(i);
    const float stepTime =
        (duration - elapsed) / std::pow(static_cast<float>(rankLogic.RankStep - i), _rankStepPower);
    scheduled += stepTime;
    if (elapsed <= scheduled) {
      float took = 0;
      co_await MoveAll(_layoutUI._slots, direction * step, stepTime, &took);
      elapsed += took;
    } else {
      for (const auto& slot : _layoutUI._slots)
        slot->AnchoredPosition(slot->AnchoredPosition() + Vec2(0, direction * step));
    }
    _layoutUI.SwitchLastSlotIndex();
  }
  _layoutUI.PlayerSlot->Score(rankLogic.NewScore);
}

void LeaderboardAnalytics::Send(const std::string& eventName) const {
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  Json properties = Json::Object();
  properties.Set("level_number", storage.GetCurrentLevel());
  properties.Set("game_count", std::to_string(storage.GetGameCount()));
  properties.Set("previous_rank", _rankLogic.PreviousRank);
  properties.Set("new_rank", _rankLogic.NewRank);
  MarletPennon::TrackCustomEvent(eventName, properties, "custom");
}

// The layout.

void LeaderboardLayout::Awake() { Create(); }

void LeaderboardLayout::Create() {
  if (_rankLogic) return;
  _rankLogic = std::make_unique<LeaderboardRankLogic>(_leaderboardRankData);
  _layoutUI = std::make_unique<LeaderboardLayoutUI>(*this, *_rankLogic);
  _layoutAnimation = std::make_unique<LeaderboardLayoutAnimation>(*_layoutUI, *_leaderboardAnimationData,
                                                                  _leaderboardData->spacing);
  _analytics = std::make_unique<LeaderboardAnalytics>(*_rankLogic);
  _layoutAnimation->rankProgressionProcessed.Add(this,
                                                 [this](int step) { rankProgressionProcessed.Invoke(step); });
  _layoutAnimation->rankUpdated.Add(this, [this] { rankUpdated.Invoke(); });
}

void LeaderboardLayout::Initialize(int previousScore, int newScore) {
  Create();
  _rankLogic->Initialize(previousScore, newScore);
  if (_picturesPool) _picturesPool->ClearPick();
  _layoutUI->Fill(_playerInfo);
}

Task<> LeaderboardLayout::ShowAsync() {
  _analytics->Send("show_leaderboard");
  IsAnimating = true;
  _animationCancelSource = StartRoutine(Show());
  return _animationCancelSource;
}

Routine LeaderboardLayout::Show() {
  co_await _layoutAnimation->LaunchAnimationAsync(*_rankLogic);
  _rankLogic->SaveNewRank();
  IsAnimating = false;
}

void LeaderboardLayout::Hide() {
  _animationCancelSource.Cancel();
  // A climb cut short still ends on its new rank, before anyone reads it again.
  if (std::exchange(IsAnimating, false)) _rankLogic->SaveNewRank();
  _analytics->Send("hide_leaderboard");
  _layoutUI->Clear();
}

void LeaderboardLayout::SetPlayerInfo(std::string playerName, ui::Picture playerFlag,
                                      ui::Picture playerPicture) {
  _playerInfo = LeaderboardPlayerInfo{std::move(playerFlag), std::move(playerPicture), std::move(playerName)};
}

LeaderboardRankLogic& LeaderboardLayout::RankLogic() {
  Create();
  return *_rankLogic;
}

int LeaderboardLayout::GetNextRank(int previousScore, int newScore) const {
  return _rankLogic->GetNextRank(previousScore, newScore);
}
int LeaderboardLayout::GetNextRankFromStep(int previousScore, int newScore, int rankStep) const {
  return _rankLogic->GetNextRankFromStep(previousScore, newScore, rankStep);
}
int LeaderboardLayout::GetRankEarned(int previousScore, int newScore) const {
  return _rankLogic->GetRankEarned(previousScore, newScore);
}

// The board.

void Leaderboard::Awake() {
  if (!First) First = this;
  if (!_config) _config = std::make_shared<LeaderboardConfigData>();
}

void Leaderboard::Start() {
  _layout->rankUpdated.Add(this, [this] {
    if (_audio && _audio->_audioSource && _config->endSFXOneShot) {
      _audio->_audioSource->PlayOneShot(_config->endSFXOneShot);
    }
  });
}

void Leaderboard::OnDestroy() {
  if (First.get() == this) First = {};
}

bool Leaderboard::IsVisible() const { return _canvas && _canvas->activeSelf(); }
bool Leaderboard::IsInteractionCanvasVisible() const {
  return _interactionCanvas && _interactionCanvas->activeSelf();
}

void Leaderboard::Show(int previousScore, int newScore, std::function<void()> onComplete) {
  const LeaderboardRankLogic& logic = _layout->RankLogic();
  const std::string& name = logic.data().configName;
  const auto resetOnce = [&](bool& shown, const char* message) {
    if (std::exchange(shown, true)) return;
    if (logic.GetPlayerRank() == LeaderboardConst::firstRank) {
      Log::Info("{}", message);
      logic.ResetRank();
    }
  };
  if (name == "ENDLESS") resetOnce(firstTimeShownInEndlessLeaderboardScreen, "Resetting endless leaderboard");
  if (name == "WORLDWIDE") {
    resetOnce(firstTimeShownInWorldwideLeaderboardScreen, "Resetting worldwide leaderboard");
  }
  _leaderboardEnded = std::move(onComplete);
  _show = StartRoutine(ShowRoutine(previousScore, newScore));
}

Routine Leaderboard::ShowRoutine(int previousScore, int newScore) {
  co_await NextFrame();
  SetCanvasVisibility(*_canvas, true);
  if (_config->allowAnimationSkip) SetInteractionCanvasActive(true, _config->delaySkipBtn);
  const int rank = _layout->GetPlayerRank();
  const bool rolls = rank > LeaderboardConst::firstRank && rank < LeaderboardConst::lastRank;
  if (rolls && _audio && _audio->_audioSource && _config->rollSFX) {
    _audio->_audioSource->clip = _config->rollSFX;
    _audio->_audioSource->Play();
  }
  _layout->Initialize(previousScore, newScore);
  _rankVibrationThreshold = RoundToInt(_config->vibrationThreshold *
                                       static_cast<float>(_layout->GetRankEarned(previousScore, newScore)));
  if (_haptic) _haptic->Initialize(_rankVibrationThreshold);
  // A show that is cancelled by Stop or Restart ends here, so that it neither closes nor completes again.
  co_await _layout->ShowAsync();
  if (!_config->allowAnimationSkip) Stop();
}

void Leaderboard::Hide() {
  _show.Cancel();
  _interactionCanvasRoutine.Cancel();
  _layout->Hide();
  if (_audio && _audio->_audioSource) _audio->_audioSource->Stop();
  if (_canvas) SetCanvasVisibility(*_canvas, false);
  if (_interactionCanvas) SetCanvasVisibility(*_interactionCanvas, false);
}

void Leaderboard::Stop() {
  Hide();
  if (const auto ended = _leaderboardEnded) ended();
}

void Leaderboard::Restart(int previousScore, int newScore) {
  Hide();
  _show = StartRoutine(ShowRoutine(previousScore, newScore));
}

void Leaderboard::Next() {
  if (!_config->allowAnimationSkip) return;
  if (IsInteractionCanvasVisible()) {
    Stop();
  } else {
    _interactionCanvasCancelSource.Cancel();
  }
}

void Leaderboard::SetPlayerInfo(std::string playerName, ui::Picture playerFlag, ui::Picture playerPicture) {
  _layout->SetPlayerInfo(std::move(playerName), std::move(playerFlag), std::move(playerPicture));
}

void Leaderboard::ResetLeaderboardProgress() {
  _layout->RankLogic().ResetRank();
  firstTimeShownInWorldwideLeaderboardScreen = true;
}

int Leaderboard::GetRankEarned(int previousScore, int newScore) const {
  return _layout->GetRankEarned(previousScore, newScore);
}
int Leaderboard::GetNextRank(int previousScore, int newScore) const {
  return _layout->GetNextRank(previousScore, newScore);
}
int Leaderboard::GetNextRankFromStep(int previousScore, int newScore, int rankStep) const {
  return _layout->GetNextRankFromStep(previousScore, newScore, rankStep);
}

void Leaderboard::SetCanvasVisibility(GameObject& canvas, bool isVisible) { canvas.SetActive(isVisible); }

void Leaderboard::SetInteractionCanvasActive(bool isActive, float delay) {
  _interactionCanvasRoutine.Cancel();
  _interactionCanvasRoutine = StartRoutine(WaitThenSetInteractionCanvas(isActive, delay));
}

Routine Leaderboard::WaitThenSetInteractionCanvas(bool isActive, float delay) {
  // A cancelled wait ends early and still sets the canvas.
  const Task<> wait = StartRoutine(WaitFor(delay));
  _interactionCanvasCancelSource = wait;
  try {
    co_await wait;
  } catch (const TaskCancelled&) {
  }
  if (_interactionCanvas) SetCanvasVisibility(*_interactionCanvas, isActive);
}

// The worldwide screen.

void WorldwideLeaderboardScreen::Inject(Contexts& contexts, MarletAdService& adService) {
  _contexts = &contexts;
  _marletAdService = &adService;
}

void WorldwideLeaderboardScreen::Awake() {
  if (!Remote<GlobalLeaderboardConfig>().windowOpenAnimation) return;
  Tween sequence = Sequence(this).OnPlay([this] {
    if (_rootCanvas) _rootCanvas->gameObject().SetActive(true);
  });
  if (background) {
    sequence = sequence.Insert(openDelay, background->FadeTo(1, 0.5f).From(0.0));
  }
  if (mainPanel) {
    sequence = sequence.Insert(openDelay, ScaleTo(*mainPanel, 1, 0.5f).From(Vec3(0.2f)).Ease(Ease::OutBack));
  }
  _openSequence = sequence.RealTime().Reusable();
}

void WorldwideLeaderboardScreen::Start() {
  _rootCanvas = GetComponent<ui::CanvasGroup>();
  leaderboardLayout->rankProgressionProcessed.Add(this,
                                                  [this](int step) { OnRankProgressionProcessed(step); });
  leaderboardLayout->rankUpdated.Add(this, [this] { OnRankUpdated(); });
}

void WorldwideLeaderboardScreen::OnEnable() {
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasGameMode() || meta.gameMode().value == GameMode::Tournament || meta.hasBonusLevel()) {
    CloseWindow();
    return;
  }
  newScore = GetPlayerTotalScore();
  SetPlayerScore(SaturatedSum(newScore, RoundScore()));
  if (topConfettiFxObject) topConfettiFxObject->SetActive(true);
  ShowLeaderboard([this] { CloseWindow(); });
  if (Remote<GlobalLeaderboardConfig>().windowOpenAnimation && _openSequence) _openSequence.Restart();
}

int WorldwideLeaderboardScreen::RoundScore() const {
  return _contexts->meta.hasRoundScore() ? _contexts->meta.roundScore().value : 0;
}

int WorldwideLeaderboardScreen::ZoneLeagueExp() const {
  return _contexts->meta.hasZoneLeagueExpCollected() ? _contexts->meta.zoneLeagueExpCollected().value : 0;
}

void WorldwideLeaderboardScreen::RequestLeagueExp() {
  if (Remote<LeaguesConfig>().showTotalExpOnEndScreen) {
    _contexts->meta.CreateEntity()->AddAddLeagueExpRequest(_shownLeagueExp);
  }
}

void WorldwideLeaderboardScreen::ShowLeaderboard(std::function<void()> callback) {
  worldwideLeaderboard->Show(previousScore, newScore, std::move(callback));
  _shownLeagueExp = ZoneLeagueExp();
  RequestLeagueExp();
  // Once paid, the zone's experience is not paid again with the next zone's; a double pays what was shown.
  if (Remote<LeaguesConfig>().showTotalExpOnEndScreen && _contexts->meta.hasZoneLeagueExpCollected()) {
    _contexts->meta.ReplaceZoneLeagueExpCollected(0);
  }
  if (scoreLabel) scoreLabel->text("Score: " + std::to_string(RoundScore()));
  if (leagueExpLabel) leagueExpLabel->text("League exp: " + std::to_string(_shownLeagueExp));
}

void WorldwideLeaderboardScreen::CloseWindow() {
  gameObject().SetActive(false);
  BusSystem::CallWindowClose();
}

int WorldwideLeaderboardScreen::GetPlayerTotalScore() {
  if (!Prefs::HasKey(kPlayerTotalScore)) Prefs::SetInt(kPlayerTotalScore, 0);
  return Prefs::GetInt(kPlayerTotalScore);
}

void WorldwideLeaderboardScreen::SetPlayerScore(int newCurrentScore) {
  previousScore = newScore;
  newScore = newCurrentScore;
  SavePlayerScore(newScore);
}

void WorldwideLeaderboardScreen::SavePlayerScore(int score) {
  Prefs::SetInt(kPlayerTotalScore, score);
  Prefs::Save();
}

void WorldwideLeaderboardScreen::RvDoublePoint() {
  _marletAdService->ShowRewardedOrUseSkipit(this, kPlacement, [this](bool success) { OnRvWatched(success); });
}

void WorldwideLeaderboardScreen::OnRvWatched(bool success) {
  if (!success) return;
  SetPlayerScore(SaturatedSum(newScore, RoundScore()));
  RequestLeagueExp();
  worldwideLeaderboard->Restart(previousScore, newScore);
  if (Remote<MetaUpgradesConfig>().isEnabled && coinsSummaryPanel) coinsSummaryPanel->OnRVWatched();
}

void WorldwideLeaderboardScreen::OnRankUpdated() {
  if (leaderboardLayout->GetPlayerRank() - newRanks <= 6) {
    if (rvButtonObject) rvButtonObject->SetActive(false);
    newRanks = 0;
  }
}

Color LeaderboardColorPicker::Evaluate(float percentage) const {
  for (const ColorWithPercentages& entry : colors) {
    if (entry.percentage >= percentage) return entry.color;
  }
  return defaultColor;
}

}  // namespace toepoke

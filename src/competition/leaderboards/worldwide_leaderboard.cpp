/*
 * Runs a simulated board on cancellable tasks. Leaderboard::Show starts a routine that shows the
 * canvas, lets LeaderboardLayout work out the ranks and fill the column, then awaits the climb in
 * LeaderboardLayoutAnimation. Progress travels back up as events, which the layout passes on from
 * the animation to its own listeners. One rank logic, owned by the layout, is shared by reference
 * with the column, the analytics and the climb. Hiding cancels the tasks from the outside in, and
 * the new rank is stored whether the climb finishes or is cut short.
 */
#include "competition/leaderboards/worldwide_leaderboard.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_pennon.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

/// Moves each slot by `offset` in a straight line over `seconds` of real time; says how long it took.
Routine MoveAll(std::vector<Ref<LeaderboardPlayerSlot>> slots, float offset, float seconds, float* took) {
  // Start positions are read once, so each frame is computed from them and rounding does not add
  // up over the move.
  std::vector<Vec2> from;
  for (const auto& slot : slots) from.push_back(slot->AnchoredPosition());
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
    const float t = std::clamp(elapsed / seconds, 0.f, 1.f);
    for (size_t i = 0; i < slots.size(); ++i) {
      // A slot may be gone after any awaited frame, hence the test on each pass.
      if (slots[i]) slots[i]->AnchoredPosition(from[i] + Vec2(0, offset * t));
    }
  }
  // Lands exactly on the full offset; when `seconds` is zero or less the loop above is skipped and
  // this makes the whole move.
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]) slots[i]->AnchoredPosition(from[i] + Vec2(0, offset));
  }
  *took = elapsed;
}

// Wrapped as a routine so that StartRoutine yields a task whose wait can be cancelled by itself.
Routine WaitFor(float seconds) { co_await RealSeconds(seconds); }

Routine ScaleOver(Ref<Transform> target, float to, float seconds) {
  const Vec3 from = target->localScale();
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
    if (target) target->localScale(glm::mix(from, Vec3(to), std::clamp(elapsed / seconds, 0.f, 1.f)));
  }
  // Sets the exact final scale, also when `seconds` is zero.
  if (target) target->localScale(Vec3(to));
}

}  // namespace

// The climb.

Routine LeaderboardLayoutAnimation::LaunchAnimationAsync(LeaderboardRankLogic& rankLogic) {
  const int rank = _layoutUI.PlayerSlot->Rank();
  // At either end of the ranking there is no climb: the board just rests for 1500 ms, and neither
  // event is raised.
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
  // Raised before the closing pause; LeaderboardLayout::Show saves the new rank only after this
  // routine has returned.
  rankUpdated.Invoke();
  _layoutUI.RefreshPlayerRank();
  co_await RealSeconds(data.WaitingTimeInMilliSeconds() / 1000.0);
}

// Moves the column one row per rank within a fixed time budget. Each step gets the time left
// divided by the steps left to the power 1.3, so steps start fast and slow down, and the last one
// takes all that remains. With 2 steps in 0.3 s, the first gets about 0.12 s and the second about
// 0.18 s.
Routine LeaderboardLayoutAnimation::StepThroughRanks(LeaderboardRankLogic& rankLogic) {
  const float duration = rankLogic.RankStep <= 9 ? 0.3f : _leaderboardAnimationData.duration;
  // When the player rises the rows move down past them, and the other way round.
  const float direction = rankLogic.RankUp ? -1.f : 1.f;
  const float step = _layoutUI.PlayerSlot->Height() + _margin;
  float elapsed = 0, scheduled = 0;
  for (int i = 0; i < rankLogic.RankStep; ++i) {
    rankProgressionProcessed.Invoke(i);
    const float stepTime =
        (duration - elapsed) / std::pow(static_cast<float>(rankLogic.RankStep - i), _rankStepPower);
    scheduled += stepTime;
    // Frames are often longer than a step, so real time can overtake the schedule; such steps jump
    // without awaiting a frame. For 100 steps in 4 s at 16 ms a frame, two steps are animated,
    // then 32 ms have passed against about 30 ms scheduled, and the third jumps.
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
  // Makes the parts just once, since Awake, Initialize and RankLogic may each get here first.
  if (_rankLogic) return;
  _rankLogic = std::make_unique<LeaderboardRankLogic>(_leaderboardRankData);
  _layoutUI = std::make_unique<LeaderboardLayoutUI>(*this, *_rankLogic);
  // The animation keeps a reference to its data and a copy of the spacing, so both must be set
  // before the first Create.
  _layoutAnimation = std::make_unique<LeaderboardLayoutAnimation>(*_layoutUI, *_leaderboardAnimationData,
                                                                  _leaderboardData->spacing);
  _analytics = std::make_unique<LeaderboardAnalytics>(*_rankLogic);
  _layoutAnimation->rankProgressionProcessed.Add(this,
                                                 [this](int step) { rankProgressionProcessed.Invoke(step); });
  _layoutAnimation->rankUpdated.Add(this, [this] { rankUpdated.Invoke(); });
}

void LeaderboardLayout::Initialize(int previousScore, int newScore) {
  Create();
  // Ranks come first, because the column is built on this same rank logic.
  _rankLogic->Initialize(previousScore, newScore);
  if (_picturesPool) _picturesPool->ClearPick();
  _layoutUI->Fill(_playerInfo);
}

Task<> LeaderboardLayout::ShowAsync() {
  _analytics->Send("show_leaderboard");
  // Raised before the routine starts, as Show lowers it at the end and Hide reads it to tell
  // whether a rank is still unsaved.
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

// Takes effect at the next Initialize, which hands the stored info to the column.
void LeaderboardLayout::SetPlayerInfo(std::string playerName, ui::Picture playerFlag,
                                      ui::Picture playerPicture) {
  _playerInfo = LeaderboardPlayerInfo{std::move(playerFlag), std::move(playerPicture), std::move(playerName)};
}

LeaderboardRankLogic& LeaderboardLayout::RankLogic() {
  Create();
  return *_rankLogic;
}

// Unlike RankLogic, the const queries do not create the logic, so it must already exist.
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
  // Another board may hold `First`, so only its holder clears it.
  if (First.get() == this) First = {};
}

bool Leaderboard::IsVisible() const { return _canvas && _canvas->activeSelf(); }
bool Leaderboard::IsInteractionCanvasVisible() const {
  return _interactionCanvas && _interactionCanvas->activeSelf();
}

void Leaderboard::Show(int previousScore, int newScore, std::function<void()> onComplete) {
  const LeaderboardRankLogic& logic = _layout->RankLogic();
  const std::string& name = logic.data().configName;
  // The flag means "already shown", despite its name. The first call sets it whatever the rank,
  // and resets the rank only if the player is already at the top with nothing left to climb.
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
  // Read before Initialize; the roll sound is kept for ranks strictly between first and last, the
  // same test that decides whether the column climbs.
  const int rank = _layout->GetPlayerRank();
  const bool rolls = rank > LeaderboardConst::firstRank && rank < LeaderboardConst::lastRank;
  if (rolls && _audio && _audio->_audioSource && _config->rollSFX) {
    _audio->_audioSource->clip = _config->rollSFX;
    _audio->_audioSource->Play();
  }
  _layout->Initialize(previousScore, newScore);
  // With a share of 0.1 and 42 ranks earned, 4.2 rounds to a threshold of 4.
  _rankVibrationThreshold = RoundToInt(_config->vibrationThreshold *
                                       static_cast<float>(_layout->GetRankEarned(previousScore, newScore)));
  if (_haptic) _haptic->Initialize(_rankVibrationThreshold);
  // A show that is cancelled by Stop or Restart ends here, so that it neither closes nor completes again.
  co_await _layout->ShowAsync();
  // When skipping is allowed the board stays open after the climb until Next closes it.
  if (!_config->allowAnimationSkip) Stop();
}

void Leaderboard::Hide() {
  // Cancelled before the layout's climb, which this routine may be awaiting.
  _show.Cancel();
  _interactionCanvasRoutine.Cancel();
  _layout->Hide();
  if (_audio && _audio->_audioSource) _audio->_audioSource->Stop();
  if (_canvas) SetCanvasVisibility(*_canvas, false);
  if (_interactionCanvas) SetCanvasVisibility(*_interactionCanvas, false);
}

void Leaderboard::Stop() {
  Hide();
  // Called through a copy, so the callback may start another Show and replace the member while it
  // runs. The member is kept, because Restart relies on it.
  if (const auto ended = _leaderboardEnded) ended();
}

void Leaderboard::Restart(int previousScore, int newScore) {
  Hide();
  _show = StartRoutine(ShowRoutine(previousScore, newScore));
}

// Works in two stages: while the skip canvas is hidden, a call cuts its delay short so that it
// appears; once it is visible, the next call ends the board.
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
  // Marks the worldwide board as shown, so the next Show does not reset the rank again.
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
  // Drops a pending change, so the latest request wins.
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

}  // namespace toepoke

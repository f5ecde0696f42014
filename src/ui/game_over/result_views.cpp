/*
 * Shows the player how a shot or level ended, as a flying word, a headline or a canvas group. The
 * views share one subscription, made in `GameResultView::Init`, and redo their display from
 * scratch on each result they act on. The flying word also consults the game state, because the
 * result alone doesn't settle whether a goal was scored.
 */
#include "ui/game_over/result_views.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "framework/remote_config/levels.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {
namespace {

/// A missed penalty or free kick is recorded as `Scored`; only the state tells it from a goal.
bool IsGoal(GameResult result, const MetaContext& meta) {
  // These two count as goals whatever the state, so they are tested before it. `Scored` during
  // `PenaltyTryAgain` falls through to the next test, is no goal, and ends up as "MISSED!".
  if (result == GameResult::PenaltyScore || result == GameResult::FreekickScore) return true;
  return IsWin(result) && !StateIs(meta, GameState::PenaltyTryAgain) &&
         !StateIs(meta, GameState::PenaltyGameOver) && !StateIs(meta, GameState::FreekickTryAgain) &&
         !StateIs(meta, GameState::FreekickGameOver);
}

/// Taking it sets the result of a goal, for the one step until the next shot.
bool IsSecondChance(GameResult result, const MetaContext& meta) {
  return !IsWin(result) &&
         (StateIs(meta, GameState::PenaltyTryAgain) || StateIs(meta, GameState::FreekickTryAgain));
}

/// The word is gone before the window that follows a result begins to appear, and before the next try.
constexpr float kGrowSeconds = 0.3f;
// The word is full-grown at 0.3 s, holds until 0.42 s and then fades for 0.65 - 0.42 = 0.23 s.
constexpr float kFadeAt = 0.42f;
constexpr float kWordSeconds = 0.65f;

const char* WordForMiss(GameResult result) {
  switch (result) {
    case GameResult::Intercepted: return "INTERCEPTED!";
    case GameResult::Out: return "OUT!";
    case GameResult::TimeOut: return "TIME OUT!";
    default: return "MISSED!";
  }
}

}  // namespace

// A subclass with its own `Init` must call this one, or it hears no results and `_contexts` stays
// null.
void GameResultView::Init(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
}

void OpenOnGameResultView::OnAnyGameResult(MetaEntity&, GameResult result) {
  // With an empty list any result hides the group. Until the first result it keeps the state it
  // was given in the scene.
  CanvasGroupExtensions::SetActive(*GetComponent<ui::CanvasGroup>(),
                                   std::ranges::count(resultsToOpen, result) > 0);
}

void NotificationLabelView::Awake() {
  _text = GetComponentInChildren<ui::Text>();
  _text->transform().localScale(0);
  // Built once and replayed by `ShowText`. Both inserts are placed by absolute time, so changing
  // the growth doesn't move the fade.
  _tween = Sequence(this)
               .Insert(0, ScaleTo(_text->transform(), 1, kGrowSeconds).Ease(Ease::OutBack))
               .Insert(kFadeAt, _text->FadeTo(0, kWordSeconds - kFadeAt).Ease(Ease::InQuad))
               .RealTime()
               .Reusable();
  GameStateService::OnGameStateChanged().Add(this, [this](GameState, GameState current) {
    if (current == GameState::Dribble) Clear();
  });
}

void NotificationLabelView::Clear() {
  // Completing jumps to the end of the fade, where the word is invisible. Merely stopping would
  // leave it on screen half faded.
  if (_tween.IsPlaying()) _tween.Complete();
}

void NotificationLabelView::ShowText(std::string text) {
  _text->text(std::move(text));
  _tween.Restart();
}

void NotificationLabelView::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (result == GameResult::InProgress) return Clear();
  // Leaves the label untouched, since this result only opens another try and isn't an outcome to
  // announce.
  if (IsSecondChance(result, _contexts->meta)) return;
  const bool isGoal = IsGoal(result, _contexts->meta);
  _text->shade = isGoal ? goalShade : missShade;
  ShowText(isGoal ? "SCORED!" : WordForMiss(result));
}

void StageFinishedLabelView::OnAnyGameResult(MetaEntity&, GameResult result) {
  const bool stars = Remote<LevelStarsConfig>().isEnabled;
  const bool streak = Remote<GoalStreakConfig>().isEnabled;
  // Every label is set on each result, which also clears the one left from before. `Scored` with
  // stars on, for example, lights `successStarsLabel` and turns `successLabel` off.
  perfectLabel->SetActive(result == GameResult::ScoredPerfectly && !stars);
  successLabel->SetActive(result == GameResult::Scored && !stars);
  perfectStarsLabel->SetActive(result == GameResult::ScoredPerfectly && stars);
  successStarsLabel->SetActive(result == GameResult::Scored && stars);
  failedLabel->SetActive(result == GameResult::Out && !streak);
  failedLabelOutOfTime->SetActive(result == GameResult::TimeOut && !streak);
  failedLabelGoalStreak->SetActive(result == GameResult::Out && streak);
  ribbonStars->SetActive(IsWin(result) && stars);
}

}  // namespace toepoke

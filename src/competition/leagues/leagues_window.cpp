/*
 * Runs the league window and the rank-up popup over it. Opening the window either shows the
 * current progress or, when steps are waiting, starts a routine that plays them in order: climb,
 * then reward or rank-up, then a last climb to the real progress. The routine pauses on the popup
 * until its window is no longer active, and it locks scrolling and the back button until it ends.
 * Other objects open the window by raising a request in the meta context.
 */
#include "competition/leagues/leagues_window.h"

#include "competition/leagues/leagues_service.h"
#include "competition/leagues/leagues_views.h"
#include "engine/core/saturating.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_rect.h"
#include "framework/remote_config/competition.h"
#include "framework/windows/window.h"
#include "progression/resources/resource_service.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

void ShowConfetti(ParticleSystem& confetti) {
  confetti.gameObject().SetActive(true);
  // Clears particles left from an earlier showing, so a replay starts empty.
  confetti.Clear();
  confetti.Play();
}

}  // namespace

void LeagueUpOverlayPopup::Awake() {
  _window = GetComponent<GUI::Window>();
  backgroundButton->onClick.Add(this, [this] { Close(); });
  continueButton->onClick.Add(this, [this] { Close(); });

  const auto hidden = [](const Ref<GameObject>& part) { part->SetActive(false); };
  // Built once and replayed: Open restarts it and Close pauses it. The first callback hides the
  // parts again, so each replay begins from the same state.
  _sequence = Sequence(*this).Reusable();
  _sequence
      .AppendCallback([this, hidden] {
        hidden(topConfetti->gameObject());
        hidden(bottomConfetti->gameObject());
        hidden(leagueIcon);
        hidden(title);
        hidden(description);
        continueButton->gameObject().SetActive(true);
        backgroundButton->interactable = true;
      })
      .AppendInterval(0.5f)
      .AppendCallback([this] { ShowConfetti(*topConfetti); })
      .AppendInterval(0.25f)
      .AppendCallback([this] { ShowConfetti(*bottomConfetti); });
  // Each part springs up at the start of its stage; the stage lasts half a second.
  AppendPop(leagueIcon, 0.5f);
  AppendPop(title, 0.25f).AppendInterval(0.25f);
  AppendPop(description, 0.25f).AppendInterval(0.25f);
  _sequence.AppendCallback([this] {
    continueButton->gameObject().SetActive(true);
    backgroundButton->interactable = true;
  });
}

Tween LeagueUpOverlayPopup::AppendPop(Ref<GameObject> part, float seconds) {
  return _sequence
      .AppendCallback([part] {
        // The scale is set to zero just before the tween, so on a replay the part springs from
        // nothing and not from the full size it had reached. OutBack overshoots a little before it
        // settles.
        part->SetActive(true);
        part->transform().localScale(0);
      })
      .Append(ScaleTo(part->transform(), 1, seconds).Ease(Ease::OutBack));
}

void LeagueUpOverlayPopup::SetLeague(const LeaguesRankStepData& rankStep) {
  rankView->SetData(rankStep);
  rays->color = WithAlpha(rankStep.rankData->color, 0.5f);
}

void LeagueUpOverlayPopup::Open(bool) {
  _window->Open();
  _sequence.Restart();
}

void LeagueUpOverlayPopup::Close() {
  _window->Close();
  for (const Ref<ParticleSystem>& confetti : {topConfetti, bottomConfetti}) {
    confetti->Clear();
    confetti->Stop();
  }
  // Without the pause, the remaining stages would go on showing parts and confetti after the
  // window has closed.
  _sequence.Pause();
}

bool LeagueUpOverlayPopup::IsOpened() const { return _window && _window->IsActive(); }

void LeaguesWindow::Inject(Contexts& contexts, LeaguesService& leagues, ResourceService& resources,
                           MarletAdService& ads) {
  _contexts = &contexts;
  _leagues = &leagues;
  _resources = &resources;
  _ads = &ads;
  _buffer.clear();
}

void LeaguesWindow::Awake() {
  _window = GetComponent<GUI::Window>();
  _window->Opened().Add(this, [this] { Opened(); });
  if (!LeaguesOn()) return;
  RefocusCamera(true);
  backButton->onClick.Add(this, &LeaguesWindow::CloseLeagueWindow);
}

void LeaguesWindow::Opened() {
  // A second opening while the steps play would pay their rewards again.
  if (IsPlayingSteps()) return;
  if (!_leagues->IsPendingCompletedStep()) {
    progressView->UpdateTotalProgress();
    RefocusCamera(true);
    return;
  }
  StartStepCompletionSequence();
}

void LeaguesWindow::StartStepCompletionSequence() {
  if (IsPlayingSteps()) return;
  _completion = StartRoutine(CompleteSteps());
}

void LeaguesWindow::RefocusCamera(bool instant) {
  const float progress = progressView->GetProgress();
  // A request made during a scroll is dropped, not queued, and this holds for instant ones too.
  // The running scroll keeps the target read when it began.
  if (isFocusing) return;
  if (instant) {
    scrollView->normalizedPosition({0, progress});
    return;
  }
  isFocusing = true;
  TweenProperty(
      *scrollView, [this] { return scrollView->normalizedPosition(); },
      [this](Vec2 position) { scrollView->normalizedPosition(position); }, Vec2(0, progress), 1)
      .Ease(Ease::InOutCubic)
      .OnComplete([this] { isFocusing = false; });
}

void LeaguesWindow::CloseLeagueWindow() {
  // Whether an interstitial is asked for on the way out is decided by the remote config; the
  // window closes either way.
  if (Remote<LeaguesConfig>().fsOnLeaguesExit) _ads->ShowInterstitial("leagues_exit", false);
  _window->Close();
}

Routine LeaguesWindow::CompleteSteps() {
  backButton->interactable = false;
  scrollView->enabled(false);
  // Read without a check, so a caller must know that steps are pending; Opened asks first. The
  // loop walks this buffer, so its order and length do not depend on what CompleteStep does to the
  // pending list.
  _buffer = _contexts->meta.pendingCompletedLeaguesSteps().value;

  const LeaguesStep first = _leagues->GetStepData(1);
  // The part of the bar below the end of step 1, used as the height of one step. It is zero when
  // there is no such step, and the first climb then has no distance to cover.
  const float share = first ? _leagues->GetStepTotalProgress(first, first->totalXpRequired) : 0;
  float start = 0;
  for (std::size_t i = 0; i < _buffer.size(); ++i) {
    const LeaguesStep step = _buffer[i];
    const float target = _leagues->GetStepTotalProgress(step, step->totalXpRequired);
    if (i == 0) {
      // Starts a fifth of a step below the first target, so the player sees a climb. With a share
      // of 0.1 and a target of 0.5 the fill starts at 0.48; a step of 100 experience ending at 500
      // gets the label 480.
      start = target - 0.2f * share;
      const float label =
          static_cast<float>(step->totalXpRequired) - 0.2f * static_cast<float>(step->xpRequired);
      progressView->SetProgress(start, static_cast<int>(std::nearbyint(label)));
      RefocusCamera(true);
      co_await Seconds(0.5);
    }
    co_await AnimateProgress(start, target, step->totalXpRequired);
    if (IsRankStep(step)) {
      co_await RankUp(step);
    } else {
      co_await Reward(step);
    }
    start = target;
  }
  // The player may have earned more than the last step needed, so the fill ends at the real
  // progress and experience.
  co_await AnimateProgress(start, _leagues->GetTotalProgress(), _contexts->meta.leaguesExperience().value);

  scrollView->enabled(true);
  backButton->interactable = true;
  progressView->UpdateTotalProgress();
}

// The label shows its final number from the first tick while the fill climbs. The scroll is
// requested after the climb, because it aims at the progress of that moment, and it is not waited
// for.
Routine LeaguesWindow::AnimateProgress(float from, float to, int label) {
  const Tween sequence =
      Sequence(*this)
          .AppendInterval(0.05f)
          .Append(TweenValue(*this, from, to, 0.25f,
                             [this, label](float value) { progressView->SetProgress(value, label); })
                      .Ease(Ease::OutSine))
          .AppendCallback([this] { RefocusCamera(false); })
          .AppendInterval(0.25f);
  co_await sequence;
}

Routine LeaguesWindow::RankUp(LeaguesStep step) {
  _leagues->CompleteStep(step);
  // AsRankStep is dereferenced unchecked, so this routine may only get steps that pass IsRankStep,
  // as CompleteSteps makes sure.
  overlay->SetLeague(*AsRankStep(step));
  overlay->Open();
  co_await Until([this] { return !overlay->IsOpened(); });
}

Routine LeaguesWindow::Reward(LeaguesStep step) {
  _leagues->CompleteStep(step);
  // A step without a marker is still completed and paid; just the animation is skipped.
  if (const Ref<LeaguesStepView> marker = progressView->GetRewardStepView(step->index))
    marker->SetCompleted();
  co_await Seconds(0.17);
  if (step->reward && step->reward->rewardType == LeaguesRewardType::Coins) {
    _resources->Add(ResourceType::Coin, step->reward->baseAmount);
    co_await Seconds(0.5);
  }
}

void ShowWindowOnShowLeagueRequest::Init(Contexts& contexts) {
  _window = GetComponent<GUI::Window>();
  contexts.meta.CreateEntity(*this)->AddAnyShowLeagueWindowRequestListener(*this);
  // A request raised before this listener was added is answered here by hand. The window has to be
  // fetched first, since the handler opens it.
  if (contexts.meta.isShowLeagueWindowRequest()) {
    OnAnyShowLeagueWindowRequest(*contexts.meta.showLeagueWindowRequestEntity());
  }
}

void ShowWindowOnShowLeagueRequest::OnAnyShowLeagueWindowRequest(MetaEntity& entity) {
  _window->Open();
  // Marks the request's entity for destruction, so that one request is not left standing after it
  // has been answered.
  entity.flagDestroy(true);
}

void ShowLeagueWindowButton::Inject(Contexts& contexts) {
  if (!LeaguesOn()) {
    gameObject().SetActive(false);
    return;
  }
  // The callback holds a reference to the contexts, which must therefore outlive the button.
  GetComponent<ui::Button>()->onClick.Add(this,
                                          [&contexts] { contexts.meta.isShowLeagueWindowRequest(true); });
}

}  // namespace toepoke

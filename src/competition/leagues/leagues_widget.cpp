/*
 * Shows the player's league badge, progress bar and experience, both in play and in the main menu.
 * The view remembers the values it last showed: UpdateProgress replaces them at once, while
 * UpdateProgressAnimated starts from them and moves towards the values in the meta context. Two
 * controllers listen for experience and choose between those calls. In play the widget flies in,
 * counts and flies out; in the menu it counts in place. Inject has to run before either kind of
 * update has an effect.
 */
#include "competition/leagues/leagues_widget.h"

#include <fmt/format.h>

#include "competition/leagues/leagues_service.h"
#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/remote_config/competition.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {
namespace {

bool InMainMenu(const MetaContext& meta) {
  return meta.hasGameState() && meta.gameState().current == GameState::MainMenu;
}

}  // namespace

void LeaguesWidgetView::Inject(Contexts& contexts, LeaguesService& leagues) {
  _contexts = &contexts;
  _leagues = &leagues;
  // With the leagues off, the object is hidden before a listener is added, so no pending-steps
  // event reaches it.
  if (!LeaguesOn()) {
    gameObject().SetActive(false);
    return;
  }
  contexts.meta.CreateEntity(*this)->AddAnyPendingCompletedLeaguesStepsListener(*this);
  UpdateProgress();
}

void LeaguesWidgetView::Awake() {
  if (const auto button = GetComponent<ui::Button>()) {
    button->interactable = isButtonWidget;
    button->onClick.Add(this, &LeaguesWidgetView::OnButtonClick);
  }
}

void LeaguesWidgetView::Show(const std::shared_ptr<LeaguesRankData>& rank, float progress, int xp) {
  if (rank) leagueIcon->sprite = rank->image;
  currentLeagueProgress->fillAmount = progress;
  experienceLabel->text(fmt::format("{}", xp));
}

void LeaguesWidgetView::UpdateProgress() {
  // A controller can call this before Inject has run here, or before there is any experience; what
  // was shown then stays.
  if (!_contexts || !_contexts->meta.hasLeaguesExperience()) return;
  const MetaContext& meta = _contexts->meta;
  currentXp = meta.leaguesExperience().value;
  currentRank = meta.hasCurrentLeaguesRank() ? meta.currentLeaguesRank().value : nullptr;
  currentStep = meta.hasCurrentLeaguesStep() ? meta.currentLeaguesStep().value : nullptr;
  currentProgress = _leagues->GetCurrentStepProgress(currentStep, currentRank, currentXp);
  Show(currentRank, currentProgress, currentXp);
  if (notification) notification->SetActive(isButtonWidget && _leagues->IsPendingCompletedStep());
}

void LeaguesWidgetView::UpdateProgressAnimated() {
  if (!_contexts || !_contexts->meta.hasLeaguesExperience()) return;
  const MetaContext& meta = _contexts->meta;
  // Draws the remembered values first, so that the animation starts from what the view last
  // recorded.
  Show(currentRank, currentProgress, currentXp);
  const int targetXp = meta.leaguesExperience().value;
  const auto targetRank = meta.hasCurrentLeaguesRank() ? meta.currentLeaguesRank().value : nullptr;
  const LeaguesStep step = meta.hasCurrentLeaguesStep() ? meta.currentLeaguesStep().value : nullptr;
  const float targetProgress = _leagues->GetCurrentStepProgress(step, targetRank, targetXp);

  if (targetRank != currentRank) {
    Transform& icon = leagueIcon->transform();
    // The badge changes after half a second, which is when a wrapping bar reaches its end.
    // currentRank follows once the pop has settled, at 0.75 seconds.
    Sequence(*this)
        .AppendInterval(0.5f)
        .AppendCallback([this, targetRank, &icon] {
          if (targetRank) leagueIcon->sprite = targetRank->image;
          icon.localScale(1.2f);
        })
        .Append(ScaleTo(icon, 1, 0.25f).Ease(Ease::OutCubic))
        .OnComplete([this, targetRank] { currentRank = targetRank; });
  }
  currentStep = step;
  if (notification) notification->SetActive(isButtonWidget && _leagues->IsPendingCompletedRankStep());

  const auto write = [this](float value) {
    currentProgress = value;
    currentLeagueProgress->fillAmount = value;
  };
  // Stops the earlier fill so that two tweens do not write the bar at once. currentProgress
  // follows each tick, so the new fill starts where the old one stood.
  _fill.Kill();
  // A lower target means the bar has wrapped. From 0.8 to 0.2 it runs from 0.8 to 1 in half a
  // second and from 0 to 0.2 in another half, one second in all, like a plain climb.
  if (targetProgress >= currentProgress) {
    _fill = TweenValue(*this, currentProgress, targetProgress, 1, write).Ease(Ease::OutCubic);
  } else {
    // A new rank began: the bar fills to its end, then starts again from empty.
    _fill = Sequence(*this)
                .Append(TweenValue(*this, currentProgress, 1.f, 0.5f, write).Ease(Ease::OutCubic))
                .Append(TweenValue(*this, 0.f, targetProgress, 0.5f, write).Ease(Ease::OutCubic));
  }
  _fill.OnComplete([this, targetProgress] { currentProgress = targetProgress; });

  _countUp.Cancel();
  _countUp = StartRoutine(CountUp(targetXp, 0));
}

Routine LeaguesWidgetView::CountUp(int target, float delay) {
  if (delay > 0) co_await Seconds(delay);
  float elapsed = 0;
  while (elapsed < 1) {
    const float share = std::clamp(elapsed / 1.f, 0.f, 1.f);
    // The share is taken of the distance that remains, not of the starting distance, so the number
    // closes in faster than evenly. With 100 shown, a target of 200 and 0.5 elapsed, the step is
    // 50 and 150 appears; if the next frame has 0.75 elapsed, the step is 37.5 and 188 appears.
    const double step = share * (static_cast<double>(target) - currentXp);
    currentXp = Saturated(static_cast<std::int64_t>(std::nearbyint(currentXp + step)));
    elapsed += Time::deltaTime();
    experienceLabel->text(fmt::format("{}", currentXp));
    co_await NextFrame();
  }
  // The loop ends on time, not on arrival, so the exact target is written here.
  currentXp = target;
  experienceLabel->text(fmt::format("{}", currentXp));
}

void LeaguesWidgetView::OnButtonClick() {
  if (isButtonWidget && _contexts) _contexts->meta.isShowLeagueWindowRequest(true);
}

void LeaguesWidgetView::OnAnyPendingCompletedLeaguesSteps(MetaEntity&, const LeaguesSteps& steps) {
  if (notification) notification->SetActive(isButtonWidget && !steps.empty());
}

void LeaguesWidgetController::Awake() {
  _canvasGroup = ui::RectOf(*this).gameObject().GetComponent<ui::CanvasGroup>();
  view->gameObject().SetActive(false);
  staticXpIcon->SetActive(false);
}

void LeaguesWidgetController::Inject(Contexts& contexts) {
  // Without the leagues no listener is added, so the handler reads _contexts without checking it.
  if (!LeaguesOn()) return;
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyLeaguesExperienceListener(*this);
}

void LeaguesWidgetController::Start() {
  // Must be read while the widget still stands at its resting place: flights return to this
  // position, and the static icon marks where the view's own icon rests.
  initialPosition = view->transform().position();
  staticXpIcon->transform().position(view->XPIconTransform->position());
}

void LeaguesWidgetController::OnAnyLeaguesExperience(MetaEntity&, int) {
  if (InMainMenu(_contexts->meta)) {
    view->UpdateProgress();
    return;
  }
  Transform& widget = view->transform();
  // Experience that arrives during a flight ends that flight along with its final hiding, and the
  // new one continues from wherever the widget is. Otherwise the widget starts again from the
  // anchor.
  if (_sequence.IsPlaying()) {
    _sequence.Kill();
  } else {
    widget.position(anchor->position());
    view->gameObject().SetActive(true);
  }
  // The one-second pause after the update covers the fill and the count, which both last a second,
  // before the widget leaves.
  _sequence = Sequence(*this)
                  .Append(MoveTo(widget, initialPosition, 0.5f).Ease(Ease::OutCubic))
                  .AppendInterval(0.75f)
                  .AppendCallback([this] { view->UpdateProgressAnimated(); })
                  .AppendInterval(1)
                  .Append(MoveTo(widget, anchor->position(), 0.5f).Ease(Ease::InCubic))
                  .AppendCallback([this] { view->gameObject().SetActive(false); });
}

void LeaguesWidgetMainMenuController::Inject(Contexts& contexts) {
  if (!LeaguesOn()) {
    gameObject().SetActive(false);
    return;
  }
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyLeaguesExperienceListener(*this);
  view->UpdateProgress();
}

void LeaguesWidgetMainMenuController::OnAnyLeaguesExperience(MetaEntity&, int) {
  if (InMainMenu(_contexts->meta)) {
    view->UpdateProgressAnimated();
  } else {
    view->UpdateProgress();
  }
}

void SetYPosIfLeaguesExpAddOnEndscreen::Start() {
  if (!Remote<LeaguesConfig>().showTotalExpOnEndScreen) return;
  const Vec3 position = transform().localPosition();
  transform().localPosition({position.x, yPosition, position.z});
}

}  // namespace toepoke

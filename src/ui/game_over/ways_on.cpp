/*
 * Turns the player's choice after a level into request flags on the input context, for other
 * systems to act on. Plain buttons raise their flag on the press, paid ones only once the reward
 * is due. The timed offers run their own countdown and share the restart and skip helpers with the
 * buttons.
 */
#include "ui/game_over/ways_on.h"

#include <algorithm>

#include "engine/core/saturating.h"
#include "engine/platform/prefs.h"
#include "framework/localization/localize_label.h"
#include "framework/remote_config/menus.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

constexpr char kCurrentLevelKey[] = "currentLevel";

void RequestRestart(Contexts& contexts) {
  contexts.input.isRestartZoneRequest(true);
  if (Remote<GameOverConfig>().skipMainMenuOnRestartZone) contexts.meta.isSkipMainMenuAfterLevelLoaded(true);
}

void RequestSkip(Contexts& contexts) {
  // The stored level moves on before the request is raised, from 7 to 8 for example. At the
  // largest int it stays put instead of wrapping.
  Prefs::SetInt(kCurrentLevelKey, SaturatedSum(Prefs::GetInt(kCurrentLevelKey), 1));
  contexts.input.isSkipRequest(true);
}

}  // namespace

void RestartZoneButton::Click() { RequestRestart(*_contexts); }

void SkipButtonView::DoAction() { RequestSkip(*_contexts); }

void ReviveButton::DoAction() {
  Prefs::SetInt(kCurrentLevelKey, Prefs::GetInt(kCurrentLevelKey));
  _contexts->input.isReviveRequest(true);
}

void RVTimedView::Init(Contexts& contexts, MarletAdService& marletAds) {
  GameResultView::Init(contexts);
  _marletAds = &marletAds;
  continueButton->onClick.Add(this, &RVTimedView::Continue);
  skipRVButton->onClick.Add(this, &RVTimedView::OnRVButtonClick);
}

void RVTimedView::OnAnyGameResult(MetaEntity&, GameResult result) {
  // An unlisted result doesn't stop a countdown that is already running.
  if (std::ranges::count(showOnResults, result) == 0) return;
  skipRVButton->interactable = true;
  uiScaleWave->enabled(true);
  _decisionTimeLeft = timeForDecision;
}

void RVTimedView::Update() {
  if (_decisionTimeLeft > 0) {
    _decisionTimeLeft -= Time::deltaTime();
    // With 3 s to decide and 2.25 s left, the image is filled to 0.75.
    fillImage->fillAmount = InverseLerp(0, timeForDecision, _decisionTimeLeft);
  }
  // Tested again after the subtraction, so the offer lapses in the very frame that uses up the
  // time. It also holds before the first listed result, when the time left is still 0.
  if (_decisionTimeLeft > 0) return;
  // In every frame, because a video that finishes loading switches its button back on.
  skipRVButton->interactable = false;
  uiScaleWave->enabled(false);
}

void RVTimedView::OnRVButtonClick() {
  if (!_marletAds->IsRewardedAvailable()) return;
  // The countdown isn't consulted on completion, so a video that outlasts it still pays out.
  _marletAds->ShowRewardedOrUseSkipit(this, rvPlacement, [this](bool result) { RVCompleted(result); });
}

void RVTimedView::Continue() { RequestRestart(*_contexts); }

void ReviveRVTimedView::RVCompleted(bool result) {
  if (result) _contexts->input.isReviveRequest(true);
}

void SkipRVTimedView::RVCompleted(bool result) {
  if (result) RequestSkip(*_contexts);
}

void DeclineOrContinueLabel::Awake() {
  // The offer is optional; without one the label keeps `declineCode`. Each enabling puts
  // `declineCode` back.
  if (offer) offer->onRewarded.Add(this, [this] { Show(continueCode); });
}

void DeclineOrContinueLabel::Show(const std::string& code) {
  // Inactive labels are included, so the text is right by the time a hidden label appears.
  if (const auto label = GetComponentInChildren<LocalizeLabel>(Inactive::Include))
    label->SetLocalizedText(code);
}

}  // namespace toepoke

#include "ui/game_over/ways_on.h"

#include <algorithm>

#include "engine/platform/prefs.h"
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
  Prefs::SetInt(kCurrentLevelKey, Prefs::GetInt(kCurrentLevelKey) + 1);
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
  _contexts = &contexts;
  _marletAds = &marletAds;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
  continueButton->onClick.Add(this, &RVTimedView::Continue);
  skipRVButton->onClick.Add(this, &RVTimedView::OnRVButtonClick);
}

void RVTimedView::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (std::ranges::count(showOnResults, result) == 0) return;
  _decisionTimeLeft = timeForDecision;
  ShowTimeLeft();
}

void RVTimedView::Update() {
  if (_decisionTimeLeft <= 0) return;
  _decisionTimeLeft -= Time::deltaTime();
  ShowTimeLeft();
}

void RVTimedView::ShowTimeLeft() {
  const bool stands = _decisionTimeLeft > 0;
  fillImage->fillAmount = stands ? _decisionTimeLeft / timeForDecision : 0;
  skipRVButton->interactable = stands;
  uiScaleWave->enabled(stands);
}

void RVTimedView::OnRVButtonClick() {
  if (!_marletAds->IsRewardedAvailable()) return;
  _marletAds->ShowRewardedOrUseSkipit(this, rvPlacement, [this](bool result) { RVCompleted(result); });
}

void RVTimedView::Continue() { RequestRestart(*_contexts); }

void ReviveRVTimedView::RVCompleted(bool result) {
  if (result) _contexts->input.isReviveRequest(true);
}

void SkipRVTimedView::RVCompleted(bool result) {
  if (result) RequestSkip(*_contexts);
}

}  // namespace toepoke

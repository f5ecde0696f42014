/*
 * Drives how a game-over button appears and closes, and what a press sets off. A result pops the
 * button in or hides it, and a press runs `Continue`, which ends in the subclass's `Click`. Video
 * buttons skip the interstitial and close only from `Completed`, after the reward.
 */
#include "ui/game_over/game_over_button.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/menus.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

constexpr float kScaleSeconds = 0.3f;

}  // namespace

void GameOverButton::Init(Contexts& contexts, MarletAdService& marletAdService) {
  _contexts = &contexts;
  _marletAds = &marletAdService;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
  GetComponent<ui::Button>()->onClick.Add(this, &GameOverButton::Continue);
  if (!Shines()) transform().localScale(0);
}

bool GameOverButton::Shines() const { return isRVButton && Remote<RVButtonsConfig>().shineAndAnimate; }

void GameOverButton::OnAnyGameResult(MetaEntity&, GameResult result) {
  const bool isWanted = std::ranges::count(resutls, result) > 0 && CanShowButton();
  if (Shines()) {
    // A shining button is already at full size, so it pops in only if a paid press has closed it.
    if (isWanted && _isClosed) PopIn(0);
  } else if (isWanted) {
    PopIn(couldBeDelayed ? Remote<SkipRVCooldown>().cooldown : 0);
  } else {
    // Killed first, or a pop-in still waiting out its delay would bring the hidden button back.
    _scaling.Kill();
    transform().localScale(0);
  }
}

void GameOverButton::PopIn(float delay) {
  _scaling.Kill();
  _scaling = ScaleTo(transform(), 1, kScaleSeconds).From(0).Ease(Ease::OutSine).Delay(delay);
  GetComponent<ui::Button>()->interactable = true;
  _isClosed = false;
}

void GameOverButton::Continue() {
  if (Remote<FSPlacementsConfig>().gameoverButton) _marletAds->ShowInterstitial(GetFSPlacementName());
  Click();
  if (!Shines()) CloseAnimation();
}

void GameOverButton::CloseAnimation() {
  _scaling.Kill();
  _scaling = ScaleTo(transform(), 0, kScaleSeconds).Ease(Ease::OutSine).RealTime();
  // Switched off at once, so a second press can't land while the button shrinks. `PopIn` switches
  // it on again.
  GetComponent<ui::Button>()->interactable = false;
  _isClosed = true;
}

void WatchRVButton::Click() {
  if (Remote<GameOverConfig>().freeReviveInZone1 && _contexts->meta.currentStage().value == 0) {
    Reward();
  } else if (_marletAds->IsRewardedAvailable()) {
    // An abandoned video arrives as false and leaves the button up for another try.
    _marletAds->ShowRewardedOrUseSkipit(this, adPlacement, [this](bool completed) { Completed(completed); });
  }
}

void WatchRVButton::Completed(bool completed) {
  if (!completed) return;
  Reward();
  CloseAnimation();
}

void WatchRVButton::Reward() {
  DoAction();
  onRewarded.Invoke();
}

}  // namespace toepoke

/*
 * Runs two windows that stand in front of the game over success screen: a cup that fills from a
 * stored value, and a wheel that multiplies the round's coins. Enabling the cup loads its remote
 * numbers and stored value, then a routine animates the step, saves it, offers the skin if the cup
 * is full and closes the window. On the wheel, every update turns the pin's angle into a slot and
 * a multiplier, which the click and the payout then use. Closing either window brings the success
 * screen back and reports the close on the bus.
 */
#include "progression/piggy_bank/piggy_bank.h"

#include "engine/platform/prefs.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "gameplay/flow/match_queries.h"
#include "model/layers.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/skin_offers/skin_offers.h"
#include "progression/skins/skin_service.h"
#include "services/ads/marlet_ad_service.h"
#include "ui/counters/counters.h"

namespace toepoke {
namespace {

/// The counter's number for a value of the cup, which a damaged store may have made huge.
int Shown(float value) { return static_cast<int>(std::clamp(value, -2e9f, 2e9f)); }

}  // namespace

void BallCupController::Inject(Contexts& contexts, SkinService& skinService) {
  _contexts = &contexts;
  // The service's skin of the same name replaces the configured one; if it knows none, the
  // configured skin stays.
  if (skinConfig) {
    if (Skin known = skinService.GetSkinByName(SkinTarget::Ball, skinConfig->name))
      skinConfig = std::move(known);
  }
}

void BallCupController::Awake() {
  _barMaximum = ballCupRewardTreshold;
  ballCupContainer->SetActive(false);
  if (skinConfig && skinPivot) {
    const Template& model =
        skinConfig->previewGraphics ? skinConfig->previewGraphics : skinConfig->graphics();
    const Ref<GameObject> ball = Instantiate(model, *skinPivot);
    // Inactive children are included, so that parts switched on later are already on the UI layer.
    for (const auto& renderer : ball->GetComponentsInChildren<Renderer>(Inactive::Include)) {
      renderer->gameObject().layer(Layers::kUI);
    }
  }
}

void BallCupController::OnEnable() {
  if (ModeIs(_contexts->meta, GameMode::Tournament)) return;
  // With the feature off, the window closes here directly: _isShown is not set yet, so
  // DisableBallCupWindow would return without reporting the close.
  if (!FeatureManager::Config().PiggyBank) {
    ballCupContainer->SetActive(false);
    gameObject().SetActive(false);
    BusSystem::CallWindowClose();
    return;
  }
  const auto& config = Remote<PiggyBankConfig>();
  ballCupRewardTreshold = config.ballCupRewardTreshold;
  ballCupIncreaseValue = config.ballCupIncreaseValue;
  sliderAnimationDuration = BoundedWait(config.sliderAnimationDuration);
  _isShown = true;
  if (sliderAnimation) sliderAnimation->tween().Restart();
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(false);
  ballCupContainer->SetActive(true);
  ballCupValue = GetBallCupValue();
  ShowOnBar(ballCupValue);
  prgressTextCounter->SetImmediate(Shown(ballCupValue));
  IncreaseBarValue();
}

float BallCupController::GetBallCupValue() const { return Prefs::GetFloat(kValueKey, 0); }

void BallCupController::ShowOnBar(float value) {
  // With a maximum of 100, a value of 30 fills 0.3 of the bar and 120 stays at 1. A maximum of
  // zero or less shows a full bar instead of dividing by it.
  ballCupBar->fillAmount = _barMaximum > 0 ? std::clamp(value / _barMaximum, 0.f, 1.f) : 1;
}

void BallCupController::IncreaseBarValue() { StartRoutine(Fill(ballCupValue + ballCupIncreaseValue)); }

Routine BallCupController::Fill(float newValue) {
  // The counter gets about two thirds of the time, 1.32 of 2 seconds, so the number settles before
  // the bar does.
  prgressTextCounter->Set(Shown(newValue), 0.66f * sliderAnimationDuration);
  co_await TweenValue(*this, ballCupValue, newValue, sliderAnimationDuration,
                      [this](float value) { ShowOnBar(value); });
  // Until the bar has finished, both the field and the store keep the old value.
  ballCupValue = newValue;
  if (ballCupValue >= ballCupRewardTreshold)
    co_await Seconds(BoundedWait(Remote<PiggyBankConfig>().delayAfterCompletion));
  SavePiggyBankValue();
  CheckBallCupValue();
  DisableBallCupWindow();
}

void BallCupController::SavePiggyBankValue() const {
  Prefs::SetFloat(kValueKey, ballCupValue);
  _contexts->meta.flagSaveRequest(true);
}

// At a threshold of 100, a cup at 95 that gains 10 reaches 105 and starts again from 0, not 5. The
// zero is saved before the popup opens, so the next showing does not count the same filling again.
void BallCupController::CheckBallCupValue() {
  if (ballCupValue < ballCupRewardTreshold) return;
  // What goes past the top is not carried over.
  ballCupValue = 0;
  ShowOnBar(0);
  SavePiggyBankValue();
  prgressTextCounter->SetImmediate(0);
  if (const Ref<SkinPopupWindow>& popup = GameManager::Instance().skinPopupWindow)
    popup->ActivateWindow(skinConfig, "BallCup");
}

void BallCupController::DisableBallCupWindow() {
  // Clearing the flag while testing it makes a second call do nothing, so one showing reports only
  // one close.
  if (!std::exchange(_isShown, false)) return;
  if (sliderAnimation) sliderAnimation->tween().Pause();
  ballCupContainer->SetActive(false);
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(true);
  gameObject().SetActive(false);
  BusSystem::CallWindowClose();
}

void MultiplierWheelHandler::OnEnable() {
  if (loopAnimation) loopAnimation->tween().Restart();
}

void MultiplierWheelHandler::StopLoopAnimation() {
  if (loopAnimation) loopAnimation->tween().Pause();
}

void MultiplierWheelHandler::SetEndAngle(int slot) {
  // A slot without a configured angle leaves the pin where it stopped.
  if (slot < 0 || slot >= std::ssize(targetAngle)) return;
  LocalRotateTo(*wheelPinParent, {0, 0, targetAngle[slot]}, 0.5f).RealTime();
}

int FinishRVMultiplier::RoundCoins() const {
  return _contexts->meta.hasRoundResources() ? _contexts->meta.roundResources().values[ResourceType::Coin]
                                             : 0;
}

void FinishRVMultiplier::OnEnable() {
  animatedCoins->gameObject().SetActive(false);
  animatedCoins->SetAmount(RoundCoins());
}

void FinishRVMultiplier::OnDisable() { animatedCoins->gameObject().SetActive(false); }

// Order matters, because the bands from 285 overlap: 300 fits both, and the earlier test gives it
// slot 0, while 320 reaches slot 1. The middle band wraps around zero, so 10 and 350 both give
// slot 2.
void FinishRVMultiplier::CheckPinRotation() {
  // The pin swings about the axis that faces the player.
  const float angle = pinRectTransform->eulerAngles().z;
  int textIndex = -1, slot = -1;
  if (angle > 55 && angle < 75) {
    textIndex = 0, slot = 4;
  } else if (angle > 285 && angle < 305) {
    textIndex = 0, slot = 0;
  } else if (angle > 20 && angle < 55) {
    textIndex = 1, slot = 3;
  } else if (angle > 285 && angle < 340) {
    textIndex = 1, slot = 1;
  } else if (angle < 20 || angle > 340) {
    textIndex = 2, slot = 2;
  }
  // Outside the bands, and exactly on edges such as 20, 55 or 340, the last texts, slot and
  // multiplier stay.
  if (textIndex < 0) return;
  SetBonusCoeffText(textIndex);
  SetBonusCoinTxt(textIndex);
  index = slot;
  // The text shows a product from coefficients, but the payout uses this list, so the two must
  // agree: slots 0 and 4 with text 0, slots 1 and 3 with text 1, slot 2 with text 2.
  multiplier = multiplierValues.at(slot);
}

void FinishRVMultiplier::SetBonusCoeffText(int textIndex) {
  bonusCoeffText->text(coefficientTexts.at(textIndex)->text());
}

void FinishRVMultiplier::SetBonusCoinTxt(int textIndex) {
  // For 40 coins and text index 1, the default coefficient 3 gives "+120 coins".
  bonusCoinText->text(fmt::format("+{} {}", RoundCoins() * coefficients.at(textIndex), coinStringText));
}

void FinishRVMultiplier::Click() {
  wheelHandler->StopLoopAnimation();
  // Update goes on reading the pin while it turns, so each target angle has to lie within its own
  // slot's band, or the multiplier changes after the click.
  wheelHandler->SetEndAngle(index);
  if (_marletAds->IsRewardedAvailable()) {
    _marletAds->ShowRewardedOrUseSkipit(this, adPlacement, [this](bool completed) { Completed(completed); });
  }
}

void FinishRVMultiplier::DoAction() {
  animatedCoins->gameObject().SetActive(true);
  // The full product replaces the plain round amount set in OnEnable, before delivery starts: 40
  // coins at multiplier 5 become 200.
  animatedCoins->SetAmount(RoundCoins() * multiplier);
  animatedCoins->DeliverCoins();
}

void FinishRVActivator::Init(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
}

void FinishRVActivator::OnEnable() {
  const MetaContext& meta = _contexts->meta;
  if (ModeIs(meta, GameMode::Tournament)) return;
  const int coins = meta.hasRoundResources() ? meta.roundResources().values[ResourceType::Coin] : 0;
  // Set before the conditions are tested, because CloseWindow ignores a window that is not marked
  // as shown. When there is nothing to multiply, that call passes straight on to the success
  // screen.
  _isShown = true;
  if (FeatureManager::Config().FinishRVMultiplier && coins > 0 && !meta.hasBonusLevel()) {
    if (gameOverSuccesUI) gameOverSuccesUI->SetActive(false);
    container->SetActive(true);
    return;
  }
  CloseWindow();
}

void FinishRVActivator::CloseWindow() {
  if (!std::exchange(_isShown, false)) return;
  container->SetActive(false);
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(true);
  gameObject().SetActive(false);
  BusSystem::CallWindowClose();
}

}  // namespace toepoke

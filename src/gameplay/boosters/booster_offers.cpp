/*
 * Offers the magnet and the reinforced ball for a rewarded video or a skip ticket, and grants them
 * when the ad service reports success. The magnet is switched on directly through the game
 * manager, while the reinforced ball is only a flag in the meta context that listeners and systems
 * react to. The popups register with the game manager and hide themselves at start. The buttons
 * share one click path in BoosterButton and decide from game results and states when to show.
 */
#include "gameplay/boosters/booster_offers.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/localization/localize_label.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/modes.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "framework/windows/window.h"
#include "gameplay/boosters/magnet.h"
#include "gameplay/flow/match_queries.h"
#include "services/ads/marlet_ad_service.h"
#include "ui/activators/go_activator.h"

namespace toepoke {

void MagnetUI::Start() {
  // The magnet walks this list on a level load to show or hide each popup's magnet button.
  GameManager::Instance().magnetScreens.push_back(this);
  gameObject().SetActive(false);
}

void MagnetUI::OnGetMagnetClick() {
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { PurchaseMade(success); });
}

void MagnetUI::PurchaseMade(bool success) {
  // Closing must come first: it switches the magnet off, so the other order would undo the
  // purchase at once.
  CloseWindow();
  if (success) GameManager::Instance().magnet->EnableMagnet();
}

void MagnetUI::CloseWindow() {
  Window::CloseWindow();
  // The game manager has a magnet only after one has handled a level load, so it may still be
  // empty here.
  if (const Ref<Magnet> magnet = GameManager::Instance().magnet) magnet->DisableMagnet();
}

void ReinforcedBallUI::Inject(MarletAdService& adService, Contexts& contexts) {
  _adService = &adService;
  _contexts = &contexts;
}

void ReinforcedBallUI::Start() {
  GameManager::Instance().reinforcedBallUI = this;
  gameObject().SetActive(false);
}

void ReinforcedBallUI::OnGetReinforcedBallClick() {
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { PurchaseMade(success); });
}

void ReinforcedBallUI::PurchaseMade(bool success) {
  CloseWindow();
  // Setting the flag is the whole grant: BallBehaviour listens for it, and the weapon systems may
  // add the blades.
  if (success) _contexts->meta.isIsBallReinforced(true);
}

void BoosterButton::Inject(MarletAdService& adService, Contexts& contexts) {
  _marletAdService = &adService;
  _contexts = &contexts;
}

// Subclasses that override this must call it, or their button is never wired. The search includes
// inactive objects, so a button that starts hidden is found too.
void BoosterButton::Awake() {
  GetComponentInChildren<ui::Button>(Inactive::Include)->onClick.Add(this, &BoosterButton::OnClick);
}

void BoosterButton::OnClick() {
  _marletAdService->ShowRewardedOrUseSkipit(this, _placement,
                                            [this](bool success) { OnRVComplete(success); });
}

void BonusLevelGameplayMagnetButton::Awake() {
  BoosterButton::Awake();
  _window = GetComponent<GUI::Window>();
  _window->Close();
  _contexts->meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  _contexts->input.CreateEntity(*this)->AddAnyLastInputTimeListener(*this);
}

void BonusLevelGameplayMagnetButton::OnAnyGameResult(MetaEntity&, GameResult value) {
  if (value == GameResult::InProgress && _contexts->meta.hasBonusLevel()) _window->Open();
}

// Input in another state, such as a menu tap, leaves the offer open.
void BonusLevelGameplayMagnetButton::OnAnyLastInputTime(InputEntity&, float) {
  if (StateIs(_contexts->meta, GameState::Dribble)) _window->Close();
}

void BonusLevelGameplayMagnetButton::OnRVComplete(bool success) {
  // After a failed or abandoned video the window stays open, so the player can try again.
  if (!success) return;
  GameManager::Instance().magnet->EnableMagnet();
  _window->Close();
}

void ReinforcedBallGameplayButton::Inject(MarletAdService& adService, Contexts& contexts,
                                          IStorageService& storageService) {
  BoosterButton::Inject(adService, contexts);
  _storageService = &storageService;
}

void ReinforcedBallGameplayButton::Awake() {
  BoosterButton::Awake();
  _window = GetComponent<GUI::Window>();
  _window->Close();
  // Without listeners nothing ever opens the window, so this one check turns the whole offer off.
  // It is read once, when the object awakes.
  if (!Remote<ReinforcedBallConfig>().showInGameplay) return;
  const Ref<MetaEntity> listener = _contexts->meta.CreateEntity(*this);
  listener->AddAnyGameResultListener(*this);
  listener->AddAnyGameStateListener(*this);
}

void ReinforcedBallGameplayButton::OnAnyGameResult(MetaEntity&, GameResult value) {
  using enum GameResult;
  // The failure is only remembered here; the window waits until play is back in the dribble state.
  if (value == Missed || value == Intercepted || value == Out || value == TimeOut)
    _shouldDisplayStrenghtBallButton = true;
}

void ReinforcedBallGameplayButton::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // The state is tested first, so other states leave the remembered failure in place. Reaching
  // Dribble uses it up even if the checks below then refuse the offer, so one failure gives at
  // most one showing.
  if (current != GameState::Dribble || !std::exchange(_shouldDisplayStrenghtBallButton, false)) return;
  if (_contexts->meta.isIsBallReinforced() || _contexts->meta.hasBonusLevel()) return;
  _window->Open();
  _shownTime = Time::realtimeSinceStartup();
  if (!Remote<ReinforcedBallConfig>().freeFirstStrength) return;
  if (_storageService->GetBool(SaveKeys::freeFirstStrengthUsed)) return;
  // Storage is written only on the click, so a free offer that times out is still free the next
  // time.
  _isFree = true;
  rvIcon->gameObject().SetActive(false);
  skipitIcon->gameObject().SetActive(false);
}

void ReinforcedBallGameplayButton::FixedUpdate() {
  if (!_window->IsActive()) return;
  // Opened at second 100 with a visibility time of 5, the window closes on the first fixed step
  // after second 105.
  const double closingTime = _shownTime + Remote<ReinforcedBallConfig>().gameplayVisibilityTime;
  if (Time::realtimeSinceStartup() > closingTime) _window->Close();
}

void ReinforcedBallGameplayButton::OnClick() {
  // Clearing the flag as it is read makes the next click go through the ad service again.
  if (!std::exchange(_isFree, false)) return BoosterButton::OnClick();
  _storageService->SetBool(SaveKeys::freeFirstStrengthUsed, true);
  _contexts->meta.flagSaveRequest(true);
  // The icons were switched off by hand for the free offer, so their activators must decide anew
  // whether they show.
  rvIcon->UpdateVisibility();
  skipitIcon->UpdateVisibility();
  OnRVComplete(true);
}

void ReinforcedBallGameplayButton::OnRVComplete(bool success) {
  if (!success) return;
  _window->Close();
  _contexts->meta.isIsBallReinforced(true);
}

void StrengthBallButton::Awake() {
  BoosterButton::Awake();
  const Ref<MetaEntity> listener = _contexts->meta.CreateEntity(*this);
  listener->AddAnyGameResultListener(*this);
  listener->AddAnyGameStateListener(*this);
}

// A win or a withdrawn offer clears the flag, and a failure with a plain ball sets it. InProgress
// changes nothing while the offer stands, so a failure is still remembered when the next attempt
// begins.
void StrengthBallButton::OnAnyGameResult(MetaEntity&, GameResult value) {
  const bool isOffered = FeatureManager::Config().ReinforcedBall && !GameManager::Instance().isBonusLevel &&
                         !Remote<ReinforcedBallConfig>().hideInMainMenu;
  if (!isOffered || IsWin(value)) {
    shouldDisplayStrenghtBallButton = false;
  } else if (value != GameResult::InProgress && !_contexts->meta.isIsBallReinforced()) {
    shouldDisplayStrenghtBallButton = true;
  }
}

void StrengthBallButton::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // Visibility is settled only on arrival in the main menu; a result during play changes the flag
  // and not the object.
  if (current == GameState::MainMenu) gameObject().SetActive(shouldDisplayStrenghtBallButton);
}

void StrengthBallButton::PurchaseMade(bool success) {
  gameObject().SetActive(false);
  if (success) _contexts->meta.isIsBallReinforced(true);
}

void SetReinforcedBallButtonText::Start() {
  // In the letters of every other caption beside it.
  GetComponent<ui::Text>()->text(Uppercase(Remote<ReinforcedBallConfig>().buttonText));
}

}  // namespace toepoke

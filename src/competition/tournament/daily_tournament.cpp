/*
 * Runs a knockout tournament of quarter-final, semi-final and final: it opens the bracket, reacts
 * to won and lost levels, pays rewards and returns the player to the normal levels.
 * StartDailyTournament resets the state and starts Co_ActivateTournamentUI, which loads the level
 * and shows the bracket. Bus events then report a level's start, goal or loss, and _isRoundDecided
 * lets one outcome count per level start. After a win, LoadNextTournamentLevel moves to the next
 * round or, once the service reports the end, to the champion's prize. CloseWindow restores the
 * normal level, the game mode and the menu.
 */
#include "competition/tournament/daily_tournament.h"

#include "competition/tournament/bracket_views.h"
#include "engine/core/saturating.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/competition.h"
#include "framework/remote_config/features.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/restorable.h"
#include "model/contexts.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/skins/skin_database.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

constexpr double kPauseBeforeBracket = 0.3;
constexpr double kNoThanksDelay = 2;
constexpr double kChampionPause = 0.5;

void Write(const Ref<ui::Text>& text, int amount) {
  if (text) text->text(std::to_string(amount));
}

}  // namespace

void DailyTournamentManager::Inject(Contexts& contexts, MarletAdService& adService, LevelService& levels,
                                    GameStateService& gameStateService, DailyTournamentService& tournament) {
  // A repeated injection stops here, so the result listener is registered once and the prizes are
  // resolved once.
  if (std::exchange(_contexts, &contexts)) return;
  _adService = &adService;
  levelService = &levels;
  _gameStateService = &gameStateService;
  _tournament = &tournament;
  contexts.meta.CreateEntity(this)->AddAnyGameResultListener(this);
  // The designers name the prizes; the skin service holds the skins themselves.
  tournament.ResolvePrizes(skinsToBeUnlocked);
}

void DailyTournamentManager::Awake() {
  if (!FeatureManager::Config().Tournament) gameObject().SetActive(false);
  // Hides whatever the scene left visible; the handlers show each screen when its moment comes.
  HideEveryScreen();
}

void DailyTournamentManager::HideEveryScreen() {
  for (const Ref<GameObject>& screen :
       {goalUI, UI, tournamentSuccessUI, failUI, freeTicketWithRVUI, cupConfetti})
    SetShown(screen, false);
}

// Builds the screens when they are first needed. The stored function is emptied before it runs, so
// a later call finds nothing to do and returns false. Methods that are about to show or read a
// screen call this first.
bool DailyTournamentManager::BuildScreensNow() {
  const std::function<void()> build = std::exchange(_buildScreens, {});
  if (!build) return false;
  BuildInPlace(build);
  // Freshly built screens may come up visible, so they are hidden before the caller picks the one
  // it wants.
  HideEveryScreen();
  return true;
}

void DailyTournamentManager::OnEnable() {
  // The handlers are bound only while this component is enabled. Goals and failures arrive for
  // normal levels too, which is why those handlers check IsTournament themselves.
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &DailyTournamentManager::HandleLevelStart);
  BusSystem::OnGameStateChange().AddWhileEnabled(this, &DailyTournamentManager::HandleMainMenu);
  BusSystem::OnLevelEndedWithGoal().AddWhileEnabled(this, &DailyTournamentManager::HandleLevelSuccess);
  BusSystem::OnLevelFailed().AddWhileEnabled(this, &DailyTournamentManager::HandleLevelFail);
  BusSystem::OnTournamentCountDownFinished().AddWhileEnabled(
      this, &DailyTournamentManager::HandleTournamentCountDownFinished);
}

bool DailyTournamentManager::IsTournament() const { return ModeIs(_contexts->meta, GameMode::Tournament); }

void DailyTournamentManager::OnAnyGameResult(MetaEntity&, GameResult value) {
  // A player who runs out of time was stuck: that round is lost, as an out would be.
  if (value == GameResult::TimeOut && IsTournament()) HandleLevelFail();
}

void DailyTournamentManager::StartDailyTournament() {
  BuildScreensNow();
  // The conditional keeps an unset button from being dereferenced; SetShown then ignores the empty
  // reference.
  SetShown(doubleButton ? Ref<GameObject>(doubleButton->gameObject()) : nullptr, false);
  SetShown(noThanks ? Ref<GameObject>(noThanks->gameObject()) : nullptr, false);
  ResetCup();

  const int rewards[] = {DailyTournamentService::RoundReward(TournamentState::QuarterFinals),
                         DailyTournamentService::RoundReward(TournamentState::SemiFinals),
                         DailyTournamentService::RoundReward(TournamentState::Finals)};
  // Stops at the shorter of the two lists, so with more popups than rounds the extra ones keep
  // their text. Popup 0 belongs to the quarter-final, 1 to the semi-final and 2 to the final.
  for (size_t i = 0; i < bracketPopups.size() && i < std::size(rewards); ++i) {
    if (const auto popup = bracketPopups[i]->GetComponent<TournamentBracketPopUpS4>())
      popup->SetRewardAmount(rewards[i]);
  }
  Write(quarterFinalRewardText1, rewards[0]);
  Write(quarterFinalRewardText2, rewards[0]);
  Write(semiFinalRewardText, rewards[1]);
  Write(finalRewardText, rewards[2]);

  // Clears what an earlier tournament left behind: a win not yet carried into the bracket, a
  // decided round, and the list of clones.
  isProgressMadeInThisTurn = false;
  _isRoundDecided = false;
  isUIActive = true;
  objectsToBeDestroyedAtTournamentEnd.clear();
  if (scrollContent && quarterFinalTarget) scrollContent->anchoredPosition({PageX(*quarterFinalTarget), 0});

  // Begin hands back the place in the normal levels. It is kept here because CloseWindow needs it
  // to return the player there.
  const NormalPlace left = _tournament->Begin();
  currentNormalStage = left.stage;
  currentNormalLevel = left.level;
  tournamentState = TournamentState::QuarterFinals;
  currentLevel = 0;
  // The level index must be stored before Co_ActivateTournamentUI starts, since that routine asks
  // the service for the stored level and loads it.
  SetCurrentLevel();

  // A fresh draw each time, so that a second tournament shows new faces.
  opponents = DailyTournamentService::DrawOpponents(*tournamentPlayerDatabase);
  // Nobody has reached the later rounds yet, so their slots lose names, flags and fading from the
  // last tournament.
  for (const auto& column : {finalists, semiFinalists}) {
    for (const Ref<TournamentNodeS4>& node : column) {
      node->SetNodeAsOpponent();
      node->SetNode("?", nullptr);
    }
  }
  // Slot k shows opponent k. The loop ends at the shorter list, so a short draw leaves the
  // remaining slots unchanged.
  for (size_t k = 0; k < quarterFinalists.size() && k < opponents.size(); ++k) {
    quarterFinalists[k]->SetNodeAsOpponent();
    quarterFinalists[k]->SetNode(opponents[k].name, &opponents[k].flagSprite);
  }
  // Slot 0 is the player's. It is written after the loop, which has just put opponent 0 there.
  if (!quarterFinalists.empty()) {
    quarterFinalists[0]->SetNodeAsPlayer();
    quarterFinalists[0]->SetNode("You", GetPlayerFlag());
  }

  for (const Ref<GameObject>& screen : {freeTicketWithRVUI, goalUI, UI, tournamentSuccessUI, failUI})
    SetShown(screen, false);
  StartRoutine(Co_ActivateTournamentUI());
  _contexts->meta.ReplaceGameMode(GameMode::Tournament);
  // Input stays blocked while the bracket is up; HandleLevelStart releases it.
  GameManager::Instance().BlockInput(true);
}

const Flag* DailyTournamentManager::GetPlayerFlag() const {
  return DailyTournamentService::PlayerFlag(*tournamentPlayerDatabase);
}

// Puts the loaded level in place first, then pauses, and only then shows the bracket and hides the
// menu objects.
Routine DailyTournamentManager::Co_ActivateTournamentUI() {
  _contexts->meta.ReplaceLevelLoading(
      levelService->LoadCustomLevelDatabase(tournamentLevelDatabase, 0, _tournament->StoredLevel()));
  SetShown(TopBar, false);
  co_await Seconds(kPauseBeforeBracket);

  SetShown(UI, true);
  activeRewardPopup = nullptr;
  oldScrollValue = -1000;
  OnScroll();
  _gameStateService->ChangeGameState(GameState::Tournament);
  // The two objects are looked up by name once and kept, because CloseWindow needs the same
  // references to show them again.
  if (!mainMenu) {
    mainMenu = FindObject("MainMenuRedesign");
    gameEndWindow = FindObject("GameOverWindow");
  }
  SetShown(mainMenu, false);
  SetShown(gameEndWindow, false);
  Restore();
  StartRoutine(ImmediatePageChange(finalTarget));
}

// Opens a new round: from here on a goal or a failure counts again. There is no mode check, so it
// also releases input for normal levels.
void DailyTournamentManager::HandleLevelStart() {
  SetShown(UI, false);
  _isRoundDecided = false;
  GameManager::Instance().BlockInput(false);
}

void DailyTournamentManager::HandleMainMenu(GameState state) {
  if (state != GameState::MainMenu || !IsTournament()) return;
  // Comes before the test below, which reads goalUI directly and so needs it to exist.
  BuildScreensNow();
  // The bracket stays away after the tournament has ended, and while the goal screen is up, so as
  // not to show both.
  if (!_tournament->IsEnded() && !goalUI->activeSelf()) SetShown(UI, true);
}

void DailyTournamentManager::HandleLevelSuccess(GameResult) {
  // The first outcome of a round wins: after a goal, a late failure or timeout is ignored, and the
  // other way round, until HandleLevelStart.
  if (!IsTournament() || _isRoundDecided) return;
  BuildScreensNow();
  _isRoundDecided = true;
  // LoadNextTournamentLevel uses up this flag, which ties one step in the bracket to one won
  // round.
  isProgressMadeInThisTurn = true;
  for (const Ref<GameObject>& screen : {goalUI, UI, tournamentSuccessUI}) SetShown(screen, false);
  // Either switch leads to the offer path. Whether this round really gets an offer is decided in
  // ShowRVSuccess.
  if (FeatureManager::Config().TournamentStepRV || FeatureManager::Config().TournamentFullRV) {
    ShowRVSuccess();
  } else {
    ShowNoRVSuccess();
  }
}

void DailyTournamentManager::PayRound(int amount) {
  // The amount must be set before delivery starts, as DeliverCoins takes no amount itself.
  animatedCoins->SetAmount(amount);
  animatedCoins->DeliverCoins();
}

void DailyTournamentManager::ShowCaptions() {
  // In the final the goal caption gives way to the two champion captions.
  const bool isFinal = tournamentState == TournamentState::Finals;
  SetShown(goalTextObject, !isFinal);
  SetShown(youAreTextObject, isFinal);
  SetShown(championTextObject, isFinal);
}

void DailyTournamentManager::ShowNextOrContinue() {
  const bool isFinal = tournamentState == TournamentState::Finals;
  SetShown(goalUINextButton, !isFinal);
  SetShown(goalUIContinueButton, isFinal);
}

// Shows the goal screen with a video offer. The round's reward is paid straight away, so declining
// the offer does not cost it; the next or continue button appears once the player has chosen.
void DailyTournamentManager::ShowRVSuccess() {
  const bool stepOffer = static_cast<bool>(FeatureManager::Config().TournamentStepRV);
  const bool fullOffer = static_cast<bool>(FeatureManager::Config().TournamentFullRV);
  GameObject& doubleObject = doubleButton->gameObject();
  GameObject& noThanksObject = noThanks->gameObject();
  doubleObject.SetActive(false);
  noThanksObject.SetActive(false);
  // Handlers are added anew for each won round. Without clearing, one click in the second round
  // would run the first round's handler as well.
  doubleButton->onClick.Clear();
  noThanks->onClick.Clear();
  // The step offer applies to each round, the full offer to the final. With just the full offer
  // switched on, a won semi-final takes the plain path.
  const bool offers = stepOffer || (fullOffer && tournamentState == TournamentState::Finals);
  // Leaves before anything is paid or counted, because ShowNoRVSuccess does both itself.
  if (!offers) return ShowNoRVSuccess();

  SetShown(goalUINextButton, false);
  SetShown(goalUIContinueButton, false);
  ShowCaptions();
  SetShown(goalUI, true);
  _coinsTobeDelivered = DailyTournamentService::RoundReward(tournamentState);
  PayRound(_coinsTobeDelivered);
  // The round's reward is already paid at this point; the new value is the base that DoubleMade
  // multiplies.
  if (fullOffer) _coinsTobeDelivered = DailyTournamentService::AllRewards();
  doubleButton->onClick.Add(this, [this] {
    _adService->ShowRewardedOrUseSkipit(this, doublePlacement, [this](bool success) { DoubleMade(success); });
  });
  // Declining removes both buttons and brings up the ordinary one. In the final it also sets the
  // cup in motion after its delay.
  noThanks->onClick.Add(this, [this] {
    doubleButton->gameObject().SetActive(false);
    noThanks->gameObject().SetActive(false);
    ShowNextOrContinue();
    if (tournamentState == TournamentState::Finals)
      After(this, RealSeconds(cupMovementDelay), [this] { WinCupActions(); });
  });
  doubleObject.SetActive(true);
  After(this, RealSeconds(kNoThanksDelay), [this] { noThanks->gameObject().SetActive(true); });
  // The win is counted as soon as the offer is shown, so it does not depend on which button the
  // player takes.
  CountWonRound();
}

void DailyTournamentManager::DoubleMade(bool success) {
  // A video that did not succeed leaves both buttons in place, so the player can try again or
  // decline.
  if (!success) return;
  doubleButton->gameObject().SetActive(false);
  noThanks->gameObject().SetActive(false);
  // Comes on top of the reward paid when the screen opened: with a base of 100 this delivers 200
  // more. The saturating product keeps a large base from overflowing.
  PayRound(SaturatedProduct(_coinsTobeDelivered, 2));
  ShowNextOrContinue();
  if (tournamentState == TournamentState::Finals)
    After(this, RealSeconds(cupMovementDelay), [this] { WinCupActions(); });
}

// The path without an offer: the button to go on is there at once, the reward is paid one time,
// and in the final the cup follows after its delay.
void DailyTournamentManager::ShowNoRVSuccess() {
  SetShown(goalUI, true);
  ShowNextOrContinue();
  ShowCaptions();
  PayRound(DailyTournamentService::RoundReward(tournamentState));
  if (tournamentState == TournamentState::Finals)
    After(this, RealSeconds(cupMovementDelay), [this] { WinCupActions(); });
  CountWonRound();
}

void DailyTournamentManager::CountWonRound() {
  // The service records the win and answers with the level index to go on from, which takes the
  // place of the old one.
  currentLevel = _tournament->WinRound(currentLevel, *tournamentLevelDatabase);
}

// Runs when the player leaves the goal screen. An ended tournament goes on to the champion's
// screen; otherwise the bracket moves up one round.
void DailyTournamentManager::LoadNextTournamentLevel() {
  if (Remote<DailyTournamentConfig>().fsOnSuccess)
    _adService->ShowInterstitial("tournament_goal_next_button");
  // Read before the code below resets the ended mark, because it decides between the prize and the
  // next round.
  const bool ended = _tournament->IsEnded();
  GameManager::Instance().BlockInput(true);
  SetShown(goalUI, false);
  if (ended) {
    StartRoutine(Co_ShowTournamentSuccessUI());
    return;
  }
  // The exchange uses up the win, so a second click on the button returns here instead of skipping
  // a round.
  if (!std::exchange(isProgressMadeInThisTurn, false)) return;
  // Adding 1 relies on the enum listing the rounds in playing order, from quarter-final to
  // semi-final to final.
  tournamentState = static_cast<TournamentState>(static_cast<int>(tournamentState) + 1);
  _tournament->StoreState(tournamentState);
  _tournament->SetEnded(false);
  if (tournamentState == TournamentState::SemiFinals) {
    AdvanceToSemiFinals();
  } else if (tournamentState == TournamentState::Finals) {
    AdvanceToFinals();
  }
}

Routine DailyTournamentManager::Co_ShowTournamentSuccessUI() {
  GameManager::Instance().BlockInput(true);
  // Sets the prize screen to its locked look with the unlock button; PurchaseMade later swaps the
  // two ball objects.
  SetShown(ballToBeUnlocked, true);
  SetShown(ballUnlocked, false);
  SetShown(unlockSkinButton, true);
  co_await RealSeconds(kChampionPause);
}

void DailyTournamentManager::UnlockSkinWithRV() {
  // Clears the model of an earlier prize before the new one is earned.
  if (unlockedBallRoot && unlockedBallRoot->childCount() > 0)
    Destroy(unlockedBallRoot->GetChild(0).gameObject());
  SetShown(unlockSkinButton, false);
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { PurchaseMade(success); });
}

void DailyTournamentManager::SetLockedSkins() { lockedSkins = _tournament->LockedSkins(skinsToBeUnlocked); }

void DailyTournamentManager::PurchaseMade(bool success) {
  if (!success) return;
  // The list is refreshed right before the award, so a skin unlocked in the meantime is not taken
  // for a locked one.
  SetLockedSkins();
  const ChampionPrize prize = _tournament->AwardChampion(lockedSkins);
  // The coin model is the default and stays when the prize has no skin, in which case the amount
  // is written out as well.
  Template model = coinModel;
  SetShown(newBallCaption, prize.skin != nullptr);
  SetShown(coinsCaption, prize.skin == nullptr);
  if (const auto& skin = prize.skin) {
    if (coinAmountText) coinAmountText->gameObject().SetActive(false);
    // A skin's preview model is preferred; one without a preview shows its normal graphics.
    model = skin->previewGraphics ? skin->previewGraphics : skin->graphics();
  } else {
    Write(coinAmountText, prize.coins);
    SetShown(coinAmountText ? Ref<GameObject>(coinAmountText->gameObject()) : nullptr, true);
  }
  if (unlockedBallRoot) {
    // The old model is removed first, so that two prizes do not stand in the same spot.
    if (unlockedBallRoot->childCount() > 0) Destroy(unlockedBallRoot->GetChild(0).gameObject());
    if (model) {
      // The new model and its children take the layer of the root they hang from, whatever layer
      // the template was made with.
      if (const Ref<GameObject> shown = Instantiate(model, unlockedBallRoot))
        SetLayerRecursively(*shown, unlockedBallRoot->gameObject().layer());
    }
  }
  SetShown(ballToBeUnlocked, false);
  SetShown(ballUnlocked, true);
}

void DailyTournamentManager::SetLayerRecursively(GameObject& object, int newLayer) {
  object.SetLayerRecursive(newLayer);
}

// Handles failed levels and, through OnAnyGameResult, timeouts. It marks the round as decided and
// offers the fail screen, but does not end the tournament.
void DailyTournamentManager::HandleLevelFail() {
  if (!IsTournament() || _isRoundDecided) return;
  BuildScreensNow();
  _isRoundDecided = true;
  SetShown(failUI, true);
}

void DailyTournamentManager::ContinueWithRVClick() {
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { ContinueWithRV(success); });
}

void DailyTournamentManager::ContinueWithRV(bool success) {
  // Without a successful video the run is over: the screens go and CloseWindow leads back to the
  // normal levels.
  if (!success) {
    SetShown(UI, false);
    SetShown(failUI, false);
    CloseWindow();
    return;
  }
  // The ended mark must be off before the change to MainMenu below, because HandleMainMenu shows
  // the bracket only for a tournament that has not ended.
  _tournament->SetEnded(false);
  SetShown(UI, true);
  SetShown(failUI, false);
  Restore();
  // Takes the failed result away, so the repeated level starts without an outcome. The round
  // itself stays decided until HandleLevelStart.
  _contexts->meta.ReplaceGameResult(GameResult::InProgress);
  _gameStateService->ChangeGameState(GameState::MainMenu);
}

void DailyTournamentManager::DailyTournamentFailed() { _tournament->SetEnded(true); }

void DailyTournamentManager::HandleTournamentCountDownFinished() { _tournament->SetEnded(false); }

// Uses the same input block and isUIActive flag as the tournament; CloseFreeTicketWithRVUI
// reverses both.
void DailyTournamentManager::ShowFreeTicketWithRVUI() {
  BuildScreensNow();
  GameManager::Instance().BlockInput(true);
  isUIActive = true;
  SetShown(freeTicketWithRVUI, true);
}

void DailyTournamentManager::CloseFreeTicketWithRVUI() {
  isUIActive = false;
  SetShown(freeTicketWithRVUI, false);
  GameManager::Instance().BlockInput(false);
}

void DailyTournamentManager::GetTicketWithRVClick() {
  _adService->ShowRewardedOrUseSkipit(this, placement, [this](bool success) { GetTicketWithRV(success); });
}

void DailyTournamentManager::GetTicketWithRV(bool success) {
  // No need to close the ticket screen here, as StartDailyTournament hides it along with the
  // others.
  if (success) return StartDailyTournament();
  SetShown(UI, false);
  SetShown(failUI, false);
  // As closing the popup would: a video that did not play leaves the menu as it was.
  CloseFreeTicketWithRVUI();
}

void DailyTournamentManager::ResetNormalGameMode() {
  _contexts->meta.ReplaceGameMode(GameMode::Normal);
  // After a won round the level's result would make this a second load over the one that is under way.
  if (!IsLevelWon(_contexts->meta)) _contexts->input.isStartGameRequest(true);
}

void DailyTournamentManager::HideScreens() {
  for (const Ref<GameObject>& screen : {goalUI, UI, tournamentSuccessUI, failUI}) SetShown(screen, false);
}

void DailyTournamentManager::CloseWindow() {
  // While a level is still loading the call does nothing, so the database is not swapped under
  // that load.
  if (_contexts->meta.hasLevelLoading()) return;
  // Puts back the place remembered at the start. It comes before ResetNormalGameMode, which may
  // ask for the game to start and needs the normal level by then.
  levelService->ResetDatabase(currentNormalStage, currentNormalLevel);
  ResetNormalGameMode();
  HideScreens();
  isUIActive = false;
  _isRoundDecided = false;
  ResetCup();
  // The exchange empties the member before the clones are destroyed, so a second close has no
  // stale references to work on.
  for (const Ref<GameObject>& clone : std::exchange(objectsToBeDestroyedAtTournamentEnd, {})) Destroy(clone);
  SetShown(TopBar, true);
  SetShown(mainMenu, true);
  SetShown(gameEndWindow, true);
  // Must follow ResetNormalGameMode: in tournament mode HandleMainMenu would react to this change
  // and could show the bracket again.
  _gameStateService->ChangeGameState(GameState::MainMenu);
  if (Remote<FSPlacementsConfig>().tournamentCloseWindow)
    _adService->ShowInterstitial("tournament_close_window");
}

// Searches the scene at the time of the call, so objects that came with the current level are put
// back too.
void DailyTournamentManager::Restore() {
  for (const auto& restorable : FindObjectsOfType<IRestorable>()) {
    if (restorable) restorable->RestorePosition();
  }
}

// Writes the index through to the service, from which the level loading reads it, so changing
// currentLevel alone would not alter what gets loaded.
void DailyTournamentManager::SetCurrentLevel() { _tournament->StoreLevel(currentLevel); }

}  // namespace toepoke

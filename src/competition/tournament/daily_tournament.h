#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/tournament/daily_tournament_service.h"
#include "engine/core/task.h"
#include "engine/scene/behaviour.h"
#include "model/listeners.h"

namespace toepoke {

class AnimatedCoins;
class Contexts;
class GameStateService;
class LevelService;
class MarletAdService;
class TournamentBracketPopUp;
class TournamentNodeS4;
namespace ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

/// The daily knock-out of eight on its screens: three rounds on levels of its own, coins for each won round,
/// a cup and a ball skin for the champion. It has no loop: it answers the bus, its screens' buttons and its
/// own routines. The rules and what is stored are `DailyTournamentService`'s.
class DailyTournamentManager : public Behaviour, public IAnyGameResultListener {
 public:
  std::string placement = "daily_tournament";
  std::string doublePlacement = "daily_tournament_double";
  std::shared_ptr<LevelsDatabase> tournamentLevelDatabase;
  int currentLevel = 0;
  Ref<GameObject> UI;
  /// The round-won screen, parent of the cup and its clones.
  Ref<GameObject> goalUI;
  Ref<ui::Button> doubleButton, noThanks;
  Ref<GameObject> freeTicketWithRVUI;
  Ref<GameObject> failUI;
  Ref<GameObject> mainMenu, gameEndWindow;
  /// The champion screen. The scene shows it; the code only hides it.
  Ref<GameObject> tournamentSuccessUI;
  int currentNormalStage = 0, currentNormalLevel = 0;
  std::vector<Ref<TournamentNodeS4>> quarterFinalists, semiFinalists, finalists;
  std::shared_ptr<TournamentPlayersDatabase> tournamentPlayerDatabase;
  std::vector<Opponent> opponents;
  TournamentState tournamentState = TournamentState::QuarterFinals;
  Ref<ui::ScrollRect> _scrollRectComponent;
  Ref<ui::RectTransform> scrollContent;
  Ref<Transform> quarterFinalTarget, semiFinalTarget, finalTarget;
  bool isProgressMadeInThisTurn = false;
  float waitSecondsBeforeMovingToNextState = 0.6f;
  std::vector<Ref<GameObject>> objectsToBeDestroyedAtTournamentEnd;
  Ref<GameObject> ballToBeUnlocked, ballUnlocked;
  Ref<Transform> unlockedBallRoot;
  Ref<GameObject> unlockSkinButton;
  /// A tournament screen is up.
  bool isUIActive = false;
  /// Quarter-final, semi-final, final.
  std::vector<Ref<ui::RectTransform>> bracketPopups;
  float oldScrollValue = 0;
  float scrollValuetreshold = 20;
  Ref<TournamentBracketPopUp> activeRewardPopup;
  Ref<GameObject> TopBar;
  std::vector<std::shared_ptr<SkinConfig>> skinsToBeUnlocked;
  std::vector<std::shared_ptr<SkinConfig>> lockedSkins;
  /// Shown in place of a skin when the champion owns them all.
  Template coinModel;
  Ref<ui::Text> coinAmountText;
  /// The words beside the prize: one for a ball, the other for the coins paid when every ball is owned.
  Ref<GameObject> newBallCaption, coinsCaption;
  Ref<AnimatedCoins> animatedCoins;
  Ref<ui::Text> quarterFinalRewardText1, quarterFinalRewardText2, semiFinalRewardText, finalRewardText;
  Ref<GameObject> goalUINextButton, goalUIContinueButton;
  Ref<GameObject> goalTextObject, youAreTextObject, championTextObject;
  Ref<GameObject> cup;
  Ref<Transform> cupTarget;
  float cupMovementDuration = 0.8f, cupMovementDelay = 0.4f, cupScaleTarget = 1.4f;
  Ref<GameObject> cupCopy;
  Ref<GameObject> cupConfetti;
  float scrollTime = 1.5f;
  int _coinsTobeDelivered = 0;

  void Inject(Contexts& contexts, MarletAdService& adService, LevelService& levelService,
              GameStateService& gameStateService, DailyTournamentService& tournament);
  void OnAnyGameResult(MetaEntity& entity, GameResult value) override;

  /// Runs `build` when the tournament is first entered, before anything shows: many players never enter it.
  /// Until then the fields that name its screens are empty.
  void BuildScreensOnFirstEntry(std::function<void()> build) { _buildScreens = std::move(build); }
  /// Runs what waits for the first entry now, if anything does, and says whether something did.
  bool BuildScreensNow();
  void StartDailyTournament();
  void ShowFreeTicketWithRVUI();
  void CloseFreeTicketWithRVUI();
  void GetTicketWithRVClick();
  void GetTicketWithRV(bool success);
  void LoadNextTournamentLevel();
  void ContinueWithRVClick();
  void ContinueWithRV(bool success);
  void DailyTournamentFailed();
  void UnlockSkinWithRV();
  void PurchaseMade(bool success);
  void CloseWindow();
  void OnScroll();
  void ResetNormalGameMode();
  void ResetCup();
  void WinCupActions();
  void SetLockedSkins();
  const Flag* GetPlayerFlag() const;
  void Restore();
  static void SetLayerRecursively(GameObject& object, int newLayer);
  void SetCurrentLevel();

 private:
  void Awake() override;
  void OnEnable() override;

  void HandleLevelStart();
  void HandleMainMenu(GameState state);
  void HandleLevelSuccess(GameResult result);
  void HandleLevelFail();
  void HandleTournamentCountDownFinished();
  void ShowRVSuccess();
  void ShowNoRVSuccess();
  void DoubleMade(bool success);
  void ShowNextOrContinue();
  void ShowCaptions();
  void PayRound(int amount);
  /// After the screens of a won round: the level of the next.
  void CountWonRound();
  void AdvanceToSemiFinals();
  void AdvanceToFinals();
  void HideScreens();
  bool IsTournament() const;

  void HideEveryScreen();
  Routine Co_ActivateTournamentUI();
  Routine ImmediatePageChange(Ref<Transform> target);
  Routine LerpToPage(Ref<Transform> target);
  Routine Co_MoveNodeToTarget(Ref<Transform> t, Ref<Transform> targetPosition, float durationDelay);
  Routine Co_ShowTournamentSuccessUI();
  float PageX(const Transform& target) const;
  void ScrollTo(float x, float seconds);

  Contexts* _contexts = nullptr;
  MarletAdService* _adService = nullptr;
  LevelService* levelService = nullptr;
  GameStateService* _gameStateService = nullptr;
  DailyTournamentService* _tournament = nullptr;
  std::function<void()> _buildScreens;
  /// From a won round to the start of the next: later goals, outs and time-outs of the same level count for
  /// nothing.
  bool _isRoundDecided = false;
};

}  // namespace toepoke

#pragma once

#include <string>

#include "gameplay/modes/interlude_managers.h"
#include "gameplay/views/state_views.h"
#include "ui/game_over/game_over_button.h"
#include "ui/game_over/result_views.h"

// The screens' side of penalties and free kicks. Each view is written once, and named for both modes at the
// end of this file.
namespace toepoke {

class IStorageService;

/// A view that serves one of the two managers, and introduces itself to it on starting.
class InterludeView : public Behaviour {
 protected:
  /// Empty until the manager has started.
  virtual Ref<InterludeManager> manager() const = 0;
  virtual void Register(InterludeManager&) {}
  void Start() override { StartRoutine(AwaitManager()); }

 private:
  Routine AwaitManager();
};

/// Binds a view to its manager.
template <class Manager, class View>
class ViewOf : public View {
 protected:
  Ref<InterludeManager> manager() const final { return Manager::Registered(); }
};

/// Whenever play begins, shows its container if that is on the mode's level, and hides it if not.
class InterludeStreakUI : public InterludeView {
 public:
  Ref<GameObject> container;

 private:
  void OnEnable() override;
  void HandleLevelStart();
};

/// Takes the streak display's place on the mode's level until the player has touched the screen there once.
class InterludeTutorial : public InterludeView {
 public:
  Ref<GameObject> container;
  Ref<GameObject> tutorialText;

  void DisableTutorial();
  void EnableStreakUI(bool isEnable);

 private:
  void Register(InterludeManager& manager) override { manager.tutorial() = this; }
  void OnEnable() override;
  void HandleLevelLoad();
  void ShowHint(bool isShown);
};

class InterludeRewardText : public InterludeView {
 public:
  Ref<ui::Text> coinText;
  std::string iconToAppend;
  /// While set, the text stays as it is.
  bool isTextSet = false;

  void SetRewardText(int value);

 private:
  void Register(InterludeManager& manager) override { manager.rewardText() = this; }
};

/// Gives the manager the flight that pays its coins.
class InterludeCoinFlow : public InterludeView {
 public:
  Ref<CoinFlowManager> coinFlowManager;

 private:
  void Register(InterludeManager& manager) override { manager.coinFlowManager = coinFlowManager; }
};

/// Writes a caption and a number into the label of its object each time the window above it opens.
class InterludeLabel : public InterludeView {
 public:
  std::string highScoreTxt = "Highscore";

 protected:
  void Write(int number) const;

 private:
  void Awake() override;
  virtual void Refresh(InterludeManager& manager) = 0;
};

class InterludeCurrentStreakLabel : public InterludeLabel {
  void Refresh(InterludeManager& manager) override { Write(manager.streak()); }
};

/// Says nothing before there is a high score, or in the first zone.
class InterludeHighScoreLabel : public InterludeLabel {
 public:
  void Inject(IStorageService& storageService) { _storageService = &storageService; }

 private:
  void Refresh(InterludeManager& manager) override;

  IStorageService* _storageService = nullptr;
};

/// Shows its confetti in one game state.
class InterludeConfettiView : public GameStateView {
 public:
  GameState gameState = GameState::None;
  Ref<GameObject> confetti;

  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    confetti->SetActive(current == gameState);
  }
};

template <GameResult kScore, GameResult kMiss>
class InterludeStageFinishedLabelView : public GameResultView {
 public:
  Ref<GameObject> successLabel;
  Ref<GameObject> failedLabel;

  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    successLabel->SetActive(result == kScore);
    failedLabel->SetActive(result == kMiss);
  }
};

/// Makes the button on its object give up the second chance, which brings the payout.
class InterludeSkipView : public Behaviour {
  void Awake() override;
  virtual void Skip() = 0;
};

/// Leads back to the normal levels.
class InterludeButtonView : public GameOverButton {
 public:
  void Click() override { _contexts->input.isStartGameRequest(true); }
};

/// Buys the one second chance of an interlude.
class InterludeTryAgainView : public WatchRVButton {
 public:
  void Init(Contexts& contexts, MarletAdService& marletAdService, GameStateService& gameStateService);
  static constexpr auto kInjectionMethod = &InterludeTryAgainView::Init;

  void DoAction() override;

 private:
  GameStateService* _gameStateService = nullptr;
};

using PenaltyTutorial = ViewOf<PenaltyManager, InterludeTutorial>;
using PenaltyRewardText = ViewOf<PenaltyManager, InterludeRewardText>;
using PenaltyCoinFlow = ViewOf<PenaltyManager, InterludeCoinFlow>;
using PenaltyCurrentStreakLabel = ViewOf<PenaltyManager, InterludeCurrentStreakLabel>;
using PenaltyHighScoreLabel = ViewOf<PenaltyManager, InterludeHighScoreLabel>;
using PenaltyConfettiView = InterludeConfettiView;
using PenaltyStageFinishedLabelView =
    InterludeStageFinishedLabelView<GameResult::PenaltyScore, GameResult::PenaltyMiss>;

class PenaltyStreakUI : public ViewOf<PenaltyManager, InterludeStreakUI> {
  void Register(InterludeManager&) override;
};

class PenaltySkipView : public InterludeSkipView {
  void Skip() override;
};

class PenaltyButtonView : public InterludeButtonView {
 public:
  std::string GetFSPlacementName() const override { return "penalty_button"; }
};

class PenaltyTryAgainView : public InterludeTryAgainView {
 public:
  std::string GetFSPlacementName() const override { return "penalty_try_again"; }
};

using FreekickTutorial = ViewOf<FreekickManager, InterludeTutorial>;
using FreekickRewardText = ViewOf<FreekickManager, InterludeRewardText>;
using FreekickCoinFlow = ViewOf<FreekickManager, InterludeCoinFlow>;
using FreekickCurrentStreakLabel = ViewOf<FreekickManager, InterludeCurrentStreakLabel>;
using FreekickHighScoreLabel = ViewOf<FreekickManager, InterludeHighScoreLabel>;
using FreekickConfettiView = InterludeConfettiView;
using FreekickStageFinishedLabelView =
    InterludeStageFinishedLabelView<GameResult::FreekickScore, GameResult::FreekickMiss>;

class FreekickStreakUI : public ViewOf<FreekickManager, InterludeStreakUI> {
  void Register(InterludeManager&) override;
};

class FreekickSkipView : public InterludeSkipView {
  void Skip() override;
};

class FreekickButtonView : public InterludeButtonView {
 public:
  std::string GetFSPlacementName() const override { return "game_over_freekick_button"; }
};

class FreekickTryAgainView : public InterludeTryAgainView {
 public:
  std::string GetFSPlacementName() const override { return "freekick_try_again_button"; }
};

}  // namespace toepoke

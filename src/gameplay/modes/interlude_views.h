#pragma once

#include <string>

#include "gameplay/flow/game_state_service.h"
#include "gameplay/modes/interlude_managers.h"
#include "gameplay/views/state_views.h"
#include "ui/game_over/game_over_button.h"
#include "ui/game_over/result_views.h"

// The screens' side of penalties and free kicks. Each view is written once, and named for both modes at the
// end of this file.
namespace toepoke {

class IStorageService;

namespace ui {
class Button;
}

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
  void Register(InterludeManager& manager) override { manager.streakUI() = this; }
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
  void Register(InterludeManager& manager) override { manager.tutorial = this; }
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
  void Register(InterludeManager& manager) override { manager.rewardText = this; }
};

/// Gives the manager the flight that pays its coins.
class InterludeCoinFlow : public InterludeView {
 public:
  Ref<CoinFlowManager> coinFlowManager;

 private:
  void Register(InterludeManager& manager) override { manager.coinFlowManager = coinFlowManager; }
};

/// Writes a caption and a number each time the window above it opens.
class InterludeLabel : public InterludeView {
 public:
  /// The label of its own object.
  Ref<ui::Text> text;
  std::string highScoreTxt = "Highscore";

 protected:
  void Write(int number) const;

 private:
  void Awake() override;
  virtual void Refresh(InterludeManager& manager) = 0;
};

class InterludeCurrentStreakLabel : public InterludeLabel {
  void Refresh(InterludeManager& manager) override { Write(manager.streak); }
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

template <class Manager>
class InterludeStageFinishedLabelView : public GameResultView {
 public:
  Ref<GameObject> successLabel;
  Ref<GameObject> failedLabel;

  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    successLabel->SetActive(result == Manager::kMode.scoreResult);
    failedLabel->SetActive(result == Manager::kMode.missResult);
  }
};

/// Makes its button give up the second chance, which brings the payout.
class InterludeSkipView : public InterludeView {
 public:
  Ref<ui::Button> button;

 private:
  void Awake() override;
};

/// Leads back to the normal levels.
template <class Manager>
class InterludeButtonView : public GameOverButton {
 public:
  std::string GetFSPlacementName() const override { return Manager::kMode.continuePlacement; }
  void Click() override { _contexts->input.isStartGameRequest(true); }
};

/// Buys the one second chance of an interlude.
template <class Manager>
class InterludeTryAgainView : public WatchRVButton {
 public:
  void Init(Contexts& contexts, MarletAdService& marletAdService, GameStateService& gameStateService) {
    WatchRVButton::Init(contexts, marletAdService);
    _gameStateService = &gameStateService;
  }
  static constexpr auto kInjectionMethod = &InterludeTryAgainView::Init;

  std::string GetFSPlacementName() const override { return Manager::kMode.tryAgainPlacement; }
  void DoAction() override {
    Manager::Registered()->isRewardAdShown = true;
    _gameStateService->SetGameResult(Manager::kMode.scoreResult);
    _contexts->input.isStartGameRequest(true);
  }

 private:
  GameStateService* _gameStateService = nullptr;
};

using PenaltyStreakUI = ViewOf<PenaltyManager, InterludeStreakUI>;
using PenaltyTutorial = ViewOf<PenaltyManager, InterludeTutorial>;
using PenaltyRewardText = ViewOf<PenaltyManager, InterludeRewardText>;
using PenaltyCoinFlow = ViewOf<PenaltyManager, InterludeCoinFlow>;
using PenaltyCurrentStreakLabel = ViewOf<PenaltyManager, InterludeCurrentStreakLabel>;
using PenaltyHighScoreLabel = ViewOf<PenaltyManager, InterludeHighScoreLabel>;
using PenaltySkipView = ViewOf<PenaltyManager, InterludeSkipView>;
using PenaltyStageFinishedLabelView = InterludeStageFinishedLabelView<PenaltyManager>;
using PenaltyButtonView = InterludeButtonView<PenaltyManager>;
using PenaltyTryAgainView = InterludeTryAgainView<PenaltyManager>;
using PenaltyConfettiView = InterludeConfettiView;

using FreekickStreakUI = ViewOf<FreekickManager, InterludeStreakUI>;
using FreekickTutorial = ViewOf<FreekickManager, InterludeTutorial>;
using FreekickRewardText = ViewOf<FreekickManager, InterludeRewardText>;
using FreekickCoinFlow = ViewOf<FreekickManager, InterludeCoinFlow>;
using FreekickCurrentStreakLabel = ViewOf<FreekickManager, InterludeCurrentStreakLabel>;
using FreekickHighScoreLabel = ViewOf<FreekickManager, InterludeHighScoreLabel>;
using FreekickSkipView = ViewOf<FreekickManager, InterludeSkipView>;
using FreekickStageFinishedLabelView = InterludeStageFinishedLabelView<FreekickManager>;
using FreekickButtonView = InterludeButtonView<FreekickManager>;
using FreekickTryAgainView = InterludeTryAgainView<FreekickManager>;
using FreekickConfettiView = InterludeConfettiView;

}  // namespace toepoke

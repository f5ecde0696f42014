/*
 * Answers button clicks that lead between levels, menus and chests, some with an interstitial.
 * Each class stores its services in Inject and attaches its handler in Awake. The handlers either
 * change the state through the service or leave a request flag in the input context.
 */
#include "gameplay/flow/flow_buttons.h"

#include "engine/ui/controls.h"
#include "framework/remote_config/ads.h"
#include "framework/remote_config/menus.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "progression/resources/resource_service.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {

void MainMenuButton::Inject(Contexts& contexts, GameStateService& gameStateService) {
  _contexts = &contexts;
  _gameStateService = &gameStateService;
}

void MainMenuButton::Awake() { GetComponent<ui::Button>()->onClick.Add(this, &MainMenuButton::Click); }

void MainMenuButton::Click() {
  // A missing result also counts as not in progress, so that click asks for a start too.
  // `openStadium` has no effect on this path.
  if (!ResultIs(_contexts->meta, GameResult::InProgress)) return _contexts->input.isStartGameRequest(true);
  _gameStateService->ChangeGameState(GameState::MainMenu);
  if (openStadium) _contexts->meta.ReplaceMainMenuV2State(MainMenuV2State::Stadium);
}

void GoToMainMenuButton::Inject(Contexts& contexts, MarletAdService& adService) {
  _contexts = &contexts;
  _marletAdService = &adService;
}

void GoToMainMenuButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, &GoToMainMenuButton::OnClick);
}

void GoToMainMenuButton::OnClick() {
  _contexts->input.isRestartZoneRequest(true);
  const auto& placements = Remote<FSPlacementsConfig>();
  // Stages count from 0 and the setting from 1: with a start zone of 3, stage 1 gives 2 and no ad,
  // stage 2 gives 3 and shows one.
  if (placements.gameplayReturnToMainMenu &&
      _contexts->meta.currentStage().value + 1 >= placements.gameplayReturnToMainMenuStartFromZone) {
    _marletAdService->ShowInterstitial("gameplay_return_to_main_menu");
  }
}

void GameOverSkipSecondSuccessScreenButton::Inject(Contexts& contexts, GameStateService& gameStateService,
                                                   MarletAdService& adService,
                                                   ResourceService& resourceService) {
  _contexts = &contexts;
  _gameStateService = &gameStateService;
  _marletAdService = &adService;
  _resourceService = &resourceService;
}

void GameOverSkipSecondSuccessScreenButton::Awake() {
  // Read once, at Awake: with the switch off, the handler is never attached and the button keeps
  // only its other actions.
  if (!Remote<GameOverConfig>().skipSecondGameOverScreen) return;
  GetComponent<ui::Button>()->onClick.Add(this, &GameOverSkipSecondSuccessScreenButton::OnClick);
}

void GameOverSkipSecondSuccessScreenButton::OnClick() {
  // Only asks whether there are enough keys and spends none here. The way to the chests shows no
  // interstitial.
  if (_resourceService->HasAmount(ResourceType::Key, kKeysForChestRoom)) {
    _gameStateService->ChangeGameState(GameState::ChestSelection);
  } else {
    _contexts->input.isStartGameRequest(true);
    _marletAdService->ShowInterstitial("game_over");
  }
}

void BonusLevelContinueButtonFSTrigger::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, &BonusLevelContinueButtonFSTrigger::Click);
}

void BonusLevelContinueButtonFSTrigger::Click() {
  // Unlike the switch read in Awake above, this one is read at each click, so a changed value
  // counts from the next click.
  if (Remote<FSPlacementsConfig>().bonusLevelContinue) _marletAds->ShowInterstitial("bonus_level_continue");
}

}  // namespace toepoke

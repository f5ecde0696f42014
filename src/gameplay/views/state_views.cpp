/*
 * Ties buttons, windows and labels to the game state. A click asks the service for a new state,
 * and views that registered at injection through a meta entity react when a state is announced.
 */
#include "gameplay/views/state_views.h"

#include "engine/ui/controls.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/menus.h"
#include "framework/windows/window.h"
#include "gameplay/flow/game_state_service.h"
#include "services/dev_tools/plane_mode.h"

namespace toepoke {

void GameStateButton::Awake() { GetComponent<ui::Button>()->onClick.Add(this, &GameStateButton::Click); }

void GameStateButton::Click() {
  _gameStateService->ChangeGameState(state);
  // Only a button for dribbling goes on to start a level, after the state has changed.
  if (state == GameState::Dribble) PlaneModeController::TryStartGame([] { BusSystem::CallNewLevelStart(); });
}

void GameStateView::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
}

void GameStateWindow::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == gameState) GetComponent<GUI::Window>()->Open();
}

void FreeRVInZone1LabelController::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current != GameState::GameOver) return;
  const MetaContext& meta = _contexts->meta;
  // Stages count from 0, so 0 is the first zone. With no current stage the video icon stays.
  const bool free =
      Remote<GameOverConfig>().freeReviveInZone1 && meta.hasCurrentStage() && meta.currentStage().value == 0;
  freeLabel->SetActive(free);
  adIcon->SetActive(!free);
}

}  // namespace toepoke

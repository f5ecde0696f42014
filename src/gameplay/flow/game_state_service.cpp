/*
 * Passes each change of state on in a fixed order: own field, static event, meta context, bus. A
 * result goes the same way, but without the bus. The events live in a module, apart from any
 * instance, so the static accessors can reach them.
 */
#include "gameplay/flow/game_state_service.h"

#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "framework/bus/bus_system.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

struct GameStateEvents {
  Event<GameState, GameState> stateChanged;
  Event<GameResult> gameEnded;
};

}  // namespace

Event<GameState, GameState>& GameStateService::OnGameStateChanged() {
  return Module<GameStateEvents>().stateChanged;
}

Event<GameResult>& GameStateService::OnGameEnded() { return Module<GameStateEvents>().gameEnded; }

void GameStateService::ChangeGameState(GameState newGameState) {
  if (newGameState == _gameState) return;
  // The field changes before anyone is told, so a handler that asks for `gameState()` already gets
  // the new state.
  const GameState previous = std::exchange(_gameState, newGameState);
  OnGameStateChanged().Invoke(previous, newGameState);
  _contexts->meta.ReplaceGameState(newGameState, previous);
  BusSystem::CallGameStateChange(newGameState);
}

void GameStateService::SetGameResult(GameResult result) {
  _gameResult = result;
  OnGameEnded().Invoke(result);
  _contexts->meta.ReplaceGameResult(result);
}

void GameStateInstaller::InstallBindings(di::Container& container) {
  container.Bind<GameStateService>().NonLazy();
}

}  // namespace toepoke

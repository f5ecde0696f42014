#include "framework/managers/end_game_window_manager.h"

#include "framework/bus/bus_system.h"
#include "framework/remote_config/menus.h"
#include "gameplay/flow/match_queries.h"
#include "model/contexts.h"

namespace toepoke {

void EndGameWindowManager::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyGameStateListener(*this);
}

void EndGameWindowManager::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  const MetaContext& meta = _contexts->meta;
  const bool isWon = meta.hasGameResult() && IsWin(meta.gameResult().value);
  if (current != GameState::GameOver || !isWon || windows.empty()) return;
  // The tournament has screens of its own, and its windows there neither show nor hand on: no chain starts.
  if (ModeIs(meta, GameMode::Tournament)) return;
  // Every window has had its turn since the level began: another game over shows none of them again.
  if (!IsInChain(currentWindow)) return ShowSuccessScreen(true);
  _isRunning = true;
  _hasShownWindow = false;
  ShowSuccessScreen(false);
  OpenNewWindow(currentWindow);
}

void EndGameWindowManager::OpenNewWindow(int index) {
  if (!IsInChain(index)) return;
  if (!windows[index]) {
    currentWindow = index;
    HandleWindowClose();
    return;
  }
  ShowSuccessScreen(false);
  windows[index]->SetActive(true);
  // One that had nothing to show has handed on by now. One that shows may have done so elsewhere, as a turn
  // that opens another window does.
  if (currentWindow == index) _hasShownWindow = true;
}

void EndGameWindowManager::Start() {
  currentWindow = 0;
  _isRunning = false;
  for (const Ref<GameObject>& window : windows) {
    if (window) window->SetActive(false);
  }
}

void EndGameWindowManager::OnEnable() {
  BusSystem::OnWindowClose().AddWhileEnabled(this, &EndGameWindowManager::HandleWindowClose);
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &EndGameWindowManager::HandleNewLevelStart);
}

void EndGameWindowManager::HandleWindowClose() {
  // Only the window whose turn it is hands on: a close from outside a running chain would skip the next one.
  if (!_isRunning) return;
  if (IsInChain(++currentWindow)) {
    OpenNewWindow(currentWindow);
    return;
  }
  _isRunning = false;
  // With nothing shown the success screen is the first, not the second; without it the player would be stuck.
  if (!Remote<GameOverConfig>().skipSecondGameOverScreen || !_hasShownWindow) {
    ShowSuccessScreen(true);
  } else {
    _contexts->input.isStartGameRequest(true);
  }
}

void EndGameWindowManager::ShowSuccessScreen(bool isShown) {
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(isShown);
}

void BonusLevelChainTurn::OnEnable() {
  // Off first, so that the next chain finds the turn to take again.
  gameObject().SetActive(false);
  if (_contexts->meta.hasBonusLevel() && window) {
    window->SetActive(true);
  } else {
    BusSystem::CallWindowClose();
  }
}

}  // namespace toepoke

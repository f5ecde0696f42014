#include "framework/managers/end_game_window_manager.h"

#include "framework/bus/bus_system.h"
#include "framework/remote_config/menus.h"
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
}

void EndGameWindowManager::Start() {
  currentWindow = 0;
  for (const Ref<GameObject>& window : windows) {
    if (window) window->SetActive(false);
  }
}

void EndGameWindowManager::OnEnable() {
  BusSystem::OnWindowClose().AddWhileEnabled(this, &EndGameWindowManager::HandleWindowClose);
  BusSystem::OnNewLevelStart().AddWhileEnabled(this, &EndGameWindowManager::HandleNewLevelStart);
}

void EndGameWindowManager::HandleWindowClose() {
  if (IsInChain(++currentWindow)) {
    OpenNewWindow(currentWindow);
  } else if (!Remote<GameOverConfig>().skipSecondGameOverScreen) {
    ShowSuccessScreen(true);
  }
}

void EndGameWindowManager::ShowSuccessScreen(bool isShown) {
  if (gameOverSuccesUI) gameOverSuccesUI->SetActive(isShown);
}

}  // namespace toepoke

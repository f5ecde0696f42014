#include "framework/managers/window_manager.h"

#include <algorithm>

#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"

namespace toepoke {

void Kestwin::Window::CloseWindow() {
  gameObject().SetActive(false);
  GameManager& registry = GameManager::Instance();
  registry.BlockInput(false);  // first, so that the next popup's block stands
  if (registry.windowManager) registry.windowManager->ActivateWindows();
}

void Kestwin::Window::ActivateWindow() {
  GameManager::Instance().BlockInput(true);
  gameObject().SetActive(true);
}

void WindowManager::OrderWindows() {
  std::erase(windows, nullptr);
  std::ranges::stable_sort(windows, {}, [](const auto& window) { return window->Priority; });
}

void WindowManager::ActivateWindows() {
  OrderWindows();
  const auto next =
      std::ranges::find(windows, currentGameState, [](const auto& window) { return window->state; });
  if (next == windows.end()) return;
  // It leaves the queue first, because a popup with nothing to show closes while it is activated.
  const Ref<Kestwin::Window> window = *next;
  windows.erase(next);
  window->ActivateWindow();
}

void WindowManager::Awake() { GameManager::Instance().windowManager = this; }

void WindowManager::OnEnable() {
  BusSystem::OnGameStateChange().AddWhileEnabled(this, &WindowManager::HandleMainMenu);
}

void WindowManager::HandleMainMenu(GameState state) {
  SetCurrentState(state);
  ActivateWindows();
}

}  // namespace toepoke

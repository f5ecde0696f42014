#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "model/game_state.h"

namespace toepoke {
namespace Kestwin {

/// A popup that blocks swipes for as long as it shows. Overrides call the base version.
class Window : public Behaviour {
 public:
  /// Its rank in the queue: smaller values show first.
  int Priority = 0;
  /// The state in which the queue shows it.
  GameState state = GameState::Dribble;

  /// Also lets the queue show its next popup.
  virtual void CloseWindow();
  virtual void ActivateWindow();
};

}  // namespace Kestwin

/// A queue of popups, shown one at a time when the game is in their state. A popup leaves it when shown.
class WindowManager : public Behaviour {
 public:
  std::vector<Ref<Kestwin::Window>> windows;
  GameState currentGameState = GameState::Dribble;

  void AddWindow(Ref<Kestwin::Window> window) { windows.push_back(window); }
  /// Shows nothing by itself.
  void SetCurrentState(GameState state) { currentGameState = state; }
  void OrderWindows();
  /// Shows the first popup that waits for the current state, if any does.
  void ActivateWindows();

 private:
  void Awake() override;
  void OnEnable() override;
  void HandleMainMenu(GameState state);
};

}  // namespace toepoke

#pragma once

#include "framework/windows/window.h"
#include "model/contexts.h"

namespace toepoke {

/// Opens the window of its object when the game enters a state. Closing it is left to the window's group.
class GameStateWindow : public Behaviour, public IAnyGameStateListener {
 public:
  GameState gameState = GameState::None;

  void Inject(Contexts& contexts) { contexts.meta.CreateEntity(this)->AddAnyGameStateListener(this); }
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    if (current == gameState) GetComponent<GUI::Window>()->Open();
  }
};

}  // namespace toepoke

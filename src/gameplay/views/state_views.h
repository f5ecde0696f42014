#pragma once

#include "engine/scene/behaviour.h"
#include "model/contexts.h"

namespace toepoke {

class GameStateService;

/// Makes the button on its object lead to a game state.
class GameStateButton : public Behaviour {
 public:
  explicit GameStateButton(GameState state = GameState::Dribble) : state(state) {}

  GameState state;

  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }
  void Awake() override;
  void Click();

 private:
  GameStateService* _gameStateService = nullptr;
};

/// Hears of every game state from its injection on, also while its object is inactive.
class GameStateView : public Behaviour, public IAnyGameStateListener {
 public:
  void Inject(Contexts& contexts);

 protected:
  Contexts* _contexts = nullptr;
};

/// Its object is active in one game state only.
class GameStateObject : public GameStateView {
 public:
  explicit GameStateObject(GameState state = GameState::Dribble) : gameState(state) {}

  GameState gameState;

  void OnAnyGameState(MetaEntity&, GameState current, GameState) override {
    gameObject().SetActive(current == gameState);
  }
};

/// Opens the window on its object when a game state begins. Closing it is left to its window group.
class GameStateWindow : public GameStateView {
 public:
  explicit GameStateWindow(GameState state = GameState::Dribble) : gameState(state) {}

  GameState gameState;

  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
};

/// A window that stands in the world, and which no state opens.
class WorldCanvasGameStateWindow : public GameStateWindow {
 public:
  void OnAnyGameState(MetaEntity&, GameState, GameState) override {}
};

/// On the revive button: says that the first zone's revive is free, in place of showing the video icon.
class FreeRVInZone1LabelController : public GameStateView {
 public:
  Ref<GameObject> adIcon;
  Ref<GameObject> freeLabel;

  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;
};

}  // namespace toepoke

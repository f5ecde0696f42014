#pragma once

#include "engine/core/event.h"
#include "model/game_state.h"

namespace toepoke {

class Contexts;
namespace di {
class Container;
}

/// Knows which phase the player is in and how the level ended, and mirrors both into the meta context.
class GameStateService {
 public:
  /// Raised with the previous and the new state, before the meta context changes.
  static Event<GameState, GameState>& OnGameStateChanged();
  /// Raised with every result set here, `InProgress` included, before the meta context changes.
  static Event<GameResult>& OnGameEnded();

  void Inject(Contexts& contexts) { _contexts = &contexts; }

  /// `Dribble` until the first change, while the meta context says `None`.
  GameState gameState() const { return _gameState; }
  /// A time-out and a revive go straight to the meta context, so read the decided result there.
  GameResult gameResult() const { return _gameResult; }
  /// These tell nobody.
  void gameState(GameState state) { _gameState = state; }
  void gameResult(GameResult result) { _gameResult = result; }

  /// Does nothing when that is the state already.
  void ChangeGameState(GameState newGameState);
  /// Announces the result even when it is unchanged.
  void SetGameResult(GameResult result);

 private:
  Contexts* _contexts = nullptr;
  GameState _gameState = GameState::Dribble;
  GameResult _gameResult = GameResult::InProgress;
};

struct GameStateInstaller {
  void InstallBindings(di::Container& container);
};

}  // namespace toepoke

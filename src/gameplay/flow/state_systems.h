#pragma once

#include "model/context_systems.h"

namespace toepoke {

/// Runs its hook in the step after the game has entered a state.
class EnterGameStateSystem : public MetaReactiveSystem {
 protected:
  EnterGameStateSystem(Contexts& contexts, GameState state)
      : MetaReactiveSystem(contexts, MetaMatcher::GameState), _state(state) {}

  virtual void OnEnter(GameState previous) = 0;

 private:
  bool Filter(const MetaEntity& entity) final {
    return entity.hasGameState() && entity.gameState().current == _state;
  }
  void Execute(const Entities& entities) final { OnEnter(entities.front()->gameState().previous); }

  GameState _state;
};

/// Runs its hook in the step after the game has left a state.
class ExitGameStateSystem : public MetaReactiveSystem {
 protected:
  ExitGameStateSystem(Contexts& contexts, GameState state)
      : MetaReactiveSystem(contexts, MetaMatcher::GameState), _state(state) {}

  virtual void OnExit(GameState current) = 0;

 private:
  bool Filter(const MetaEntity& entity) final {
    return entity.hasGameState() && entity.gameState().previous == _state;
  }
  void Execute(const Entities& entities) final { OnExit(entities.front()->gameState().current); }

  GameState _state;
};

/// Runs its hook in the step after a result has been set.
class EnterGameResultSystem : public MetaReactiveSystem {
 protected:
  EnterGameResultSystem(Contexts& contexts, GameResult result)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult), _result(result) {}

  virtual void OnEnter(GameResult value) = 0;

 private:
  bool Filter(const MetaEntity& entity) final {
    return entity.hasGameResult() && entity.gameResult().value == _result;
  }
  void Execute(const Entities&) final { OnEnter(_result); }

  GameResult _result;
};

}  // namespace toepoke

/*
 * Sets the starting values of the match state and counters, then keeps the counters up to date as
 * the state and the result change. The games count starts from 0 at each initialisation, while the
 * series of wins is read back from storage. The systems never call one another: they meet only in
 * the meta context.
 */
#pragma once

#include "gameplay/flow/state_systems.h"

namespace toepoke {

class IStorageService;

// Gives the meta context a state before the first real change, so that readers find the component
// there.
class InitGameStateSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Initialize() override { _contexts.meta.SetGameState(GameState::None, GameState::None); }
};

class InitGamesCountSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Initialize() override { _contexts.meta.SetGamesCount(0); }
};

// Counts entries into `Dribble`, not finished levels: the first entry makes 0 into 1, and coming
// back from another state adds one more.
class IncrementGamesCountSystem : public EnterGameStateSystem {
 public:
  explicit IncrementGamesCountSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::Dribble) {}

 private:
  void OnEnter(GameState) override {
    _contexts.meta.ReplaceGamesCount(_contexts.meta.gamesCount().value + 1);
  }
};

class InitWinsInARowSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storageService) { _storageService = &storageService; }
  void Initialize() override;

 private:
  IStorageService* _storageService = nullptr;
};

class IncrementWinsInARowSystem : public MetaReactiveSystem {
 public:
  explicit IncrementWinsInARowSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}

 private:
  void Execute(const Entities&) override;
};

/// Ends the series at a lost game over, and keeps it aside for a revive.
class ResetWinsInARowSystem : public MetaReactiveSystem {
 public:
  explicit ResetWinsInARowSystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::GameState) {}

 private:
  void Execute(const Entities&) override;
};

// Listens to the counter itself, so a win and a reset are both stored without either system
// knowing about storage.
class SaveWinsInARowSystem : public MetaReactiveSystem {
 public:
  explicit SaveWinsInARowSystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::WinsInARow) {}
  void Inject(IStorageService& storageService) { _storageService = &storageService; }

 private:
  void Execute(const Entities&) override;

  IStorageService* _storageService = nullptr;
};

// Watches both components, because normal play can begin with a change of either the state or the
// result.
class SetLevelStartedTimeSystem : public MetaReactiveSystem {
 public:
  explicit SetLevelStartedTimeSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, {MetaMatcher::GameState, MetaMatcher::GameResult}) {}

 private:
  void Execute(const Entities&) override;
};

}  // namespace toepoke

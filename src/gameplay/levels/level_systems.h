#pragma once

#include "framework/boot/injectable_feature.h"
#include "gameplay/flow/state_systems.h"

namespace toepoke {

class GameStateService;
class IStorageService;

/// Chooses the levels database, answers start, restart, skip and revive requests, resumes play when a load is
/// done, saves the player's place and sets the zone's biome.
class LevelSystems : public InjectableFeature {
 public:
  explicit LevelSystems(Contexts& contexts);
};

/// Drops a new player straight into play, once.
class SkipFirstMainMenuSystem : public EnterGameStateSystem {
 public:
  explicit SkipFirstMainMenuSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::MainMenu) {}
  void Inject(IStorageService& storageService, GameStateService& gameStateService);

 private:
  void OnEnter(GameState previous) override;

  IStorageService* _storageService = nullptr;
  GameStateService* _gameStateService = nullptr;
};

/// Zeroes the zone's coin count whenever a zone begins or begins again.
class LevelCoinsSystem : public InjectableFeature {
 public:
  explicit LevelCoinsSystem(Contexts& contexts);
};

}  // namespace toepoke

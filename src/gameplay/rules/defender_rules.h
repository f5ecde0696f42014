#pragma once

#include "model/context_systems.h"

namespace toepoke {

class GameStateService;

/// Settles a touch between the ball and a standing defender: the ball bounces off, or, if it is reinforced,
/// the defender falls. Play goes on either way.
class DetectBallInterceptedSystem : public InputReactiveSystem {
 public:
  explicit DetectBallInterceptedSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::Collision) {}
  /// In real seconds since the start.
  double invincibilityEndTime = 0;

  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }

 private:
  bool Filter(const InputEntity& entity) override;
  void Execute(const Entities& entities) override;
  void Bounce(const GameEntity& ball, const GameEntity& defender, Vec3 away);

  GameStateService* _gameStateService = nullptr;
};

/// Removes, evenly spread, the share of a level's field defenders that remote configuration leaves out.
class ReduceSpawnedDefendersSystem : public GameReactiveSystem {
 public:
  explicit ReduceSpawnedDefendersSystem(Contexts& contexts);

 private:
  void Execute(const Entities&) override;

  ecs::Group<GameEntity>& _defendersGroup;
  std::vector<int> _indicesBuffer;
};

}  // namespace toepoke

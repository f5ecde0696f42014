#pragma once

#include "model/context_systems.h"

// The ways to lose the ball. With the switch `FailureOnGround`, crossing the line only marks the ball, and it
// is lost when it lands outside.
namespace toepoke {

class GameStateService;

class DetectBallOutSystem : public InputReactiveSystem {
 public:
  explicit DetectBallOutSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Trigger) {}
  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }

 private:
  bool Filter(const InputEntity& entity) override;
  void Execute(const Entities& entities) override;
  void Fail();

  GameStateService* _gameStateService = nullptr;
};

/// Forgives a marked ball that has curled back inside.
class DetectBallOutExitSystem : public InputReactiveSystem {
 public:
  explicit DetectBallOutExitSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::Trigger) {}

 private:
  bool Filter(const InputEntity& entity) override;
  void Execute(const Entities& entities) override;
};

/// Loses a ball that has fallen below the level or flown above it.
class KillZBallSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }
  void Execute() override;

 private:
  GameStateService* _gameStateService = nullptr;
};

/// With the switch on: loses a marked ball that lands, and one beyond the level's heights.
class FailureOnGroundHitSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }
  void Execute() override;

 private:
  GameStateService* _gameStateService = nullptr;
};

}  // namespace toepoke

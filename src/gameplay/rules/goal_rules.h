#pragma once

#include "model/context_systems.h"

namespace toepoke {

class GameStateService;
class InterludeManager;
class MarletAdService;

/// Decides the level when the ball enters or leaves a goal volume, and leads on to whatever follows it.
class DetectGoalSystem : public InputReactiveSystem {
 public:
  explicit DetectGoalSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Trigger) {}
  void Inject(GameStateService& gameStateService, MarletAdService& adService);

 private:
  bool Filter(const InputEntity& entity) override;
  void Execute(const Entities& entities) override;
  void ScoreInTournament(GameResult result);
  void ScoreInInterlude(const InterludeManager& interlude);
  void ScoreInZone(GameResult result);
  void GoOnToNextLevel();

  GameStateService* _gameStateService = nullptr;
  MarletAdService* _adService = nullptr;
};

/// Works out where, and how far ahead, each kick crosses the plane of the goal.
class CalculateShootGoalPositionSystem : public GameReactiveSystem {
 public:
  explicit CalculateShootGoalPositionSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Shoot) {}

 private:
  void Execute(const Entities& entities) override;
};

}  // namespace toepoke

#pragma once

#include "engine/scene/behaviour.h"
#include "framework/boot/injectable_feature.h"
#include "gameplay/flow/state_systems.h"

namespace toepoke {

/// Counts points for goals and for defenders knocked down or dodged, from a zone's first level to its last.
class ScoreSystems : public InjectableFeature {
 public:
  explicit ScoreSystems(Contexts& contexts);
};

/// Sets the most that a level can score when play begins. No feature holds it at present.
class MaxScoreSystem : public EnterGameStateSystem {
 public:
  explicit MaxScoreSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Dribble) {}

  int maxScore = 0;
  bool starsAwarded = false;

 private:
  void OnEnter(GameState) override;
};

/// Does nothing: stars are awarded by the level's own star triggers.
class CalculateStarsSystem : public Behaviour {};

}  // namespace toepoke

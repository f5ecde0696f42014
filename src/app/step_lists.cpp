#include "app/step_lists.h"

#include "framework/storage/save_system.h"
#include "model/contexts.h"
#include "model/systems.h"

namespace toepoke {

FixedStepSystems::FixedStepSystems(Contexts& contexts) {
  // TODO Add<SkinSystems>(contexts);

  // TODO Add<InputSystems>(contexts);

  // TODO Add<SkipFirstMainMenuSystem>(contexts);

  // TODO Add<PhysicsSystem>(contexts);

  // TODO Add<CollectibleSystems>(contexts);

  // TODO Add<AISystems>(contexts);

  // TODO Add<GamePlaySystems>(contexts);

  // TODO Add<NoInputMovementHint>(contexts);

  // TODO Add<FeverSystem>(contexts);

  // TODO Add<LevelTimerSystem>(contexts);

  // TODO Add<LevelSystems>(contexts);

  // TODO Add<BoardRandomizationSystems>(contexts);

  // TODO Add<LevelStarsSystem>(contexts);

  // TODO Add<EmoteSystems>(contexts);

  // TODO Add<HapticFeedbackFixedStepSystem>(contexts);

  // TODO Add<ScoreSystems>(contexts);

  // TODO Add<LevelCoinsSystem>(contexts);

  // TODO Add<ResourceSystems>(contexts);

  // TODO Add<ObstaclesSystem>(contexts);

  // TODO Add<ReinforcedBallSystem>(contexts);

  // TODO Add<ResourceSystems>(contexts);

  // TODO Add<ObstaclesSystem>(contexts);

  // TODO Add<InitMainMenuV2StateSystem>(contexts);

  // TODO Add<AdsSystem>(contexts);

  Add<InputEventSystems>(contexts);
  Add<InputCleanupSystems>(contexts);
}

VariableStepSystems::VariableStepSystems(Contexts& contexts) {
  // TODO Add<ActorFixedStepSystems>(contexts);

  // TODO Add<ActorVariableStepSystems>(contexts);

  // TODO Add<HapticFeedbackVariableStepSystem>(contexts);

  Add<SaveSystem>(contexts);

  // TODO Add<QualitySystem>(contexts);

  Add<GameEventSystems>(contexts);
  Add<MetaEventSystems>(contexts);
  Add<GameCleanupSystems>(contexts);
  Add<MetaCleanupSystems>(contexts);
}

}  // namespace toepoke

/*
 * Hands out stars and keeps the count of those collected. A new current level sets the count back
 * to 0 when it is the zone's first, and on the two star levels it marks one defender who is no
 * goalie. Trigger input of the star type then raises the count, whether a defender's fall or a
 * star in the level sent it. The count lives in the meta context, where the views read it.
 */
#include "gameplay/stars/level_stars.h"

#include "framework/remote_config/levels.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

void ResetStars(Contexts& contexts) {
  // An interlude is level 0 of its own database, but the zone goes on after it.
  if (!Remote<LevelStarsConfig>().isEnabled || ActiveInterlude()) return;
  if (contexts.meta.currentLevel().value <= 0) contexts.meta.ReplaceStarsCollected(0);
}

using ResetLevelStarsSystem = WhenAdded<MetaReactiveSystem, MetaMatcher::CurrentLevel, ResetStars>;

class SetDefenderStarredSystem : public MetaReactiveSystem {
 public:
  explicit SetDefenderStarredSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::CurrentLevel) {
    _defenders.reserve(10);
  }
  void Inject(LevelService& levelService) { _levelService = &levelService; }

 private:
  void Execute(const Entities&) override {
    const int level = _contexts.meta.currentLevel().value;
    if (!ZoneHasStars(_contexts.meta) || (level != kLeftStarLevel && level != kRightStarLevel)) return;
    _defenders.clear();
    for (GameEntity* defender : _defenderGroup) {
      // A defender marked for destruction can still be in the group, and a star given to him would
      // go with him.
      if (!defender->flagDestroy()) _defenders.push_back(defender);
    }
    // An empty list would also make the remainder below a division by zero.
    if (_defenders.empty()) return;
    // With 7 levels completed and 3 defenders, 7 % 3 = 1 picks the second. The choice moves on as
    // levels are completed, without a random number.
    _defenders[_levelService->GetTotalCompletedLevels(false) % _defenders.size()]->isStarred(true);
  }

  LevelService* _levelService = nullptr;
  ecs::Group<GameEntity>& _defenderGroup =
      _contexts.game.GetGroup(GameMatcher::Defender.NoneOf(GameMatcher::Goalie));
  std::vector<GameEntity*> _defenders;
};

/// Stars that are touched in the same step count as one.
class HandleLevelStarTriggerSystem : public InputReactiveSystem {
 public:
  explicit HandleLevelStarTriggerSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::Trigger) {}

 private:
  bool Filter(const InputEntity& entity) override {
    return entity.hasTrigger() && entity.trigger().type == TriggerType::LevelStar && entity.trigger().isEnter;
  }

  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    if (!Remote<LevelStarsConfig>().isEnabled) return;
    meta.ReplaceStarsCollected((meta.hasStarsCollected() ? meta.starsCollected().value : 0) + 1);
  }
};

}  // namespace

bool ZoneHasStars(const MetaContext& meta) {
  const auto& config = Remote<LevelStarsConfig>();
  // Stages count from 0 and the configured zone from 1: with startsFromZone at 3, stage 2 is the
  // first to have stars, as 2 + 1 >= 3.
  return config.isEnabled && meta.hasCurrentStage() && meta.currentStage().value + 1 >= config.startsFromZone;
}

LevelStarsSystem::LevelStarsSystem(Contexts& contexts) {
  Add<ResetLevelStarsSystem>(contexts);
  Add<SetDefenderStarredSystem>(contexts);
  Add<HandleLevelStarTriggerSystem>(contexts);
}

}  // namespace toepoke

/*
 * Reacts to triggers, spawned pickups and collected flags to run a pickup's life in a level. A
 * touch marks the pickup as collected, and the saving system reacts to that mark by storing a
 * claim under the pickup's place. When a pickup with the same key turns up again, its object is
 * destroyed. Keys are rationed separately, by hiding their objects. The magnet stands apart from
 * these systems and moves transforms directly.
 */
#include "progression/collectibles/collectible_systems.h"

#include "engine/physics/physics.h"
#include "framework/remote_config/modes.h"
#include "framework/remote_config/progression.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/level_service.h"
#include "model/actor.h"
#include "progression/collectibles/pick_offer_system.h"
#include "progression/resources/resource_service.h"

namespace toepoke {
namespace {

/// A pickup is known by where it lies in which level.
std::string ClaimKey(const MetaContext& meta, const GameEntity& pickup) {
  // At stage 2, level 5 and (1, 0, 3.5) the prefix is followed by 2_5_(1.000, 0.000, 3.500).
  // Saving and looking up must build the same text, so a change of format, or moving a pickup in
  // the level, loses the claims already stored.
  const Vec3 at = pickup.position().value;
  return fmt::format("{0}{1}_{2}_({3:.3f}, {4:.3f}, {5:.3f})", SaveKeys::collectibleID,
                     meta.currentStage().value, meta.currentLevel().value, at.x, at.y, at.z);
}

// To be checked before ObjectOf, which follows the instance without a test of its own.
bool HasLivingActor(const GameEntity& entity) { return entity.hasActor() && entity.actor().instance; }
GameObject& ObjectOf(const GameEntity& entity) {
  return entity.actor().instance->GetTransform().gameObject();
}

/// Any entity collects, not only the ball.
class PickCollectibleSystem : public InputReactiveSystem {
 public:
  explicit PickCollectibleSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Trigger) {}

 private:
  bool Filter(const InputEntity& entity) override {
    return entity.hasTrigger() && entity.trigger().reportingEntity &&
           entity.trigger().reportingEntity->isCollectible();
  }
  void Execute(const Entities& entities) override {
    for (const InputEntity* entity : entities) {
      const auto& trigger = entity->trigger();
      if (!trigger.otherEntity) continue;
      // When two pickups touch, both are collected, even if just one of them reported the contact.
      if (trigger.otherEntity->isCollectible()) trigger.otherEntity->isCollected(true);
      trigger.reportingEntity->isCollected(true);
    }
  }
};

/// Leaves keys only in every few levels, and only for a player with a free slot.
class EnableKeySystem : public GameReactiveSystem {
 public:
  explicit EnableKeySystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Resource) {}

  void Inject(LevelService& levelService, ResourceService& resourceService) {
    _levelService = &levelService;
    _resourceService = &resourceService;
  }

 private:
  bool Filter(const GameEntity& entity) override {
    return entity.hasResource() && entity.resource().value.resourceType == ResourceType::Key &&
           entity.isCollectible() && HasLivingActor(entity);
  }
  void Execute(const Entities& keys) override {
    const int interval = Remote<CollectibleConfig>().numStagesForKey;
    const int completed = _levelService->GetTotalCompletedLevels(false);
    // With an interval of 3 the keys stay after 0, 3 or 6 completed levels and are hidden after 4
    // or 5. An interval of 0 would divide by zero, so it leaves them only while no level has been
    // completed.
    const bool isDue = (interval == 0 ? completed : completed % interval) == 0;
    // A player who already holds the full set for the chest room sees no more keys, even in a
    // level that is due.
    if (isDue && !_resourceService->HasAmount(ResourceType::Key, kKeysForChestRoom)) return;
    for (const GameEntity* key : keys) ObjectOf(*key).SetActive(false);
  }

  LevelService* _levelService = nullptr;
  ResourceService* _resourceService = nullptr;
};

class SaveCollectedCollectibleSystem : public GameReactiveSystem {
 public:
  explicit SaveCollectedCollectibleSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Collected) {}
  void Inject(IStorageService& storage) { _storage = &storage; }

 private:
  bool Filter(const GameEntity& entity) override {
    return entity.isCollectible() && entity.isCollected() && entity.hasPosition();
  }
  void Execute(const Entities& pickups) override {
    // The switch governs new claims alone. Those stored earlier still remove their pickups while
    // it is off.
    if (!Remote<CollectibleConfig>().persistentCollectibles) return;
    for (const GameEntity* pickup : pickups) _storage->SetBool(ClaimKey(_contexts.meta, *pickup), true);
  }

  IStorageService* _storage = nullptr;
};

class DestroyClaimedCollectiblesSystem : public GameReactiveSystem {
 public:
  explicit DestroyClaimedCollectiblesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Position)) {}
  void Inject(IStorageService& storage) { _storage = &storage; }

 private:
  bool Filter(const GameEntity& entity) override {
    // The object is needed for the destruction, so an entity without a living actor is passed over
    // here.
    return entity.isCollectible() && entity.hasPosition() && HasLivingActor(entity);
  }
  void Execute(const Entities& pickups) override {
    for (const GameEntity* pickup : pickups) {
      if (_storage->GetBool(ClaimKey(_contexts.meta, *pickup))) Destroy(ObjectOf(*pickup));
    }
  }

  IStorageService* _storage = nullptr;
};

}  // namespace

CollectibleSystems::CollectibleSystems(Contexts& contexts) {
  Add<PickCollectibleSystem>(contexts);
  Add<EnableKeySystem>(contexts);
  Add<PickOfferSystem>(contexts);
  Add<SaveCollectedCollectibleSystem>(contexts);
  Add<DestroyClaimedCollectiblesSystem>(contexts);
}

void MagnetizeCollectibleSystem::Execute() {
  const Ref<GameEntity> ball = _contexts.game.ballEntity();
  // The ball's body is tested as well as the ball, since its position is the goal of the pull.
  if (!StateIs(_contexts.meta, GameState::Dribble) || !ball || !ball->rigidBody().value) return;
  const auto& config = Remote<MagnetConfig>();
  const Vec3 goal = ball->rigidBody().value->position();
  for (const GameEntity* pickup : _contexts.game.GetGroup(
           GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Magnetize, GameMatcher::Position))) {
    if (!HasLivingActor(*pickup)) continue;
    Transform& transform = ObjectOf(*pickup).transform();
    if (Distance(transform.position(), goal) >= config.magnetizeRadius) continue;
    // Covers a share of the remaining distance, so the pull slows as the pickup nears. A speed of
    // 5 at a frame of 0.02 seconds moves it a tenth of the way; the clamp keeps a long frame from
    // overshooting the ball.
    transform.position(Lerp(transform.position(), goal, Clamp01(config.magnetizeSpeed * Time::deltaTime())));
  }
}

}  // namespace toepoke

/*
 * Keeps the wallet in step with storage and turns collected pickups into credits. Loading replaces
 * the whole wallet at initialization, and saving writes it back under the same keys. A pickup goes
 * through `Execute` to the virtual `Credit`, whose override here also books it in the round's
 * purse and announces the change on an entity of its own. The purse is zeroed on entering Dribble,
 * so its figures can still be read at game over.
 */
#include "progression/resources/resource_systems.h"

#include "engine/core/enum_names.h"
#include "engine/core/saturating.h"
#include "framework/storage/save_keys.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/flow/state_systems.h"
#include "progression/progress_saver.h"
#include "progression/resources/resource_service.h"

namespace toepoke {
namespace {

// Loading and saving both build their key here; a change to either part would leave the balances
// already stored unread.
std::string KeyOf(ResourceType type) { return fmt::format("{0}.{1}", SaveKeys::resource, EnumName(type)); }

class InitResourceSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storage) { _storage = &storage; }

  void Initialize() override {
    ResourceAmounts wallet;
    for (const ResourceType type : kResourceTypes) wallet[type] = _storage->GetInt(KeyOf(type));
    _contexts.meta.ReplaceStoredResources(wallet);
  }

 private:
  IStorageService* _storage = nullptr;
};

class SaveResourceSystem : public ProgressSaver {
 public:
  explicit SaveResourceSystem(Contexts& contexts) : ProgressSaver(contexts, MetaMatcher::StoredResources) {}

 private:
  void Write(const MetaEntity& wallet, IStorageService& storage) const override {
    for (const ResourceType type : kResourceTypes) {
      storage.SetInt(KeyOf(type), wallet.storedResources().values[type]);
    }
  }
};

class ResetRoundResourcesSystem : public EnterGameStateSystem {
 public:
  explicit ResetRoundResourcesSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::Dribble) {}

 private:
  void OnEnter(GameState) override { _contexts.meta.ReplaceRoundResources(ResourceAmounts{}); }
};

/// The wallet gets a pickup at once; the purse only records what the level brought.
class AddRoundResourceSystem : public CollectResourceSystem {
 public:
  using CollectResourceSystem::CollectResourceSystem;

 private:
  // `RoundPurse` hands back a copy, so the sum must be put back with `ReplaceRoundResources`. A
  // pickup of 5 coins on a purse of 2 makes the purse 7, while the change entity and the wallet
  // both receive 5.
  void Credit(Resource worth) override {
    MetaContext& meta = _contexts.meta;
    ResourceAmounts purse = RoundPurse(meta);
    purse[worth.resourceType] = SaturatedSum(purse[worth.resourceType], worth.amount);
    meta.ReplaceRoundResources(purse);
    meta.CreateEntity()->AddResourceValueChange(worth.resourceType, worth.amount);
    CollectResourceSystem::Credit(worth);
  }
};

}  // namespace

ResourceSystems::ResourceSystems(Contexts& contexts) {
  Add<InitResourceSystem>(contexts);
  Add<SaveResourceSystem>(contexts);
  Add<ResetRoundResourcesSystem>(contexts);
  Add<AddRoundResourceSystem>(contexts);
}

CollectResourceSystem::CollectResourceSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Resource, GameMatcher::Collected)) {}

void CollectResourceSystem::Credit(Resource worth) { _resourceService->Add(worth); }

void CollectResourceSystem::Execute(const Entities& pickups) {
  for (const GameEntity* pickup : pickups) Credit(pickup->resource().value);
}

// A level that was not won pays nothing. The purse is left as it is, since entering Dribble clears
// it.
void CollectRoundResourceSystem::Execute(const Entities&) {
  if (!IsLevelWon(_contexts.meta)) return;
  const ResourceAmounts purse = RoundPurse(_contexts.meta);
  for (const ResourceType type : kResourceTypes) _resourceService->Add(type, purse[type]);
}

}  // namespace toepoke

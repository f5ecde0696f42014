#pragma once

#include "framework/boot/injectable_feature.h"
#include "model/context_systems.h"

namespace toepoke {

class ResourceService;

/// Loads and saves the wallet, empties the round's purse when play starts, and credits pickups. Each instance
/// credits every pickup, and the fixed step runs two.
class ResourceSystems : public InjectableFeature {
 public:
  explicit ResourceSystems(Contexts& contexts);
};

/// Credits a pickup to the wallet alone. Beside `ResourceSystems` it would pay once more.
class CollectResourceSystem : public GameReactiveSystem {
 public:
  explicit CollectResourceSystem(Contexts& contexts);
  void Inject(ResourceService& resourceService) { _resourceService = &resourceService; }

 protected:
  virtual void Credit(Resource worth);

 private:
  void Execute(const Entities& pickups) final;

  ResourceService* _resourceService = nullptr;
};

/// Credits the round's purse at a goal. Beside `ResourceSystems` it would pay once more.
class CollectRoundResourceSystem : public MetaReactiveSystem {
 public:
  explicit CollectRoundResourceSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}
  void Inject(ResourceService& resourceService) { _resourceService = &resourceService; }

 private:
  void Execute(const Entities&) override;

  ResourceService* _resourceService = nullptr;
};

/// What was picked up since play began; all zero before the first play.
inline ResourceAmounts RoundPurse(const MetaContext& meta) {
  return meta.hasRoundResources() ? meta.roundResources().values : ResourceAmounts{};
}

}  // namespace toepoke

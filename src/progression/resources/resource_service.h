#pragma once

#include "model/economy.h"

namespace toepoke {

class Contexts;
namespace di {
class Container;
}

/// With this many keys the chest room outranks every offer, and levels hold no more keys.
inline constexpr int kKeysForChestRoom = 3;

/// The only writer of the wallet, which is the meta context's `StoredResources`. A balance may be negative.
class ResourceService {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

  int GetAmount(ResourceType type) const;
  bool HasAmount(ResourceType type, int amount) const { return GetAmount(type) >= amount; }
  bool HasAmount(Resource worth) const { return HasAmount(worth.resourceType, worth.amount); }
  bool HasAnyAmount(ResourceType type) const { return GetAmount(type) > 0; }

  void Add(ResourceType type, int amount);
  void Add(Resource value) { Add(value.resourceType, value.amount); }
  /// Is never refused.
  void Substract(ResourceType type, int amount) { Add(type, -amount); }
  void Substract(Resource value) { Substract(value.resourceType, value.amount); }

  /// Changes nothing when the wallet cannot cover the price.
  bool TryPurchase(Resource price);
  bool TryPurchase(ResourceType type, int amount) { return TryPurchase({type, amount}); }

 private:
  Contexts* _contexts = nullptr;
};

struct ResourceInstaller {
  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke

/*
 * Reads and changes the wallet, which lives in the meta context's stored resources. A purchase
 * checks the whole price before taking it, and the console commands add through the same service
 * as the game does.
 */
#include "progression/resources/resource_service.h"

#include "engine/core/saturating.h"
#include "engine/di/container.h"
#include "engine/platform/console.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

class ResourceConsoleCommands : public Object {
 public:
  explicit ResourceConsoleCommands(ResourceService& resourceService) : _resourceService(resourceService) {
    Console::Register(this, "AddCoins", "Adds coins to the wallet", &ResourceConsoleCommands::AddCoins);
    Console::Register(this, "AddGems", "Adds gems to the wallet", &ResourceConsoleCommands::AddGems);
    Console::Register(this, "AddKeys", "Adds keys to the wallet", &ResourceConsoleCommands::AddKeys);
  }

  void AddCoins(int amount) { _resourceService.Add(ResourceType::Coin, amount); }
  void AddGems(int amount) { _resourceService.Add(ResourceType::Gem, amount); }
  void AddKeys(int amount) { _resourceService.Add(ResourceType::Key, amount); }

 private:
  ResourceService& _resourceService;
};

}  // namespace

int ResourceService::GetAmount(ResourceType type) const {
  return _contexts->meta.storedResources().values[type];
}

void ResourceService::Add(ResourceType type, int amount) {
  // The change is made on a copy of all amounts and put back whole, so the other types keep
  // theirs.
  ResourceAmounts wallet = _contexts->meta.storedResources().values;
  wallet[type] = SaturatedSum(wallet[type], amount);
  _contexts->meta.ReplaceStoredResources(wallet);
}

bool ResourceService::TryPurchase(Resource price) {
  // A price that is not covered leaves the wallet untouched.
  if (!HasAmount(price)) return false;
  Substract(price);
  return true;
}

void ResourceInstaller::InstallBindings(di::Container& container) const {
  container.Bind<ResourceService>();
  // The class is local to this source, so nothing elsewhere can request it by type; it is created
  // at once because its constructor registers the commands.
  container.Bind<ResourceConsoleCommands>().NonLazy();
}

}  // namespace toepoke

#pragma once

#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "model/context_systems.h"

namespace toepoke {

/// Loads the income level, by which the coin tally multiplies.
class InitIncomeUpgradeLevelSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storage) { _storage = &storage; }

  void Initialize() override {
    _contexts.meta.ReplaceIncomeUpgradeLevel(_storage->GetInt(SaveKeys::incomeUpgradeLevel, 1));
  }

 private:
  IStorageService* _storage = nullptr;
};

}  // namespace toepoke

#pragma once

#include <algorithm>

#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "model/context_systems.h"

namespace toepoke {

/// A level as stored, where 0 means nothing bought at all. A damaged store gives no lower one.
inline int StoredUpgradeLevel(const IStorageService& storage, std::string_view key) {
  return std::max(storage.GetInt(key, 1), 0);
}

/// Loads the income level, by which the coin tally multiplies.
class InitIncomeUpgradeLevelSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storage) { _storage = &storage; }

  void Initialize() override {
    _contexts.meta.ReplaceIncomeUpgradeLevel(StoredUpgradeLevel(*_storage, SaveKeys::incomeUpgradeLevel));
  }

 private:
  IStorageService* _storage = nullptr;
};

}  // namespace toepoke

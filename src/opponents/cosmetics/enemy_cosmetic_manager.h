#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "opponents/cosmetics/enemy_cosmetic_config.h"

namespace toepoke {

class AIInjector;
class Contexts;
class EnemyCosmeticNpc;
class IStorageService;

/// Dresses one defender of each level in the next cosmetic to be won, and unlocks it when he falls: at most
/// one in a zone.
class EnemyCosmeticManager : public Behaviour {
 public:
  std::vector<Cosmetic> enemyCosmeticConfig;
  std::vector<Ref<EnemyCosmeticNpc>> enemies;
  bool isEnemyTackled = false;
  bool isZoneCosmeticUnlocked = false;

  void Inject(IStorageService& storageService, Contexts& contexts);

  void RegisterEnemy(EnemyCosmeticNpc& enemy);
  void UnregisterEnemy(EnemyCosmeticNpc& enemy);
  void ResetEnemiesList() { enemies.clear(); }

  void SetEnemyCosmetic();
  void ResetEnemyCosmetic();
  /// Now and then puts a look that was won earlier on a defender other than the marked one.
  void RandomChangeEnemySkin();
  void OnEnemyTackled(AIInjector& enemy);
  void OnZoneCompleted() { SetZoneCosmeticWon(false); }

 private:
  void OnEnable() override;
  void Start() override;
  void SetZoneCosmeticWon(bool won);

  IStorageService* _storageService = nullptr;
  Contexts* _contexts = nullptr;
};

}  // namespace toepoke

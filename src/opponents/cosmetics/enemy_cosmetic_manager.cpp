/*
 * Chooses which defender wears the next cosmetic to be won and records the win when he falls.
 * Defenders register themselves, and each level load marks one of them and may dress another in an
 * earlier prize. A fall reported on the bus then sets the zone flag, the cosmetic's own unlock
 * flag and a save request. The zone flag blocks further wins until the zone is completed.
 */
#include "opponents/cosmetics/enemy_cosmetic_manager.h"

#include "engine/core/random.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/opponents.h"
#include "framework/storage/storage.h"
#include "model/contexts.h"
#include "opponents/ai_injector.h"
#include "opponents/cosmetics/enemy_cosmetic_npc.h"

namespace toepoke {
namespace {

// Stores whether this zone's cosmetic has been won, not whether the zone is completed. Another key
// would lose what players have saved.
constexpr std::string_view kZoneCosmeticWonKey = "Is Zone Completed";

}  // namespace

void EnemyCosmeticManager::Inject(IStorageService& storageService, Contexts& contexts) {
  _storageService = &storageService;
  _contexts = &contexts;
}

void EnemyCosmeticManager::RegisterEnemy(EnemyCosmeticNpc& enemy) { enemies.emplace_back(enemy); }

void EnemyCosmeticManager::UnregisterEnemy(EnemyCosmeticNpc& enemy) {
  std::erase_if(enemies, [&](const auto& known) { return !known || known.get() == &enemy; });
}

void EnemyCosmeticManager::SetEnemyCosmetic() {
  if (GameManager::Instance().CheckFeatureConditions()) return ResetEnemyCosmetic();
  if (enemies.empty()) return;
  // A restart in place comes here again with the same defenders.
  for (const auto& enemy : enemies) {
    // Clears the old mark first, so that only one defender is marked after a restart.
    if (enemy->isEnemyWithSkin) enemy->ResetSkin();
  }

  const int stage = _contexts->meta.currentStage().value;
  Cosmetic next;
  for (const Cosmetic& cosmetic : enemyCosmeticConfig) {
    if (cosmetic->UnlockAfterZone > stage || cosmetic->GetIsUnlocked()) continue;
    // Takes the lowest threshold that is reached and not yet won; on a tie the earlier entry
    // stays. With thresholds 2, 5 and 8, stage 6 and the first one won, it picks 5.
    if (!next || cosmetic->UnlockAfterZone < next->UnlockAfterZone) next = cosmetic;
  }
  if (!next) return;
  EnemyCosmeticNpc& marked = *Random::Pick(enemies);
  marked.isEnemyWithSkin = true;
  marked.ChangeSkin(next);
}

void EnemyCosmeticManager::ResetEnemyCosmetic() {
  for (const auto& enemy : enemies) enemy->ResetSkin();
}

void EnemyCosmeticManager::RandomChangeEnemySkin() {
  std::vector<Cosmetic> unlocked = enemyCosmeticConfig;
  std::erase_if(unlocked, [](const Cosmetic& cosmetic) { return !cosmetic->GetIsUnlocked(); });
  // The chance is given in tenths: 3 lets about 30% of the calls through. A single unlocked look
  // is never reused.
  if (unlocked.size() <= 1 || Random::value() > Remote<EnemyCosmeticConfig>().chanceToChangeSkin / 10) return;

  // Works on a copy, so the registered list stays whole.
  auto unmarked = enemies;
  std::erase_if(unmarked, [](const auto& enemy) { return enemy->isEnemyWithSkin; });
  if (unmarked.empty()) return;
  const Cosmetic cosmetic = Random::Pick(unlocked);
  EnemyCosmeticNpc& enemy = *Random::Pick(unmarked);
  enemy.ChangeSkin(cosmetic);
  // ChangeSkin has just shown the arrow, which belongs to the marked defender alone.
  enemy.EnableArrow(false);
}

void EnemyCosmeticManager::OnEnemyTackled(AIInjector& enemy) {
  const auto npc = enemy.GetComponent<EnemyCosmeticNpc>();
  if (isZoneCosmeticUnlocked || isEnemyTackled || !npc || !npc->isEnemyWithSkin) return;
  // Set before anything is announced, so that a second fall in this zone wins nothing.
  SetZoneCosmeticWon(true);
  npc->EnableArrow(false);
  npc->EnemyCosmeticConfig()->SaveIsUnlocked(1);
  _contexts->meta.flagSaveRequest(true);
  BusSystem::CallEnemyCosmeticUnlocked();
}

void EnemyCosmeticManager::OnEnable() {
  if (!FeatureManager::Config().EnemyCosmetic) return;
  BusSystem::OnEnemyDown().AddWhileEnabled(this, &EnemyCosmeticManager::OnEnemyTackled);
  BusSystem::OnLevelEndedWithGoal().AddWhileEnabled(this, &EnemyCosmeticManager::ResetEnemiesList);
  BusSystem::OnLevelFailed().AddWhileEnabled(this, &EnemyCosmeticManager::ResetEnemiesList);
  // The order matters: the random change leaves out the marked defender, so the mark must be
  // placed first.
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, [this] {
    SetEnemyCosmetic();
    RandomChangeEnemySkin();
  });
  BusSystem::OnZoneCompleted().AddWhileEnabled(this, &EnemyCosmeticManager::OnZoneCompleted);
}

void EnemyCosmeticManager::Start() {
  // Each defender's Start reads this handle to register, so it is set even before the feature
  // check.
  GameManager::Instance().enemyCosmeticManager = this;
  if (!FeatureManager::Config().EnemyCosmetic) return;
  const std::vector<int>& zones = Remote<EnemyCosmeticConfig>().activateAfterZones;
  // The shorter list decides: with three zones and five cosmetics, the last two keep their
  // configured thresholds.
  for (size_t i = 0; i < std::min(zones.size(), enemyCosmeticConfig.size()); ++i) {
    enemyCosmeticConfig[i]->UnlockAfterZone = zones[i];
  }
  isZoneCosmeticUnlocked = _storageService->GetBool(kZoneCosmeticWonKey);
}

// Keeps both flags and the stored value in step. Completing a zone passes false, which opens the
// next win.
void EnemyCosmeticManager::SetZoneCosmeticWon(bool won) {
  isEnemyTackled = isZoneCosmeticUnlocked = won;
  _storageService->SetBool(kZoneCosmeticWonKey, won);
}

}  // namespace toepoke

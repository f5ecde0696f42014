/*
 * Answers the bus's level and zone events for the shared registry, and finds or creates that
 * registry on demand. A retry sets a flag that the next level load reads to choose between opening
 * and closing the reinforced-ball popup, so the two handlers work as a pair. A goal raises a
 * counter in the key-value store, and a completed zone opens the reward window if the feature is
 * on.
 */
#include "framework/managers/game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/extension_methods.h"
#include "framework/managers/window_manager.h"
#include "framework/remote_config/features.h"
#include "gameplay/modes/interlude_managers.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

constexpr char kCurrentLevelKey[] = "currentLevel";

struct CurrentRegistry {
  Ref<GameManager> instance;
};

}  // namespace

GameManager& GameManager::Instance() {
  // Bound by reference, so that what the search or the creation below yields is kept for the next
  // call.
  Ref<GameManager>& instance = Module<CurrentRegistry>().instance;
  if (!instance) instance = FindObjectOfType<GameManager>();
  if (!instance) instance = CreateObject("GameManager").AddComponent<GameManager>();
  return *instance;
}

bool GameManager::CheckFeatureConditions() const {
  if (isBonusLevel || ActiveInterlude()) return true;
  const MetaContext& meta = Contexts::sharedInstance().meta;
  // The mode is read only once it is known to exist; without one the answer here is false.
  return meta.hasGameMode() && meta.gameMode().value == GameMode::Tournament;
}

void GameManager::OnEnable() {
  BusSystem::OnAplicationStarted().AddWhileEnabled(this, &GameManager::HandleApplicationStarted);
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &GameManager::HandleLevelLoad);
  BusSystem::OnLevelEndedWithGoal().AddWhileEnabled(this, &GameManager::HandleLevelEndedWithGoal);
  BusSystem::OnLevelFailed().AddWhileEnabled(this, &GameManager::HandleLevelFailed);
  BusSystem::OnZoneCompleted().AddWhileEnabled(this, &GameManager::HandleZoneCompleted);
  BusSystem::OnLevelRetry().AddWhileEnabled(this, &GameManager::HandleLevelRetry);
}

void GameManager::HandleApplicationStarted() { Log::Info("Kestwin Log: Aplication Started"); }

// With the feature on, a retry followed by a bonus level closes the popup but keeps the flag, so
// the popup opens at the next ordinary load.
void GameManager::HandleLevelLoad() {
  const bool canOffer = FeatureManager::Config().ReinforcedBall && !isBonusLevel;
  if (reinforcedBallUI) {
    if (canOffer && isLevelRetry) {
      reinforcedBallUI->ActivateWindow();
    } else {
      // Closing also unblocks swipes and lets the popup queue show its next entry, even when this
      // window was not open.
      reinforcedBallUI->CloseWindow();
    }
  }
  if (!canOffer) return;
  isLevelRetry = false;
  Log::Info("Level Loaded");
}

void GameManager::HandleLevelEndedWithGoal() {
  // A missing key reads as 0, so the first goal stores 1.
  ExtensionMethods::SetIntValue(kCurrentLevelKey,
                                SaturatedSum(ExtensionMethods::GetIntValue(kCurrentLevelKey), 1));
}

void GameManager::HandleLevelFailed() { Log::Info("Level Failed:"); }

void GameManager::HandleZoneCompleted() {
  if (FeatureManager::Config().ZoneReward && zoneRewardWindow) zoneRewardWindow->ActivateWindow();
}

}  // namespace toepoke

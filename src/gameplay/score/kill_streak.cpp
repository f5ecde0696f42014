/*
 * Keeps the streak of knocked-down defenders as a single value in the meta context. Three systems
 * set it back to 0, on progress, on a zone restart and on restored gameplay, and a fourth raises
 * it. Haptics react to the value rather than to the defenders, as do listeners elsewhere, so
 * whatever replaces the value also notifies them.
 */
#include "gameplay/score/kill_streak.h"

#include "framework/remote_config/opponents.h"
#include "gameplay/flow/match_queries.h"
#include "model/context_systems.h"
#include "ui/haptics/haptic_feedback_service.h"

namespace toepoke {
namespace {

void ResetStreak(Contexts& contexts) { contexts.meta.ReplaceKilledEnemiesStreak(0); }

class ResetKilledEnemiesStreakOnProgressSystem : public MetaReactiveSystem {
 public:
  explicit ResetKilledEnemiesStreakOnProgressSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, {MetaMatcher::CurrentLevel, MetaMatcher::CurrentStage}) {}

 private:
  bool Filter(const MetaEntity& entity) override {
    // A change of level or stage wakes this system, and the switch picks which of the two counts.
    // With a streak for the whole zone, a new level passes unnoticed and only a new stage resets.
    return Remote<KillingEnemiesJuiceConfig>().killingStreakForWholeZone ? entity.hasCurrentStage()
                                                                         : entity.hasCurrentLevel();
  }
  void Execute(const Entities&) override { ResetStreak(_contexts); }
};

using ResetKilledEnemiesStreakOnRetrySystem =
    WhenAdded<InputReactiveSystem, InputMatcher::RestartZoneRequest, ResetStreak>;
using ResetKilledEnemiesStreakOnRestoreGameplaySystem =
    WhenAdded<GameReactiveSystem, GameMatcher::RestoreGameplayRequest, ResetStreak>;

class IncreaseKilledEnemiesStreakSystem : public GameReactiveSystem {
 public:
  explicit IncreaseKilledEnemiesStreakSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Dead) {}

 private:
  // The flag is tested again because an entity may have lost it between being collected and being
  // handled.
  bool Filter(const GameEntity& entity) override { return entity.isDefender() && entity.isDead(); }
  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    // Adds one for the whole batch, not one for each defender: with the streak at 4, three falling
    // in the same step make it 5. Outside normal play the streak stands still.
    if (IsNormalPlay(meta)) meta.ReplaceKilledEnemiesStreak(meta.killedEnemiesStreak().value + 1);
  }
};

class PlayEnemyKilledHapticsSystem : public MetaReactiveSystem {
 public:
  explicit PlayEnemyKilledHapticsSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::KilledEnemiesStreak) {}
  void Inject(IHapticFeedbackService& haptics) { _haptics = &haptics; }

 private:
  void Execute(const Entities&) override {
    if (Remote<KillingEnemiesJuiceConfig>().hapticsOnEnemyKill)
      _haptics->Haptic(HapticFeedbcakType::LightImpact);
  }

  IHapticFeedbackService* _haptics = nullptr;
};

}  // namespace

KilledEnemiesStreakSystem::KilledEnemiesStreakSystem(Contexts& contexts) {
  Add<ResetKilledEnemiesStreakOnProgressSystem>(contexts);
  Add<ResetKilledEnemiesStreakOnRetrySystem>(contexts);
  Add<ResetKilledEnemiesStreakOnRestoreGameplaySystem>(contexts);
  Add<IncreaseKilledEnemiesStreakSystem>(contexts);
  Add<PlayEnemyKilledHapticsSystem>(contexts);
}

}  // namespace toepoke

/*
 * Keeps the figures of the current level on one game entity, the record, and sends them when the
 * level is won. A result of InProgress sets the record to zero; after that the time systems add to
 * it step by step, while landings and deaths add to it as they happen. The end of the level closes
 * a flight that is still open, and a win then sends the figures. The session counter at the end
 * stands apart and works on the stored count alone.
 */
#include "services/analytics/player_level_stats.h"

#include <fmt/format.h>

#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/level_service.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

// Asked by the systems that measure during play. The two that act on the end of a level ask for
// the game mode alone.
bool IsMeasured(const MetaContext& meta) { return IsNormalPlay(meta); }

/// Empty while no level is measured: a level loaded from the console has none until its result resets.
Ref<GameEntity> Record(GameContext& game) {
  const Ref<GameEntity> record = game.playerLevelStatsEntity();
  // The reset writes the play time last, so a record that has it has the other figures too.
  return record && record->hasPlaytime() ? record : nullptr;
}

void AddTime(GameEntity& record, bool grounded) {
  // The sum matches the time played only if the callers run once in each fixed step.
  const float step = Time::fixedDeltaTime();
  if (grounded) {
    record.ReplaceGroundedTime(record.groundedTime().value + step);
  } else {
    record.ReplaceAirborneTime(record.airborneTime().value + step);
  }
}

/// Closes the open flight at the ball's position.
void CloseFlight(GameEntity& record, const GameEntity& ball) {
  // The start position marks an open flight. It is removed below, so a landing and the end of the
  // level cannot both count the same flight.
  if (!record.hasPlayerAirborneStartPosition()) return;
  // The straight line between the two ends, not the path flown: from x 0, z 0 to x 3, z 4 at one
  // height adds 5, however high the ball rose on the way.
  const float distance = Distance(record.playerAirborneStartPosition().value, ball.position().value);
  record.ReplaceFlyDistance(record.flyDistance().value + distance);
  record.RemovePlayerAirborneStartPosition();
}

class InitPlayerLevelStatsSystem : public MetaReactiveSystem {
 public:
  explicit InitPlayerLevelStatsSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasGameResult(); }
  void Execute(const Entities& entities) override {
    // Other results leave the figures alone, since they are still to be read once the level has
    // ended.
    if (entities.front()->gameResult().value != GameResult::InProgress) return;
    GameContext& game = _contexts.game;
    Ref<GameEntity> record = game.playerLevelStatsEntity();
    // One entity serves level after level; it is created the first time and zeroed from then on.
    if (!record) record = game.CreateEntity();
    record->isPlayerLevelStats(true);
    record->ReplaceAirborneTime(0);
    record->ReplaceGroundedTime(0);
    record->ReplaceShotsCount(0);
    record->ReplaceFlyDistance(0);
    record->ReplaceDefendersKilled(0);
    // This figure tells Record that the reset is done, so a new figure should be zeroed above it.
    record->ReplacePlaytime(0);
  }
};

/// Adds the step to the ground or the air time, by where the ball is.
template <bool kGrounded>
class UpdateBallTimeSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Execute() override {
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    const Ref<GameEntity> record = Record(_contexts.game);
    // Of the two versions one adds in a step and the other does nothing. With steps of 0.02, six
    // on the ground and four in the air give 0.12 and 0.08.
    if (!IsMeasured(_contexts.meta) || !ball || ball->isGrounded() != kGrounded || !record) return;
    AddTime(*record, kGrounded);
  }
};

using UpdateAirborneTimeSystem = UpdateBallTimeSystem<false>;
using UpdateGroundedTimeSystem = UpdateBallTimeSystem<true>;

class UpdateLevelPlayTimeSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Execute() override {
    const Ref<GameEntity> record = Record(_contexts.game);
    // No ball is needed here, so the play time can exceed the ground and air times together.
    if (!IsMeasured(_contexts.meta) || !record) return;
    record->ReplacePlaytime(record->playtime().value + Time::fixedDeltaTime());
  }
};

class UpdateFlyDistanceOnGroundedSystem : public GameReactiveSystem {
 public:
  explicit UpdateFlyDistanceOnGroundedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Grounded) {}

 private:
  bool Filter(const GameEntity& entity) override { return entity.isBall() && entity.isGrounded(); }
  void Execute(const Entities& balls) override {
    const Ref<GameEntity> record = Record(_contexts.game);
    if (!IsMeasured(_contexts.meta) || !record) return;
    for (GameEntity* ball : balls) {
      // Without a position there is no end to measure to, and the flight stays open.
      if (ball->hasPosition()) CloseFlight(*record, *ball);
    }
  }
};

/// A flight still open when the level ends counts up to where the ball is then.
class UpdateFlyDistanceOnLevelFinishedSystem : public MetaReactiveSystem {
 public:
  explicit UpdateFlyDistanceOnLevelFinishedSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasGameResult(); }
  void Execute(const Entities& entities) override {
    const Ref<GameEntity> record = Record(_contexts.game);
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    if (!ModeIs(_contexts.meta, GameMode::Normal) || !record || !ball || !ball->hasPosition()) return;
    for (MetaEntity* entity : entities) {
      // InProgress begins a level, so it closes nothing.
      if (entity->gameResult().value != GameResult::InProgress) CloseFlight(*record, *ball);
    }
  }
};

/// Defenders that fall in the same step count as one.
class IncreaseDefendersKilledSystem : public GameReactiveSystem {
 public:
  explicit IncreaseDefendersKilledSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Dead) {}

 private:
  bool Filter(const GameEntity& entity) override { return entity.isDefender() && entity.isDead(); }
  void Execute(const Entities&) override {
    const Ref<GameEntity> record = Record(_contexts.game);
    if (!IsMeasured(_contexts.meta) || !record) return;
    // Added once for the whole batch, whatever its size.
    record->ReplaceDefendersKilled(SaturatedSum(record->defendersKilled().value, 1));
  }
};

class SendPlayerLevelStatsAnalyticsSystem : public MetaReactiveSystem {
 public:
  explicit SendPlayerLevelStatsAnalyticsSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}
  void Inject(LevelService& levelService) { _levelService = &levelService; }

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasGameResult(); }
  void Execute(const Entities& entities) override {
    const Ref<GameEntity> record = Record(_contexts.game);
    if (!ModeIs(_contexts.meta, GameMode::Normal) || !record) return;
    for (MetaEntity* entity : entities) {
      // Consent is asked at the win, not at the start, so a player who gives it during the level
      // is counted.
      if (IsWin(entity->gameResult().value) && MarletPennon::AnalyticsConsentGiven()) Send(*record);
    }
  }

  void Send(const GameEntity& record) const {
    // The same sum as the analytics manager's: 4 levels completed make this one 5.
    const int level = SaturatedSum(_levelService->GetTotalCompletedLevels(/*includeBonusLevels=*/true), 1);
    const auto send = [level](std::string_view name, float value) {
      // The name is known only at run time, hence fmt::runtime. For level 5 the first one becomes
      // "level_end:level_5:playTime".
      GameProgressAnalytics::NewDesignEvent(fmt::format(fmt::runtime(name), level), value);
    };
    send("level_end:level_{0}:playTime", record.playtime().value);
    send("level_end:level_{0}:groundedTime", record.groundedTime().value);
    send("level_end:level_{0}:airborneTime", record.airborneTime().value);
    send("level_end:level_{0}:flyDistance", record.flyDistance().value);
    // The event takes a float, which holds whole numbers exactly up to 16,777,216.
    send("level_end:level_{0}:shotsCount", static_cast<float>(record.shotsCount().value));
    send("level_end:level_{0}:defendersKilled", static_cast<float>(record.defendersKilled().value));
  }

  LevelService* _levelService = nullptr;
};

}  // namespace

PlayerLevelStatsSystem::PlayerLevelStatsSystem(Contexts& contexts)
    : InjectableFeature("PlayerLevelStatsSystem") {
  // The order counts: the reset comes before the systems that add, and the last flight is closed
  // before the figures are sent, or a win with the ball in the air would be reported without it.
  Add<InitPlayerLevelStatsSystem>(contexts);
  Add<UpdateAirborneTimeSystem>(contexts);
  Add<UpdateGroundedTimeSystem>(contexts);
  Add<UpdateLevelPlayTimeSystem>(contexts);
  Add<UpdateFlyDistanceOnGroundedSystem>(contexts);
  Add<UpdateFlyDistanceOnLevelFinishedSystem>(contexts);
  Add<IncreaseDefendersKilledSystem>(contexts);
  Add<SendPlayerLevelStatsAnalyticsSystem>(contexts);
}

void SessionCounterSystem::Initialize() {
  // A missing key reads as 0, so the first start counts as 1.
  const int count = SaturatedSum(_storageService->GetInt(SaveKeys::sessionCount, 0), 1);
  _contexts.meta.ReplaceSessionCount(count);
  _storageService->SetInt(SaveKeys::sessionCount, count);
  // Asked for after the new count is in the storage, so that the save includes it.
  _contexts.meta.flagSaveRequest(true);
}

}  // namespace toepoke

/*
 * Keeps the series of won levels in the meta context and in storage, and stamps the time at which
 * normal play begins.
 */
#include "gameplay/flow/play_counters.h"

#include "engine/core/saturating.h"
#include "engine/core/time.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/flow/match_queries.h"

namespace toepoke {

void InitWinsInARowSystem::Initialize() {
  _contexts.meta.SetWinsInARow(_storageService->GetInt(SaveKeys::winsInARow));
}

void IncrementWinsInARowSystem::Execute(const Entities&) {
  MetaContext& meta = _contexts.meta;
  // The sum stops at the largest value instead of overflowing.
  if (IsLevelWon(meta)) meta.ReplaceWinsInARow(SaturatedSum(meta.winsInARow().value, 1));
}

void ResetWinsInARowSystem::Execute(const Entities&) {
  MetaContext& meta = _contexts.meta;
  const bool isOver = StateIs(meta, GameState::GameOver) || StateIs(meta, GameState::PenaltyGameOver) ||
                      StateIs(meta, GameState::FreekickGameOver);
  if (!isOver || IsLevelWon(meta)) return;
  // Copied before the reset: a series of 4 leaves 4 in the lost value and 0 in the running one.
  // The other order would keep 0.
  meta.ReplaceLostWinsInARow(meta.winsInARow().value);
  meta.ReplaceWinsInARow(0);
}

void SaveWinsInARowSystem::Execute(const Entities&) {
  _storageService->SetInt(SaveKeys::winsInARow, _contexts.meta.winsInARow().value);
  _contexts.meta.flagSaveRequest(true);
}

void SetLevelStartedTimeSystem::Execute(const Entities&) {
  if (!IsNormalPlay(_contexts.meta)) return;
  _contexts.meta.ReplaceLevelStartedTime(static_cast<float>(Time::realtimeSinceStartup()));
}

}  // namespace toepoke

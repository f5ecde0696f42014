#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/pointer.h"
#include "model/actor.h"
#include "model/contexts.h"

// Questions about the match that are safe to ask before the first level has loaded, when the answer is no.
namespace toepoke {

inline bool StateIs(const MetaContext& meta, GameState state) {
  return meta.hasGameState() && meta.gameState().current == state;
}

inline bool ResultIs(const MetaContext& meta, GameResult result) {
  return meta.hasGameResult() && meta.gameResult().value == result;
}

inline bool ModeIs(const MetaContext& meta, GameMode mode) {
  return meta.hasGameMode() && meta.gameMode().value == mode;
}

inline bool IsLevelWon(const MetaContext& meta) {
  return meta.hasGameResult() && IsWin(meta.gameResult().value);
}

/// The ball is in play on an undecided level.
inline bool IsInPlay(const MetaContext& meta) {
  return StateIs(meta, GameState::Dribble) && ResultIs(meta, GameResult::InProgress);
}

inline bool IsNormalPlay(const MetaContext& meta) { return IsInPlay(meta) && ModeIs(meta, GameMode::Normal); }

/// The menu's level has loaded and a button of the menu takes a tap: the moment at which the player can act.
inline bool MenuTakesInput(const MetaContext& meta) {
  return StateIs(meta, GameState::MainMenu) && !meta.hasLevelLoading() && !ui::TappableButtons().empty();
}

/// Empty without an entity, or once its object has gone with its level.
inline Ref<Transform> TransformOf(Ref<GameEntity> entity) {
  if (!entity || !entity->hasActor() || !entity->actor().instance) return {};
  return entity->actor().instance->GetTransform();
}

}  // namespace toepoke

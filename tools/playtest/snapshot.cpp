/*
 * Gathers scattered game state into one plain value and turns that value into JSON. `Take` reads
 * the shared contexts, the tappable buttons, the scene and the graphics module; `ToJson` works
 * only from the stored fields, so it can be called later without touching the game.
 */
#include "playtest/snapshot.h"

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "model/contexts.h"

namespace toepoke {

Snapshot Snapshot::Take() {
  Contexts& contexts = Contexts::sharedInstance();
  MetaContext& meta = contexts.meta;
  Snapshot now;
  now.time = Time::realtimeSinceStartup();
  // Each component is checked before it is read, and a missing one leaves the field's default.
  // Zone 0 or level 0 can therefore mean either the first one or none at all.
  if (meta.hasGameState()) now.state = meta.gameState().current;
  if (meta.hasGameResult()) now.result = meta.gameResult().value;
  if (meta.hasGameMode()) now.mode = meta.gameMode().value;
  if (meta.hasCurrentStage()) now.zone = meta.currentStage().value;
  if (meta.hasCurrentLevel()) {
    now.level = meta.currentLevel().value;
    now.scene = meta.currentLevel().sceneName;
  }
  // The null test must come before `hasPosition`, since there may be no ball entity.
  if (const Ref<GameEntity> ball = contexts.game.ballEntity(); ball && ball->hasPosition()) {
    now.ball = ball->position().value;
  }
  if (meta.hasRoundScore()) now.score = meta.roundScore().value;
  if (meta.hasStoredResources()) now.coins = meta.storedResources().values[ResourceType::Coin];
  for (const ui::TapTarget& target : ui::TappableButtons()) now.buttons.push_back(target.name);
  now.objects = Scenes::objectCount();
  now.entities = contexts.game.count() + meta.count() + contexts.input.count();

  const FrameStats frame = Module<Graphics>().CountFrame();
  now.draws = frame.draws;
  now.triangles = frame.triangles;
  return now;
}

Json Snapshot::ToJson() const {
  // Time is rounded to milliseconds: 12.34567 becomes 12346 / 1000, or 12.346.
  return Json::Object()
      .Set("time", std::round(time * 1000) / 1000)
      .Set("state", EnumName(state))
      .Set("result", EnumName(result))
      .Set("mode", EnumName(mode))
      .Set("zone", zone)
      .Set("level", level)
      .Set("scene", scene)
      .Set("ball", ball)
      .Set("score", score)
      .Set("coins", coins)
      .Set("buttons", buttons)
      .Set("objects", objects)
      .Set("entities", entities)
      .Set("draws", draws)
      .Set("triangles", triangles);
}

}  // namespace toepoke

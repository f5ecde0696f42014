/*
 * Keeps two things about the opponents in step with the game. On entering the main menu,
 * goalkeepers are placed in front of the goal. Whenever a dead flag is set or cleared, the
 * opponent's collision layer follows it, if the configuration asks for that.
 */
#include "opponents/ai_systems.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "framework/remote_config/opponents.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/flow/state_systems.h"
#include "gameplay/physics/entity_processors.h"
#include "model/actor.h"
#include "model/layers.h"

namespace toepoke {
namespace {

class SetGoaliePositionSystem : public EnterGameStateSystem {
 public:
  explicit SetGoaliePositionSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::MainMenu) {}

 private:
  void OnEnter(GameState) override {
    const Ref<Transform> goal = TransformOf(_contexts.game.goalEntity());
    if (!goal) return;
    // The goal's forward axis points to where the keeper stands: at a distance of 2 he is two
    // units along it from the goal's position.
    const Vec3 post = goal->position() + goal->forward() * Remote<GoalieConfig>().goalieDistanceFromGoal;
    for (GameEntity* goalie : _contexts.game.GetGroup(GameMatcher::Goalie)) {
      // The entity's position is replaced even if the keeper has no scene object. Where there is
      // one, its agent is warped to the same spot, so that the two agree.
      goalie->ReplacePosition(post);
      const Ref<Transform> keeper = TransformOf(goalie);
      if (!keeper) continue;
      if (const auto agent = keeper->gameObject().GetComponent<NavMeshAgent>()) agent->Warp(post);
      keeper->forward(goal->forward());
    }
  }
};

class AICollisionLayerSystem : public GameReactiveSystem {
 public:
  // The removal is watched too, so an opponent who is revived goes back from the layer of the
  // beaten to the normal one.
  explicit AICollisionLayerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, {GameMatcher::Dead, GameMatcher::Dead.Removed()}) {}

  void Inject(AICollisionConfig& config) { _config = &config; }

 private:
  bool Filter(const GameEntity& entity) override {
    return entity.hasLayerController() && entity.layerController().value;
  }

  void Execute(const Entities& entities) override {
    if (!_config->changeLayerOnDie) return;
    for (const GameEntity* entity : entities) {
      entity->layerController().value->ChangeLayer(entity->isDead() ? Layers::kRagdollGroundOnly
                                                                    : Layers::kRagdolls);
    }
  }

  AICollisionConfig* _config = nullptr;
};

}  // namespace

AISystems::AISystems(Contexts& contexts) {
  Add<SetGoaliePositionSystem>(contexts);
  Add<AICollisionLayerSystem>(contexts);
}

}  // namespace toepoke

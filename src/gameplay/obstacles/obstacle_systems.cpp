/*
 * Copies one shared set of body settings onto the obstacles each time the main menu is entered,
 * and scales a hole once as it wakes if the feature switch asks for it.
 */
#include "gameplay/obstacles/obstacle_systems.h"

#include "engine/physics/rigidbody.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "gameplay/flow/state_systems.h"

namespace toepoke {
namespace {

class SetObstacleParametersSystem : public EnterGameStateSystem {
 public:
  explicit SetObstacleParametersSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::MainMenu) {}
  void Inject(Ostrid::ObstaclesConfig& config) { _config = &config; }

 private:
  void OnEnter(GameState) override {
    for (GameEntity* obstacle : _obstacles) {
      const Ref<Rigidbody> body = obstacle->rigidBody().value;
      // The entity can still be listed when its body is gone.
      if (!body) continue;
      body->useGravity(_config->useGravity).mass(_config->weight);
      // Breakable obstacles take the shared gravity and weight but keep their own kinematic
      // setting.
      if (!obstacle->hasBreakableElement()) body->isKinematic(_config->isKinematic);
    }
  }

  ecs::Group<GameEntity>& _obstacles =
      _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Obstacle, GameMatcher::RigidBody));
  const Ostrid::ObstaclesConfig* _config = nullptr;
};

}  // namespace

ObstaclesSystem::ObstaclesSystem(Contexts& contexts) { Add<SetObstacleParametersSystem>(contexts); }

void HoleSizeAbTest::Awake() {
  if (!FeatureManager::Config().SmallerHoles) return;
  // The factor multiplies the scale the hole already has: 0.8 on a scale of 2 gives 1.6.
  transform().localScale(transform().localScale() * Remote<HoleConfig>().sizeFactor);
}

}  // namespace toepoke

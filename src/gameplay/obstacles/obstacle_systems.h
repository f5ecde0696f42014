#pragma once

#include "engine/core/fields.h"
#include "framework/actors/game_object_entity.h"
#include "framework/boot/injectable_feature.h"

namespace toepoke {
namespace Ostrid {

/// The bodies of all loose obstacles. The remote class of the same name is the switch for walking ones.
struct ObstaclesConfig {
  bool useGravity = true;
  bool isKinematic = false;
  float weight = 1;
  FIELDS(useGravity, isKinematic, weight, "In kilograms");
};

}  // namespace Ostrid

/// Gives the loose obstacles their settings whenever the main menu is entered.
class ObstaclesSystem : public InjectableFeature {
 public:
  explicit ObstaclesSystem(Contexts& contexts);
};

class AddObstacleComponent : public Behaviour, public IGameObjectEntityProcessor {
 public:
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.isObstacle(true); }
};

/// Shrinks its hole while smaller holes are switched on.
class HoleSizeAbTest : public Behaviour {
  void Awake() override;
};

}  // namespace toepoke

/*
 * Gives the opponents' behaviour trees the objects and numbers they work with, and chooses which
 * trees run. The settings come from the remote configuration, separately for field defenders and
 * goalkeepers, and reach a tree as named variables. Patrol paths are passed on the same way, from
 * the children of a scene object.
 */
#include "opponents/ai_injector.h"

#include "engine/behaviour_tree/behaviour_tree.h"
#include "framework/actors/game_object_entity.h"
#include "framework/remote_config/opponents.h"
#include "model/layers.h"

namespace toepoke {
namespace {

template <class Config>
void SetCommonVariables(bt::BehaviourTree& tree, const Config& config) {
  tree.SetVariable("BallGameObject", FindWithTag(Tags::kBall));
  tree.SetVariable("GoalGameObject", FindWithTag(Tags::kGoal));
  tree.SetVariable("SeekSpeed", config.seekSpeed);
  tree.SetVariable("AngularSpeed", config.turnSpeed);
  tree.SetVariable("TackleDistance", config.tackleDistance);
  tree.SetVariable("SeekDistance", config.seekDistance);
  tree.SetVariable("DieDelay", config.dieDelay);
  tree.SetVariable("TackleSpeed", config.tackleSpeed);
  tree.SetVariable("PatrolSpeed", config.patrolSpeed);
  tree.SetVariable("PatrolSeekDistance", config.patrolSeekDistance);
  tree.SetVariable("GetUpAfterTackle", config.getUpAfterTackle);
}

}  // namespace

void AIInjector::Init() {
  for (const Ref<bt::BehaviourTree>& tree : GetComponents<bt::BehaviourTree>()) {
    // A field defender gets only the common set. The goalkeeper's trees also need his distance
    // from the goal and both posts.
    if (aiType != AIType::Goalie) {
      SetCommonVariables(*tree, Remote<FieldDefenderConfig>());
      continue;
    }
    SetCommonVariables(*tree, Remote<GoalieConfig>());
    tree->SetVariable("DistanceFromGoal", Remote<GoalieConfig>().goalieDistanceFromGoal);
    tree->SetVariable("PostLGameObject", FindWithTag(Tags::kPostL));
    tree->SetVariable("PostRGameObject", FindWithTag(Tags::kPostR));
  }
}

void AIInjector::RestorePosition() {
  const Ref<GameEntity> entity = _goEntity->entity();
  if (!entity) return;
  entity->isDead(false);
  entity->isIntercepting(false);
  entity->isIntercepted(false);
  entity->isAvoidedAtLeastOnce(false);
  entity->isDefeatedByFever(false);
}

void AIInjector::Awake() { _goEntity = GetComponent<GameObjectEntity>(); }

void BehaviourSwitcher::Switch(bool getUpAfterTackle) const {
  for (const Ref<bt::BehaviourTree>& tree : GetComponents<bt::BehaviourTree>()) {
    // With `getUpGroup` 1, true runs the trees of group 1 and stops the rest, and false does the
    // reverse. One of the two sets is thus always off.
    tree->enabled((tree->group() == getUpGroup) == getUpAfterTackle);
  }
}

void DefenderBehaviourSwitcher::Init() { Switch(Remote<FieldDefenderConfig>().getUpAfterTackle); }
void GoalieBehaviourSwitcher::Init() { Switch(Remote<GoalieConfig>().getUpAfterTackle); }

// The path follows the order of the children. Without children the trees get an empty list, and
// "PathStart" is not written.
void Waypoints::Awake() {
  std::vector<Ref<GameObject>> points;
  for (const Transform* child : transform().children()) points.emplace_back(child->gameObject());
  for (const Ref<bt::BehaviourTree>& tree : targets) {
    if (!tree) continue;
    tree->SetVariable("Waypoints", points);
    if (!points.empty()) tree->SetVariable("PathStart", points.front());
  }
}

}  // namespace toepoke

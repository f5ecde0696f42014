#include "content/opponents/opponent_templates.h"

#include "content/levels/level_templates.h"
#include "content/modes/stars.h"
#include "content/opponents/footballer.h"
#include "content/opponents/footballer_figure.h"
#include "content/opponents/name_tag.h"
#include "content/sound/game_sounds.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/picture.h"
#include "framework/remote_config/opponents.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/fever/fever_views.h"
#include "gameplay/physics/entity_processors.h"
#include "model/layers.h"
#include "opponents/ai_injector.h"
#include "opponents/boss_defender.h"
#include "opponents/brain/attacking_states.h"
#include "opponents/brain/passive_states.h"
#include "opponents/opponent_rig.h"
#include "opponents/tasks/opponent_tasks.h"
#include "progression/skins/skin_views.h"

namespace toepoke {
namespace {

constexpr int kGetUpGroup = 1;
constexpr float kSprintSpeed = 8;
constexpr int kMostPips = 8;

/// Shapes the ball's rebound from one of his bodies, before the rules add their kick. A flying limb would bat
/// it out of the ground, and a finger that is still down would at once undo a kick along the grass.
class Deflector : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  static constexpr float kMostRebound = 5;
  /// Upwards, by the ball's height above his feet: a low ball hops, and a high one is knocked down.
  static float Lift(float height) { return std::max(4.2f - 4 * height, -8.f); }

  void OnCollisionEnter(const Collision& collision) override {
    if (!collision.collider.gameObject().CompareTag(Tags::kBall)) return;
    const Ref<GameEntity> ball = _contexts->game.ballEntity();
    const Ref<GameEntity> opponent = GetComponentInParent<GameObjectEntity>()->entity();
    if (!ball || !ball->hasVelocity() || !opponent || opponent->isDead() || opponent->isStunned()) return;
    if (ball->ballBehaviour().value->isReinforced || _contexts->meta.isFever()) return;

    // What is left of its own way is spared, so a hard shot can still go in off his fingertips.
    Rigidbody& body = *ball->rigidBody().value;
    const Vec3 way = Normalized(ball->velocity().value);
    const Vec3 onwards = way * std::max(Dot(body.velocity(), way), 0.f);
    const Vec3 rebound = ClampLength(body.velocity() - onwards, kMostRebound);
    body.velocity(WithY(onwards + rebound, Lift(body.position().y - opponent->position().value.y)));
  }

  Contexts* _contexts = nullptr;
};

/// Everything but his mind.
FootballerParts BuildOpponent(GameObject& root, FootballerRole role) {
  root.transform().Rotate({0, 180, 0});
  MakeActor(root);
  root.AddComponent<NavMeshAgent>().speed = kSprintSpeed;
  const FootballerParts parts = BuildFootballer(root, role);
  for (const auto& body : root.GetComponentsInChildren<Rigidbody>(Inactive::Include)) {
    body->gameObject().AddComponent<KickOnce>();
    body->gameObject().AddComponent<Deflector>();
  }
  root.AddComponent<AICollisionController>();
  root.AddComponent<LayerController>();
  root.AddComponent<AddLayerControllerComponent>();
  root.AddComponent<AddRigidBodyComponent>();
  root.AddComponent<AddColliderComponent>();
  root.AddComponent<AddAnimatorComponent>();
  root.AddComponent<AddBonesComponent>();
  root.AddComponent<AddChildCollidersComponent>();
  root.AddComponent<AddDefenderComponent>();
  AddOpponentSounds(root);
  if (role == FootballerRole::Defender) parts.skin.gameObject().AddComponent<DefenderSkinBehaviour>();
  if (role == FootballerRole::Goalkeeper) root.AddComponent<AddGoalieComponent>();
  if (role != FootballerRole::Goalkeeper) AddDefenderStar(parts.figure);
  root.AddComponent<BurnBehaviour>();
  root.AddComponent<AIInjector>().aiType =
      role == FootballerRole::Goalkeeper ? AIType::Goalie : AIType::FieldDefender;
  return parts;
}

/// Gives him assets/trees/NAME.json and its twin that gets up; `Switcher` chooses between them.
template <class Switcher = DefenderBehaviourSwitcher>
void AddTrees(GameObject& root, const std::string& name) {
  root.AddComponent<bt::BehaviourTree>("trees/" + name + ".json", OpponentTasks());
  root.AddComponent<bt::BehaviourTree>("trees/" + name + "_get_up.json", OpponentTasks(), kGetUpGroup);
  root.AddComponent<Switcher>().getUpGroup = kGetUpGroup;
  root.AddComponent<DefenderAnimationController>().maxSpeed = kSprintSpeed;
}

void BuildDefender(GameObject& root) {
  AddCosmetics(BuildOpponent(root, FootballerRole::Defender));
  AddTrees(root, "defender");
}

/// The path and the man are siblings, so that the path stays where it is.
void BuildPatroller(GameObject& group, const Json& entry) {
  GameObject& path = group.AddChild("Path");
  path.AddChild("Waypoint");
  for (const Vec3& point : entry.Get<std::vector<Vec3>>("path")) path.AddChild("Waypoint", point);

  GameObject& root = group.AddChild("Footballer");
  AddCosmetics(BuildOpponent(root, FootballerRole::Defender));
  AddTrees(root, "patroller");
  path.AddComponent<Waypoints>().targets = root.GetComponents<bt::BehaviourTree>();
}

void BuildGoalkeeper(GameObject& root) {
  BuildOpponent(root, FootballerRole::Goalkeeper);
  AddTrees<GoalieBehaviourSwitcher>(root, "goalkeeper");
}

/// One heart for each fall that it takes.
void AddPips(BossDefender& boss) {
  GameObject& health = boss.nickNameTransform->gameObject().AddChild("Health");
  // The row hovers two metres above the grid.
  GameObject& grid = health.AddChild("Grid", {0, -1.8f, 0});
  KeepFromLooming(grid);
  GameObject& row = grid.AddChild("Row");
  row.AddComponent<MuscleBehaviour>();

  auto& hp = health.AddComponent<HpBehaviour>();
  hp.container = row;
  const int pips = Clamp(Remote<BossDefenderConfig>().reviveCount, 0, kMostPips - 1) + 1;
  const float size = std::min(1.7f, 7.f / pips);
  for (int i = 0; i < pips; ++i) {
    // The row faces the camera, so its x runs from right to left.
    GameObject& pip = row.AddChild("Pip", {((pips - 1) * 0.5f - i) * size, 0, 0});
    auto& heart = pip.AddComponent<SpriteRenderer>();
    heart.sprite = ui::ToSprite(ui::Icon("heart"));
    heart.size = Vec2(size);
    heart.billboard = true;
    hp.hps.emplace_back(pip);
  }
  boss.hpBehaviour = hp;
  boss.hpBarGridTransform = grid.transform();
}

void BuildBoss(GameObject& root) {
  const FootballerParts parts = BuildOpponent(root, FootballerRole::Boss);
  root.GetComponent<NavMeshAgent>()->radius = 1.3f;
  AddTrees(root, "boss");
  auto& boss = root.AddComponent<BossDefender>();
  boss.isBoss = true;
  boss._skin = parts.skin;
  boss.nickNameTransform = parts.nicknameHolder;
  boss.nickNameLabelTransform = parts.nicknameLabel.localScale(parts.nicknameLabel.localScale() * 1.5f);
  AddPips(boss);
}

/// The states follow the brain in the order in which they are asked to take over.
template <class... States>
void AddBrain(GameObject& root) {
  root.AddComponent<AIBrainBehaviour>().maxVelocity = kSprintSpeed * 1.5f;
  (root.AddComponent<States>(), ...);
  root.AddComponent<RagdollState>();
  root.AddComponent<DefeatedState>();
}

void BuildCoverDefender(GameObject& root) {
  BuildOpponent(root, FootballerRole::Defender);
  root.GetComponent<NavMeshAgent>()->speed = 6.5f;
  AddBrain<TackleState, CoverState, FieldIdleState>(root);
}

void BuildWallDefender(GameObject& root) {
  BuildOpponent(root, FootballerRole::Defender);
  root.GetComponent<NavMeshAgent>()->speed = 1.6f;
  AddBrain<WallState, TackleState, IdleApproachingGoalState>(root);
  // He must slide at once, or the wall that he has left would call him back.
  root.GetComponent<TackleState>()->tackleDistance = root.GetComponent<WallState>()->attackDistance + 1;
}

void BuildDivingKeeper(GameObject& root) {
  BuildOpponent(root, FootballerRole::Goalkeeper);
  AddBrain<GoalkeeperDiveState, GoalkeeperIdleState>(root);
  root.AddComponent<ShotRelay>();
}

}  // namespace

void BuildBystander(GameObject& root) {
  // Shoulder to shoulder, their names would run into each other.
  BuildOpponent(root, FootballerRole::Defender).nicknameLabel.localScale(0);
  AddBrain<FieldIdleState>(root);
}

void AddOpponentTemplates(LevelTemplates& templates) {
  templates.Add("Defender", BuildDefender);
  templates.Add("Patroller", {"path"}, BuildPatroller);
  templates.Add("Goalkeeper", BuildGoalkeeper);
  templates.Add("Boss", BuildBoss);
  templates.Add("CoverDefender", BuildCoverDefender);
  templates.Add("WallDefender", BuildWallDefender);
  templates.Add("DivingKeeper", BuildDivingKeeper);
}

}  // namespace toepoke

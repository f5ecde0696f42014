/*
 * Ends the ball's reinforcement and runs the rotating weapon from spawn to removal. The systems do
 * not call each other: they meet through the reinforcement flag, the weapon entity and its
 * components. Reinforcement, a pickup or a new ball can bring the weapon, which then follows the
 * ball and turns. Its hits arrive as entities carrying a collision component, and removal only
 * flags the weapon for destruction.
 */
#include "gameplay/boosters/booster_systems.h"

#include "engine/physics/rigidbody.h"
#include "framework/pools/object_pool.h"
#include "framework/remote_config/modes.h"
#include "gameplay/flow/match_queries.h"
#include "model/actor.h"
#include "model/context_systems.h"
#include "opponents/ragdoll/hips.h"
#include "opponents/ragdoll/ragdoll.h"
#include "progression/upgrades/ball_meta_upgrades_config.h"

namespace toepoke {
namespace {

// Clearing the flag also sets off its removal listeners, so the ball returns to normal and the
// weapon system below can take the blades away.
void EndReinforcement(Contexts& contexts) { contexts.meta.isIsBallReinforced(false); }

using DeactivateReinforcedBallOnRetrySystem =
    WhenAdded<InputReactiveSystem, InputMatcher::RestartZoneRequest, EndReinforcement>;
using DeactivateReinforcedBallOnZoneChangedSystem =
    WhenAdded<MetaReactiveSystem, MetaMatcher::CurrentStage, EndReinforcement>;

bool ReinforcementBringsWeapon() { return Remote<ReinforcedBallConfig>().activateRotatingWeapon; }

/// Spawns the weapon when `kMatcher` is added, unless the ball has one already or there is no ball.
template <class Base, const auto& kMatcher, bool kForReinforcedBall>
class SpawnWeaponSystem final : public Base {
 public:
  explicit SpawnWeaponSystem(Contexts& contexts) : Base(contexts, kMatcher) {}
  void Inject(IObjectPoolService& pool) { _pool = &pool; }

 private:
  // The entities that woke the system are ignored; the present state of both contexts decides.
  void Execute(const typename Base::Entities&) override {
    const MetaContext& meta = this->_contexts.meta;
    GameContext& game = this->_contexts.game;
    // A pickup brings the weapon by itself, while the other two triggers need both the flag and
    // the remote setting.
    if (kForReinforcedBall && !(ReinforcementBringsWeapon() && meta.isIsBallReinforced())) return;
    // The first test keeps overlapping triggers from adding a second weapon, for example a pickup
    // taken while the ball is already reinforced.
    if (game.isRotatingWeapon() || !game.isBall() || !meta.ballMetaUpgradesConfig().value) return;
    _pool->Create(meta.ballMetaUpgradesConfig().value->rotatingWeaponPrefab);
    // The spawned object's own components mark the weapon entity, so it is looked up in the
    // context. If none is there yet, no speed is set and RotateWeaponSystem leaves the weapon
    // still.
    if (const Ref<GameEntity> weapon = game.rotatingWeaponEntity())
      weapon->ReplaceRotatingSpeed(Remote<RotatingWeaponConfig>().rotatingSpeed);
  }

  IObjectPoolService* _pool = nullptr;
};

using SpawnRotatingWeaponOnBallReinforcedSystem =
    SpawnWeaponSystem<MetaReactiveSystem, MetaMatcher::IsBallReinforced, true>;
using SpawnRotatingWeaponOnRotatingWeaponActiveSystem =
    SpawnWeaponSystem<GameReactiveSystem, GameMatcher::RotatingWeaponPickupActive, false>;
using SpawnRotatingWeaponOnLevelLoadedSystem = SpawnWeaponSystem<GameReactiveSystem, GameMatcher::Ball, true>;

/// Empty without a weapon.
Ref<Rigidbody> WeaponBody(const GameContext& game) {
  const Ref<GameEntity> weapon = game.rotatingWeaponEntity();
  return weapon && weapon->hasRigidBody() ? weapon->rigidBody().value : nullptr;
}

class RotateWeaponFollowPlayerPositionSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Execute() override {
    const Ref<Rigidbody> body = WeaponBody(_contexts.game);
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    if (!body || !ball) return;
    Transform& weapon = body->transform();
    // A pure turn about the up axis has zero x and z in its quaternion, so a nonzero value means
    // the blades have tilted. The reset also drops the turn made so far, which does not matter for
    // a spinning weapon.
    if (weapon.localRotation().x != 0 || weapon.localRotation().z != 0) weapon.localRotation(kNoRotation);
    weapon.position(TransformOf(ball)->position());
  }
};

class RotateWeaponSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Execute() override {
    const Ref<Rigidbody> body = WeaponBody(_contexts.game);
    const Ref<GameEntity> weapon = _contexts.game.rotatingWeaponEntity();
    // A body is found only through a weapon entity, so the weapon cannot be empty once the first
    // test has passed.
    if (!body || !weapon->hasRotatingSpeed()) return;
    // The speed is in degrees per second: 360 with a fixed step of 0.02 s turns the weapon by 7.2
    // degrees. Scaling by the step keeps the speed the same if the step changes.
    body->rotation(body->rotation() * AngleAxis(Time::fixedDeltaTime() * weapon->rotatingSpeed().value, kUp));
  }
};

class HandleRotatingWeaponCollisionSystem : public GameReactiveSystem {
 public:
  explicit HandleRotatingWeaponCollisionSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::RotatingWeaponCollision) {}

 private:
  void Execute(const Entities& hits) override {
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    for (const GameEntity* hit : hits) {
      const Ref<GameEntity> defender = hit->rotatingWeaponCollision().defender;
      // The detector reports whatever entity it finds on the ragdoll layer, so others are sorted
      // out here.
      if (!defender || !(defender->isDefender() || defender->isGoalie())) continue;
      // Death and the switch to ragdoll happen once, but each hit pushes, so a body already down
      // is still swept along.
      if (!defender->isDead()) {
        defender->isDead(true);
        if (defender->hasRagdoll()) defender->ragdoll().value->DoRagdoll(true);
      }
      // Without a ball there is no centre to sweep around; the defender still dies but is not
      // pushed.
      if (ball) AddForce(*ball, *defender);
    }
  }

  /// Sweeps him the way the blades turn.
  static void AddForce(const GameEntity& ballEntity, const GameEntity& defenderEntity) {
    const Ref<Rigidbody> hips = HipsOf(defenderEntity);
    if (!hips) return;
    // The quarter turn makes the push run across the line from the ball, not away from it. Height
    // is kept: an offset of (4, 3, 0) normalizes to (0.8, 0.6, 0), which becomes 0.8 sideways and
    // 0.6 upwards.
    const Vec3 direction = AngleAxis(90, kUp) * Normalized(hips->position() - ballEntity.position().value);
    // VelocityChange ignores mass, so the setting is a change of speed and works alike on light
    // and heavy hips.
    hips->AddForce(direction * Remote<RotatingWeaponConfig>().hitForce, ForceMode::VelocityChange);
  }
};

void DestroyWeapon(Contexts& contexts) {
  // With no weapon this does nothing, so the removal triggers may overlap.
  if (const Ref<GameEntity> weapon = contexts.game.rotatingWeaponEntity()) weapon->flagDestroy(true);
}

class DestroyRotatingWeaponOnRotatingWeaponPickupActiveRemovedSystem : public GameReactiveSystem {
 public:
  explicit DestroyRotatingWeaponOnRotatingWeaponPickupActiveRemovedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::RotatingWeaponPickupActive.Removed()) {}

 private:
  // The component is already gone when this runs, so every removal is accepted without looking for
  // it.
  bool Filter(const GameEntity&) override { return true; }
  void Execute(const Entities&) override { DestroyWeapon(_contexts); }
};

class DestroyRotatingWeaponOnReinforceRemovedSystem : public MetaReactiveSystem {
 public:
  explicit DestroyRotatingWeaponOnReinforceRemovedSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::IsBallReinforced.Removed()) {}

 private:
  // When reinforcement brings no weapon, its end must not take away one that came from a pickup.
  bool Filter(const MetaEntity&) override { return ReinforcementBringsWeapon(); }
  void Execute(const Entities&) override { DestroyWeapon(_contexts); }
};

using DestroyRotatingWeaponOnLevelUnloadSystem =
    WhenAdded<MetaReactiveSystem, MetaMatcher::LevelUnloaded, DestroyWeapon>;

}  // namespace

ReinforcedBallSystem::ReinforcedBallSystem(Contexts& contexts) {
  Add<DeactivateReinforcedBallOnRetrySystem>(contexts);
  Add<DeactivateReinforcedBallOnZoneChangedSystem>(contexts);
}

RotatingWeaponSystem::RotatingWeaponSystem(Contexts& contexts) {
  Add<SpawnRotatingWeaponOnBallReinforcedSystem>(contexts);
  Add<SpawnRotatingWeaponOnRotatingWeaponActiveSystem>(contexts);
  // Covers a ball that appears while the flag is already set, when the flag's own trigger does not
  // fire again.
  Add<SpawnRotatingWeaponOnLevelLoadedSystem>(contexts);
  Add<RotateWeaponFollowPlayerPositionSystem>(contexts);
  Add<RotateWeaponSystem>(contexts);
  Add<HandleRotatingWeaponCollisionSystem>(contexts);
  Add<DestroyRotatingWeaponOnRotatingWeaponPickupActiveRemovedSystem>(contexts);
  Add<DestroyRotatingWeaponOnReinforceRemovedSystem>(contexts);
  Add<DestroyRotatingWeaponOnLevelUnloadSystem>(contexts);
}

}  // namespace toepoke

/*
 * Runs the physics part of a fixed step. Velocities are recorded and the ground is checked before
 * the simulation, then the moved bodies are copied back to their entities. Contacts with fallen
 * defenders are counted after that, and the count decides whether the ball is stuck on one. The
 * systems share their results through the ball entity and the input context, so each relies on
 * what earlier ones wrote.
 */
#include "gameplay/physics/physics_systems.h"

#include "framework/boot/frame_timer.h"
#include "gameplay/ball/ball_config.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/flow/state_systems.h"
#include "gameplay/physics/physics_config.h"

namespace toepoke {
namespace {

/// Visits every entity that has a body. The entities of an unloaded level outlive theirs by a step.
class BodySystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Execute() final {
    for (GameEntity* entity : _bodies) {
      if (const Ref<Rigidbody> body = entity->rigidBody().value) Visit(*entity, *body);
    }
  }

 private:
  virtual void Visit(GameEntity& entity, const Rigidbody& body) = 0;

  ecs::Group<GameEntity>& _bodies = _contexts.game.GetGroup(GameMatcher::RigidBody);
};

class VelocitySnapshotSystem : public BodySystem {
  using BodySystem::BodySystem;

  void Visit(GameEntity& entity, const Rigidbody& body) override {
    const RecentVelocities old =
        entity.hasVelocitySnapshot() ? entity.velocitySnapshot().value : RecentVelocities{};
    // Newest first: after speeds of 1, 2 and 3 it holds 3, 2, 1. As it is taken before the
    // simulation, the first entry is the velocity from before this step's impacts.
    entity.ReplaceVelocitySnapshot({body.velocity(), old[0], old[1]});
  }
};

/// For the systems that look under the ball.
class GroundSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Inject(PhysicsConfig& physicsConfig, BallConfig& ballConfig) {
    _physicsConfig = &physicsConfig;
    _ballConfig = &ballConfig;
  }

 protected:
  std::optional<RaycastHit> GroundUnder(Vec3 position) const {
    return FindGround(position, *_physicsConfig, *_ballConfig);
  }

  const PhysicsConfig* _physicsConfig = nullptr;
  const BallConfig* _ballConfig = nullptr;
};

class GroundCheckSystem : public GroundSystem {
 public:
  using GroundSystem::GroundSystem;

  void Execute() override {
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    if (!ball) return;
    // The entity's position is refreshed from the body only after the simulation, so this looks
    // under the place where the ball stood before the step.
    const std::optional<RaycastHit> ground = GroundUnder(ball->position().value);
    ball->isGrounded(ground.has_value());
    // A zero normal stands for no ground, and EnemyOnGroundCheckSystem tests for it.
    _contexts.input.ReplaceSurfaceNormal(ground ? ground->normal : Vec3(0));
  }
};

class TickPhysicsSystem : public ecs::System {
 public:
  void Inject(FrameTimer& frameTimer) { _frameTimer = &frameTimer; }
  void Execute() override { Physics::Simulate(_frameTimer->FixedStep); }

 private:
  const FrameTimer* _frameTimer = nullptr;
};

class SyncRigidbodySystem : public BodySystem {
  using BodySystem::BodySystem;

  void Visit(GameEntity& entity, const Rigidbody& body) override {
    entity.ReplacePosition(body.position());
    entity.ReplaceVelocity(body.velocity());
  }
};

/// Counts the ball's contacts with fallen defenders.
class SetDeadEnemyCollisionSystem : public InputReactiveSystem {
 public:
  explicit SetDeadEnemyCollisionSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::Collision) {}

  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }

 private:
  bool Filter(const InputEntity& entity) override {
    if (!entity.hasCollision()) return false;
    // The reporter has to be the ball, so a report of the same contact from the defender's side is
    // not counted as well.
    const Ref<GameEntity>& ball = entity.collision().reportingEntity;
    const Ref<GameEntity>& other = entity.collision().otherEntity;
    return ball && ball->isBall() && other && other->isDefender() && (other->isDead() || other->isStunned());
  }

  void Execute(const Entities& entities) override {
    if (_gameStateService->gameState() != GameState::Dribble || !_contexts.input.hasDeadEnemyCollision())
      return;
    int& count = _contexts.input.deadEnemyCollision().count;
    // A contact that began while the defender was still standing ends without having been counted.
    for (const InputEntity* entity : entities) {
      // Clamping after each contact matters. From 0, an unmatched exit followed by an enter gives
      // 0 and then 1; without the clamp it would give -1 and then 0, hiding a real contact.
      count = std::max(0, count + (entity->collision().data.isEnter ? 1 : -1));
    }
  }

  const GameStateService* _gameStateService = nullptr;
};

/// Remembers where a revive may put the ball: well away from every ledge and hole.
class SetLastSafeGroundedPostionSystem : public GroundSystem {
 public:
  using GroundSystem::GroundSystem;

  void Execute() override {
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    if (!ball || !ResultIs(_contexts.meta, GameResult::InProgress)) return;
    // If the test fails, the last position that passed is kept.
    if (IsSafeGrounded(ball->position().value)) ball->ReplaceLastSafeGroundedPosition(ball->position().value);
  }

 private:
  static constexpr float kClearance = 3;

  bool IsSafeGrounded(Vec3 position) const {
    // The hole cast starts above the ball and reaches far below it. With a ray length of 0.1 it
    // runs 10.1 from 1 above the middle, down to 9.1 below; the side casts run 20.1 from 5 above,
    // down to 15.1 below.
    if (!GroundUnder(position) || IsHoleBelow(position + kUp, 10)) return false;
    for (const Vec3& side : {-kRight, kRight, kForward, -kForward}) {
      const Vec3 beside = position + side * kClearance;
      // The ground check is made at the ball's own height, so a drop or a steep slope at one side
      // is enough to reject the spot.
      if (!GroundUnder(beside) || IsHoleBelow(beside + kUp * 5.f, 20)) return false;
    }
    return true;
  }

  bool IsHoleBelow(Vec3 point, float depth) const {
    return Physics::Raycast(point, -kUp, _physicsConfig->groundCheck.rayLength + depth,
                            _physicsConfig->holeLayer)
        .has_value();
  }
};

class ResetDeadEnemyCollisionsSystem : public EnterGameResultSystem {
 public:
  explicit ResetDeadEnemyCollisionsSystem(Contexts& contexts)
      : EnterGameResultSystem(contexts, GameResult::InProgress) {}

 private:
  // Besides clearing the count for a new run, this creates the component that the counting and
  // stuck checks wait for.
  void OnEnter(GameResult) override { _contexts.input.ReplaceDeadEnemyCollision(0); }
};

/// Lets a ball that lies on a fallen defender be dribbled off him.
class EnemyOnGroundCheckSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Execute() override {
    InputContext& input = _contexts.input;
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    if (!ball || !input.hasDeadEnemyCollision()) return;
    const bool onDefender = input.deadEnemyCollision().count > 0;
    // Only a missing normal is filled in; one found on real ground is kept.
    if (onDefender && input.hasSurfaceNormal() && SqrLength(input.surfaceNormal().value) < 1e-10f) {
      input.ReplaceSurfaceNormal(kUp);
    }
    // Touching a fallen defender while standing on the ground does not count as stuck.
    ball->isBallStuck(onDefender && !ball->isGrounded());
  }
};

}  // namespace

// The order matters. A snapshot taken after the simulation would hold speeds already changed by
// impacts, and the stuck check has to come last to see this step's contact count.
PhysicsSystem::PhysicsSystem(Contexts& contexts) {
  Add<VelocitySnapshotSystem>(contexts);
  Add<GroundCheckSystem>(contexts);
  Add<TickPhysicsSystem>();
  Add<SyncRigidbodySystem>(contexts);
  Add<SetDeadEnemyCollisionSystem>(contexts);
  Add<SetLastSafeGroundedPostionSystem>(contexts);
  Add<ResetDeadEnemyCollisionsSystem>(contexts);
  Add<EnemyOnGroundCheckSystem>(contexts);
}

std::optional<RaycastHit> FindGround(Vec3 position, const PhysicsConfig& physics, const BallConfig& ball) {
  // The ray starts at the ball's middle, so the radius is added: a radius of 0.5 and a ray length
  // of 0.1 cast 0.6, which leaves 0.1 below the ball's lowest point.
  return Physics::Raycast(position, -kUp, ball.radius() + physics.groundCheck.rayLength,
                          physics.groundCheck.layerMask);
}

}  // namespace toepoke

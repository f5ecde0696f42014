/*
 * Turns knocked-down defenders into stages of fever and, while fever lasts, lets the ball knock
 * down, break or burn what it hits and fly on. The meta context holds the shared state: a flag, a
 * stage and a timer. A defender's death raises the stage and refills the timer, which runs down
 * each step and, once empty, clears flag and stage. Collision entities go to two contact systems
 * that split the targets between them. Pairs the ball passed through stay ignored until the main
 * menu or a restore request.
 */
#include "gameplay/fever/fever_systems.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "gameplay/fever/fever_config.h"
#include "gameplay/fever/fever_views.h"
#include "gameplay/flow/state_systems.h"
#include "gameplay/obstacles/breakable.h"
#include "opponents/ragdoll/hips.h"
#include "opponents/ragdoll/ragdoll.h"
#include "ui/haptics/haptic_feedback_service.h"

namespace toepoke {
namespace {

// Leaves the ignored collisions alone. DecreaseFeverSystem calls this on every step with an empty
// timer, so it has to stay cheap and repeatable.
void EndFever(MetaContext& meta) {
  meta.isFever(false);
  meta.ReplaceFeverStage(0);
}

// With `passes` true the ball goes through the other entity's child colliders, with false it hits
// them again. Missing colliders are skipped.
void LetBallThrough(const GameEntity& ball, const GameEntity& other, bool passes) {
  if (!ball.hasCollider() || !ball.collider().value || !other.hasChildColliders()) return;
  for (const Ref<Collider>& collider : other.childColliders().values) {
    if (collider) Physics::IgnoreCollision(*ball.collider().value, *collider, passes);
  }
}

// Covers both kinds of entity that a fever contact can affect, whether hit or not, so no list of
// ignored pairs has to be kept.
void RestoreCollisions(Contexts& contexts) {
  const Ref<GameEntity> ball = contexts.game.ballEntity();
  if (!ball) return;
  for (const GameEntity* entity : contexts.game.GetGroup(GameMatcher::ChildColliders)) {
    if (entity->isDefender() || entity->hasBreakableElement()) LetBallThrough(*ball, *entity, false);
  }
}

class InitFeverSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  // The other systems read the timer and the stage without asking whether they exist, so both must
  // be set before the first step.
  void Initialize() override {
    _contexts.meta.ReplaceFeverTimer(0);
    _contexts.meta.ReplaceFeverStage(0);
  }
};

class ResetFeverSystem : public EnterGameStateSystem {
 public:
  explicit ResetFeverSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

 private:
  void OnEnter(GameState) override {
    EndFever(_contexts.meta);
    RestoreCollisions(_contexts);
  }
};

/// A restart in place does not always pass through the main menu.
using RestoreFeverCollisionsSystem =
    WhenAdded<GameReactiveSystem, GameMatcher::RestoreGameplayRequest, RestoreCollisions>;

class DecreaseFeverSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Execute() override {
    MetaContext& meta = _contexts.meta;
    // With 0.01 s left and a step of 0.02 s, `left` is -0.01: the timer is stored as 0 and fever
    // ends in this same step.
    const float left = meta.feverTimer().value - Time::fixedDeltaTime();
    meta.ReplaceFeverTimer(std::max(left, 0.f));
    if (left <= 0) EndFever(meta);
  }
};

/// Defenders who fall in the same step count as one.
class IncreaseFeverSystem : public GameReactiveSystem {
 public:
  explicit IncreaseFeverSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Dead) {}
  void Inject(FeverConfig& config) { _config = &config; }

 private:
  bool Filter(const GameEntity& entity) override {
    return entity.isDead() && entity.isDefender() && !entity.isIntercepted();
  }

  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    // Knock-downs during fever do not refill the timer. Without the second test, zero stages would
    // give min(1, 0) = 0, which equals the number of stages, and fever would start at once.
    if (meta.isFever() || _config->numberOfStages <= 0) return;
    const int stage = std::min(meta.feverStage().value + 1, _config->numberOfStages);
    // With three stages, the first two knock-downs give stages 1 and 2, and the third gives 3 and
    // sets the flag. The flag goes first, so whatever answers the new stage finds it set.
    meta.isFever(stage == _config->numberOfStages);
    if (stage != meta.feverStage().value) meta.ReplaceFeverStage(stage);
    // One duration serves twice: as the time allowed for the next knock-down, and as the length of
    // fever after the last.
    meta.ReplaceFeverTimer(_config->feverDuration);
  }

  const FeverConfig* _config = nullptr;
};

/// For the rules about what the ball hits during fever.
class FeverContactSystem : public InputReactiveSystem {
 public:
  explicit FeverContactSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Collision) {}
  void Inject(FeverConfig& config) { _config = &config; }

 protected:
  /// False, with nothing done, for a defender who cannot fall.
  bool KnockDown(const GameEntity& ball, GameEntity& defender) const {
    const Ref<Rigidbody> hips = HipsOf(defender);
    // Tested before anything changes, so a false result leaves the defender as he was.
    if (!hips || !defender.hasRagdoll()) return false;
    defender.ragdoll().value->DoRagdoll(true);
    const bool isKeeperHitInTheAir = defender.isGoalie() && !ball.isGrounded();
    const float force = isKeeperHitInTheAir ? _config->goalieKnockbackForce : _config->knockbackForce;
    // The direction has unit length, so the distance between ball and hips does not alter the
    // strength of the push.
    hips->AddForce(Normalized(hips->position() - ball.position().value) * force, ForceMode::VelocityChange);
    // Wakes IncreaseFeverSystem, which ignores the death as long as fever is on.
    defender.isDead(true);
    defender.isDefeatedByFever(true);
    return true;
  }

  /// Takes back what the contact did to the ball.
  static void PassThrough(const GameEntity& ball, const GameEntity& other) {
    // The collision has already changed the ball's velocity, so the first snapshot is put back.
    // Ignoring the pair then prevents another bounce.
    ball.rigidBody().value->velocity(ball.velocitySnapshot().value.front());
    LetBallThrough(ball, other, true);
  }

 private:
  virtual bool Affects(const GameEntity& other) const = 0;
  virtual void Hit(const GameEntity& ball, GameEntity& other, Vec3 contactPoint) = 0;

  bool Filter(const InputEntity& entity) final {
    if (!entity.hasCollision()) return false;
    const auto& [ball, other, data] = entity.collision();
    return ball && ball->isBall() && ball->hasVelocitySnapshot() && other && Affects(*other);
  }

  void Execute(const Entities& entities) final {
    // A contact gathered outside fever is used up here without effect, and the ordinary bounce
    // stands.
    if (!_contexts.meta.isFever()) return;
    for (const InputEntity* contact : entities) {
      const auto& [ball, other, data] = contact->collision();
      Hit(*ball, *other, data.contactPoint);
    }
  }

  const FeverConfig* _config = nullptr;
};

class BurnOnFeverSystem : public FeverContactSystem {
 public:
  using FeverContactSystem::FeverContactSystem;

 private:
  bool Affects(const GameEntity& other) const override {
    // KnockDefenderSystem demands that there be no burn behaviour, so the two systems never share
    // a target.
    return (other.isDefender() || other.hasBreakableElement()) && other.hasBurnBehaviour();
  }

  void Hit(const GameEntity& ball, GameEntity& other, Vec3 contactPoint) override {
    // A defender who cannot fall is neither burnt nor passed through. Anything else skips the
    // knock-down.
    if (other.isDefender() && !KnockDown(ball, other)) return;
    if (other.hasBreakableElement())
      other.breakableElement().value->Break(ball.velocity().value, contactPoint);
    PassThrough(ball, other);
    other.burnBehaviour().value->ChangeState(true);
  }
};

class KnockDefenderSystem : public FeverContactSystem {
 public:
  using FeverContactSystem::FeverContactSystem;

 private:
  bool Affects(const GameEntity& other) const override {
    return other.isDefender() && !other.isDead() && !other.hasBurnBehaviour();
  }

  void Hit(const GameEntity& ball, GameEntity& other, Vec3) override {
    if (KnockDown(ball, other)) PassThrough(ball, other);
  }
};

class HapticFeverSystem : public MetaReactiveSystem {
 public:
  explicit HapticFeverSystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::FeverStage) {}
  void Inject(IHapticFeedbackService& haptics) { _haptics = &haptics; }

 private:
  void Execute(const Entities&) override {
    const MetaContext& meta = _contexts.meta;
    // The stage is rewritten as 0 on each step with an empty timer, and that must not be felt.
    if (meta.feverStage().value <= 0) return;
    _haptics->Haptic(meta.isFever() ? HapticFeedbcakType::HeavyImpact : HapticFeedbcakType::LightImpact);
  }

  IHapticFeedbackService* _haptics = nullptr;
};

}  // namespace

FeverSystem::FeverSystem(Contexts& contexts) {
  Add<InitFeverSystem>(contexts);
  Add<ResetFeverSystem>(contexts);
  Add<RestoreFeverCollisionsSystem>(contexts);
  // Stands before the increase: if the timer runs out in the step of a new knock-down, the stage
  // drops to 0 and then climbs to 1 with a full timer.
  Add<DecreaseFeverSystem>(contexts);
  Add<IncreaseFeverSystem>(contexts);
  Add<BurnOnFeverSystem>(contexts);
  Add<KnockDefenderSystem>(contexts);
  Add<HapticFeverSystem>(contexts);
}

}  // namespace toepoke

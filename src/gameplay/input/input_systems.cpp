/*
 * Reads the input components left by the gesture detectors and turns them into pushes on the
 * ball's body. On the ground the joystick draws the ball along and swipes kick it; in the air,
 * drags spend a limited energy to bend the flight, and trampoline mode brings the joystick back.
 * The systems share state through the contexts: a plain kick writes `BlockInput`, which weakens
 * the joystick, and `TrampolineMode` switches off the dribble and carries the clock that unlocks
 * steering. Other systems here start play from the main menu and keep the time of the last input.
 */
#include "gameplay/input/input_systems.h"

#include "engine/input/input.h"
#include "framework/boot/frame_timer.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/controls.h"
#include "framework/remote_config/features.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/flow/state_systems.h"
#include "gameplay/input/input_config.h"
#include "gameplay/input/interactive_elements_config.h"
#include "gameplay/physics/physics_systems.h"
#include "model/actor.h"

namespace toepoke {
namespace {

Rigidbody& BodyOf(const GameEntity& ball) { return *ball.rigidBody().value; }

/// Empty unless it may be kicked now.
Ref<GameEntity> KickableBall(Contexts& contexts) {
  // Asked at the moment of the kick: a swipe made while the ball is in the air, play is halted or
  // swipes are blocked is dropped, not saved for later.
  const Ref<GameEntity> ball = contexts.game.ballEntity();
  const bool allowed = !GameManager::Instance().IsSwipeBlocked() && IsInPlay(contexts.meta);
  return allowed && ball && ball->isGrounded() ? ball : nullptr;
}

/// In metres a second upwards: a kick with less hops a few centimetres at most, and rolls on.
constexpr float kLiftOffTheTurf = 1.5f;

void CountShot(GameContext& game, const GameEntity& ball) {
  const Ref<GameEntity> stats = game.playerLevelStatsEntity();
  if (!stats) return;
  // The component may not exist before the first shot, which then counts up from 0 to 1.
  stats->ReplaceShotsCount((stats->hasShotsCount() ? stats->shotsCount().value : 0) + 1);
  stats->ReplacePlayerAirborneStartPosition(ball.position().value);
}

/// How hard the joystick pulls: less while an input block is fading out.
float InputModifier(const InputContext& input, const InputConfig& config) {
  // With a factor of 0.2 and a block from second 10 to 12, second 11 gives a progress of 0.5; if
  // the curve yields 0.3 there, the result is 0.06. Once the block has ended the factor applies in
  // full, even though the component is still there.
  if (!input.hasBlockInput() || input.blockInput().endTime < Time::time()) return config.dragInputBlendFactor;
  const float progress = InverseLerp(input.blockInput().startTime, input.blockInput().endTime, Time::time());
  return config.dragInputBlendFactor * Clamp01(config.inputReleaseCurve.Evaluate(progress));
}

Vec3 ToWorld(const CameraService& camera, Vec2 onScreen) {
  // Up on the screen becomes forward for the camera, so the second coordinate goes into z and the
  // height stays zero.
  return camera.TransformDirection({onScreen.x, 0, onScreen.y});
}

bool IsJumpLocked(const InputContext& input, const InteractiveElementsConfig& elements) {
  // `timeInMode` is advanced by `StopTrampolineModeSystem`, so this lock opens only while that
  // system runs.
  return input.hasTrampolineMode() && input.trampolineMode().timeInMode < elements.trampoline.timeToLockInput;
}

class DisableMultitouchSystem : public ecs::System {
 public:
  // The joystick keeps a single reference position, which the press of a second finger would
  // overwrite.
  void Initialize() override { Input::multiTouchEnabled(false); }
};

class StartGameOnInputReceivedSystem : public InputReactiveSystem {
 public:
  explicit StartGameOnInputReceivedSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, {InputMatcher::DragInput, InputMatcher::Swipe}) {}

  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }

 private:
  bool Filter(const InputEntity& entity) override {
    return entity.hasDragInput() || entity.hasSwipe() || entity.hasSwipeV3();
  }

  void Execute(const Entities&) override {
    const MetaContext& meta = _contexts.meta;
    // Gestures arrive all through a match as well, so everything but a main menu that may give way
    // to play is turned away here. Where the newer menu is in use, it has to be showing its
    // `Stadium` state.
    if (!StateIs(meta, GameState::MainMenu) || ModeIs(meta, GameMode::Tournament)) return;
    if (meta.hasMainMenuV2State() && meta.mainMenuV2State().value != MainMenuV2State::Stadium) return;
    if (FeatureManager::Config().UseDiorama) return;
    // The new level is announced while the state is still `MainMenu`; listeners to the state
    // change come after it.
    BusSystem::CallNewLevelStart();
    _gameStateService->ChangeGameState(GameState::Dribble);
  }

  GameStateService* _gameStateService = nullptr;
};

/// Leaves the joystick alone, so that a finger held through a level change goes on steering.
class ResetInputSystem : public EnterGameStateSystem {
 public:
  explicit ResetInputSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Dribble) {}

 private:
  void OnEnter(GameState) override {}
};

class SetAirEnergySystem : public GameReactiveSystem {
 public:
  explicit SetAirEnergySystem(Contexts& contexts)
      : GameReactiveSystem(contexts, GameMatcher::Grounded.Removed()) {}

 private:
  // Checked again because the ball may have touched down or been destroyed since the change was
  // collected.
  bool Filter(const GameEntity& entity) override { return entity.alive() && !entity.isGrounded(); }

  void Execute(const Entities& entities) override {
    // Each departure from the ground refills the energy, whatever the last flight left of it, and
    // holds steering back for `blockTime` seconds.
    const auto& config = Remote<AirInputConfig>();
    for (GameEntity* entity : entities)
      entity->ReplaceAirEnergy(config.energy, Time::time() + config.blockTime);
  }
};

/// The dribble: draws the ball's velocity towards the joystick's, along the ground.
class DragBallInputSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Inject(InputConfig& inputConfig, CameraService& cameraService) {
    _inputConfig = &inputConfig;
    _cameraService = &cameraService;
  }

  void Execute() override {
    const InputContext& input = _contexts.input;
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    // With the finger lifted nothing is added and the ball rolls on freely. A finger resting at
    // the centre is different: it asks for zero velocity and so brakes the ball.
    if (!input.hasDirectionInput() || !ball || !(ball->isGrounded() || ball->isBallStuck())) return;
    if (!IsInPlay(_contexts.meta) || input.hasTrampolineMode() || input.isPenaltyMode()) return;

    const Vec3 wanted = AlongGround(ToWorld(*_cameraService, input.directionInput().value));
    Rigidbody& body = BodyOf(*ball);
    // Only a share of the gap is closed in a step. With 6 wanted, 2 at present and a modifier of
    // 0.25, the step adds 1, and the next one adds 0.75 to the 3 reached. A modifier above 1 would
    // overshoot.
    const Vec3 shortfall = wanted * _inputConfig->joystic.ballMaxSpeed - body.velocity();
    body.AddForce(shortfall * InputModifier(input, *_inputConfig), ForceMode::VelocityChange);
  }

 private:
  Vec3 AlongGround(Vec3 direction) const {
    if (!_contexts.input.hasSurfaceNormal()) return _cameraService->TransformDirection(direction);
    const Vec3 normal = _contexts.input.surfaceNormal().value;
    // For a normal of length 1 this removes the part of the direction that points into or out of
    // the surface: normal (0, 1, 0) and direction (1, -1, 0) give (1, 0, 0).
    return Cross(normal, Cross(direction, normal));
  }

  const InputConfig* _inputConfig = nullptr;
  const CameraService* _cameraService = nullptr;
};

/// The plain kick. A hard one that goes where the camera looks leaves the ground.
class SwipeInputSystem : public InputReactiveSystem {
 public:
  explicit SwipeInputSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Swipe) {}

  void Inject(CameraService& cameraService) { _cameraService = &cameraService; }

 private:
  void Execute(const Entities& entities) override {
    const Ref<GameEntity> ball = KickableBall(_contexts);
    if (!ball) return;
    const auto& config = Remote<SwipeConfig>();
    // If several swipes fall into one step, the last one counts.
    const Vec3 kick = ToWorld(*_cameraService, entities.back()->swipe().direction) * config.maxSpeed;
    const float lift = LiftOf(kick, config);
    Rigidbody& body = BodyOf(*ball);
    body.AddForce(kick + kUp * std::max(lift, 0.f), ForceMode::VelocityChange);
    // Any lift at all records a `Shoot`, but the bus hears of a lifted ball only above
    // `kLiftOffTheTurf`: a lift of 1 does the first and not the second.
    if (lift > 0) {
      _contexts.game.CreateEntity()->AddShoot(TransformOf(ball)->position(), body.velocity());
    }
    CountShot(_contexts.game, *ball);
    BusSystem::CallBallKicked(lift > kLiftOffTheTurf);
    // Without the block the dribble would at once draw the ball back from the speed of the kick to
    // that of the joystick.
    _contexts.input.ReplaceBlockInput(Time::time(), Time::time() + config.blockTime);
  }

  float LiftOf(Vec3 kick, const SwipeConfig& config) const {
    const float speed = Length(kick);
    const float straightness = Dot(Normalized(kick), Normalized(_cameraService->CameraForward()));
    // Both shares have to be above zero for any lift. A speed of 10 halfway between the speed
    // limits, a straightness halfway between its limits and a factor of 0.4 give 10 * 0.5 * 0.5 *
    // 0.4 = 1. A slow kick, or one across the view, stays on the ground.
    return speed * InverseLerp(config.minSpeedForUpForce, config.maxSpeedForUpForce, speed) *
           InverseLerp(config.minUpForceAngle, config.maxUpForceAngle, straightness) * config.upForceFactor;
  }

  const CameraService* _cameraService = nullptr;
};

/// The aimed kick, whose velocity has been solved already.
class SwipeV3InputSystem : public InputReactiveSystem {
 public:
  explicit SwipeV3InputSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::SwipeV3) {}

 private:
  void Execute(const Entities& entities) override {
    const Ref<GameEntity> ball = KickableBall(_contexts);
    if (!ball) return;
    // The kick velocity is solved as the whole velocity at the start of the flight. Any roll or
    // spin left over would be added to it and carry the ball past its target.
    Rigidbody& body = BodyOf(*ball).velocity(Vec3(0)).angularVelocity(Vec3(0));
    const Vec3 kick = entities.back()->swipeV3().kickVelocity;
    body.AddForce(kick, ForceMode::VelocityChange);
    CountShot(_contexts.game, *ball);
    BusSystem::CallBallKicked(kick.y > 0);
  }
};

/// For the systems that steer a ball in flight.
class FlightSteeringSystem : public InputReactiveSystem {
 public:
  explicit FlightSteeringSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::DragInput) {}

  void Inject(CameraService& cameraService, InteractiveElementsConfig& elements, InputConfig& inputConfig) {
    _cameraService = &cameraService;
    _elements = &elements;
    _inputConfig = &inputConfig;
  }

 protected:
  /// Empty unless it flies and may be steered.
  Ref<GameEntity> FlyingBall() const {
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    return ball && !ball->isGrounded() && !IsJumpLocked(_contexts.input, *_elements) ? ball : nullptr;
  }

  const CameraService* _cameraService = nullptr;
  const InteractiveElementsConfig* _elements = nullptr;
  const InputConfig* _inputConfig = nullptr;
};

/// A sideways drag bends the flight.
class AirSteeringSystem : public FlightSteeringSystem {
 public:
  using FlightSteeringSystem::FlightSteeringSystem;

 private:
  void Execute(const Entities& entities) override {
    const Ref<GameEntity> ball = FlyingBall();
    // The result is checked too, so a shot that has already been decided can no longer be bent.
    if (!ball || !ResultIs(_contexts.meta, GameResult::InProgress) || !ball->hasAirEnergy()) return;
    const float energy = ball->airEnergy().value;
    if (Time::time() < ball->airEnergy().blockTime || energy <= 0) return;

    float inches = 0;
    // Movements within one step are summed with their signs, so a drag to the right and back again
    // cancels out and costs no energy.
    for (const InputEntity* entity : entities) inches += entity->dragInput().value.x;
    const float push = inches * Remote<AirInputConfig>().dragForce;
    // With 1 left, 0.2 inches and a `dragForce` of 2, the push is 0.4 and 0.6 remains. The last
    // push may take the energy below zero, which ends steering until the ball next leaves the
    // ground. The block time has passed by now, so it can be cleared.
    ball->ReplaceAirEnergy(energy - std::abs(push), 0);
    BodyOf(*ball).AddForce(Cross(kUp, _cameraService->CameraForward()) * push, ForceMode::VelocityChange);
  }
};

class TrampolineSteeringSystem : public FlightSteeringSystem {
 public:
  using FlightSteeringSystem::FlightSteeringSystem;

 private:
  void Execute(const Entities&) override {
    const InputContext& input = _contexts.input;
    const Ref<GameEntity> ball = FlyingBall();
    if (!ball || !input.hasTrampolineMode() || !input.hasDirectionInput()) return;
    Rigidbody& body = BodyOf(*ball);
    const Vec3 wanted =
        ToWorld(*_cameraService, input.directionInput().value) * _inputConfig->joystic.ballMaxSpeed;
    // The height is left out so that steering does not flatten the bounce. As an acceleration the
    // push builds up over time, far more gently than the velocity change of the dribble.
    body.AddForce(WithY(wanted - body.velocity(), 0) * InputModifier(input, *_inputConfig),
                  ForceMode::Acceleration);
  }
};

class StopTrampolineModeSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Inject(FrameTimer& frameTimer, PhysicsConfig& physicsConfig, BallConfig& ballConfig) {
    _frameTimer = &frameTimer;
    _physicsConfig = &physicsConfig;
    _ballConfig = &ballConfig;
  }

  void Execute() override {
    InputContext& input = _contexts.input;
    const Ref<GameEntity> ball = _contexts.game.ballEntity();
    if (!ball || !input.hasTrampolineMode()) return;
    const float timeInMode = input.trampolineMode().timeInMode + _frameTimer->FixedStep;
    input.ReplaceTrampolineMode(timeInMode);
    // The ball is still close to the ground just after the bounce, and looking for ground at once
    // would end the mode before the flight. With steps of 0.02 seconds and a minimum of 0.5, the
    // search begins after about 25 steps.
    if (timeInMode < Remote<AirInputConfig>().minAirTimeTrampoline) return;
    if (FindGround(ball->position().value, *_physicsConfig, *_ballConfig))
      input.trampolineModeEntity()->Destroy();
  }

 private:
  const FrameTimer* _frameTimer = nullptr;
  const PhysicsConfig* _physicsConfig = nullptr;
  const BallConfig* _ballConfig = nullptr;
};

class UpdateLastInputTimeSystem : public InputReactiveSystem {
 public:
  explicit UpdateLastInputTimeSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, {InputMatcher::DirectionInput, InputMatcher::Swipe}) {}

 private:
  void Execute(const Entities&) override {
    // This is real time, while the blocks above are kept in `Time::time()`, so the two must not be
    // compared.
    _contexts.input.ReplaceLastInputTime(static_cast<float>(Time::realtimeSinceStartup()));
  }
};

class RemoveLastInputTimeSystem : public MetaReactiveSystem {
 public:
  explicit RemoveLastInputTimeSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}

 private:
  void Execute(const Entities&) override {
    // Setting the result back to `InProgress` for a new attempt also wakes this system and must
    // leave the time alone. The second check keeps a repeated result from removing a component
    // that is gone.
    if (ResultIs(_contexts.meta, GameResult::InProgress) || !_contexts.input.hasLastInputTime()) return;
    _contexts.input.RemoveLastInputTime();
  }
};

}  // namespace

// A system runs only if it is added here. `FlightSteeringSystem` is not in the list because it is
// just the base of the two that steer in flight.
InputSystems::InputSystems(Contexts& contexts) {
  Add<DisableMultitouchSystem>();
  Add<StartGameOnInputReceivedSystem>(contexts);
  Add<ResetInputSystem>(contexts);
  Add<SetAirEnergySystem>(contexts);
  Add<DragBallInputSystem>(contexts);
  Add<SwipeInputSystem>(contexts);
  Add<SwipeV3InputSystem>(contexts);
  Add<AirSteeringSystem>(contexts);
  Add<TrampolineSteeringSystem>(contexts);
  Add<StopTrampolineModeSystem>(contexts);
  Add<UpdateLastInputTimeSystem>(contexts);
  Add<RemoveLastInputTimeSystem>(contexts);
}

}  // namespace toepoke

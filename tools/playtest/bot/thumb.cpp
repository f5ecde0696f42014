#include "playtest/bot/thumb.h"

#include "engine/di/container.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/remote_config/controls.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/input/aimed_kick.h"
#include "gameplay/input/input_config.h"
#include "model/contexts.h"
#include "model/layers.h"
#include "playtest/bot/course.h"
#include "playtest/playtest.h"

namespace toepoke::bot {
namespace {

constexpr float kFlickInches = 0.8f;
constexpr float kFlickSeconds = 0.05f;
constexpr float kLongestBendInches = 0.04f;
/// An aimed kick's stroke, as a share of the screen's height, and how far the ball rolls before it lands.
constexpr float kAimedStroke = 0.25f;
constexpr float kSecondsToAimedKick = 0.25f;
/// About a third of a second of steering.
constexpr int kStepsOnOneLine = 20;

const Joystic& Joystick() { return Scenes::active().container().Resolve<InputConfig>().joystic; }
Vec2 ScreenInches() { return Screen::size() / Screen::dpi(); }

Vec2 OnScreen(Vec3 direction) {
  const Vec3 forward = ViewDirection();
  return {Dot(direction, Cross(kUp, forward)), Dot(direction, forward)};
}

/// Where an aimed kick at `target` ends on the screen. Over the target on the goal mouth it is a shot that
/// peaks there; short of it on the grass, a long pass that is lofted and bounces in. The first of these whose
/// flight clears the course, or else the plain shot.
Vec2 AimedKickPixel(Vec3 ball, Vec3 velocity, Vec3 target, const Course& course) {
  const Camera& camera = *Camera::main();
  const GameContext& game = Contexts::sharedInstance().game;
  const Ref<GameEntity> goal = game.goalEntity();
  const Vec3 start = ball + Flat(velocity) * kSecondsToAimedKick + kUp * kBallRadius;
  const float mass = game.ballEntity()->rigidBody().value->mass();
  const Vec3 way = Normalized(Flat(target - ball));
  std::vector<Vec3> points = {target + kUp * 2.f, target + kUp * 1.7f};
  for (const float shortOf : {2.f, 3.f, 4.5f, 6.f, 8.f}) points.push_back(target - way * shortOf);
  for (const Vec3& point : points) {
    const Vec2 pixel(camera.WorldToScreenPoint(point));
    const Ray ray = camera.ScreenPointToRay(pixel);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kAimRayLength,
                                      MaskOf(Layers::kGround, Layers::kSwipeRaycastCollider));
    if (!hit) continue;
    const std::vector<Vec2> path = {pixel - Vec2(0, kAimedStroke * Screen::height()), pixel};
    const std::optional<AimedKick> kick =
        PlanAimedKick({.camera = camera,
                       .path = path,
                       .releasePoint = pixel,
                       .hit = *hit,
                       .ballPosition = start,
                       .ballMass = mass,
                       .goalPosition = goal ? std::optional(goal->position().value) : std::nullopt});
    if (kick && course.Clears(start, kick->velocity, kick->duration)) return pixel;
  }
  return Vec2(camera.WorldToScreenPoint(points.front()));
}

}  // namespace

Vec3 ViewDirection() { return Normalized(Flat(Camera::main()->transform().forward())); }

void Thumb::Steer(Vec3 pull) {
  // A thumb that has wandered too far is put down anew.
  if (Distance(_centre, kRest * ScreenInches()) > 0.8f) Lift();
  if (!_game.isPressed()) {
    _finger = _centre = kRest * ScreenInches();
    return _game.Press(kRest);
  }
  // A person's thumb holds a slightly wrong line for a moment, then another.
  if ((_error.degrees > 0 || _error.strength > 0) && ++_steps % kStepsOnOneLine == 0) {
    _steerTurn = _random.Range(-_error.degrees, _error.degrees);
    _steerStrength = 1 + _random.Range(-_error.strength, _error.strength);
  }
  if (_steps > 0) pull = Euler(0, _steerTurn, 0) * pull * _steerStrength;
  MoveTo(_centre + OnScreen(pull) * Joystick().size);
}

void Thumb::Bend(float speed) {
  const float perInch = Remote<AirInputConfig>().dragForce;
  if (!_game.isPressed() || perInch <= 0) return _game.RunFrames();
  MoveTo(_finger + Vec2(Clamp(speed / perInch, -kLongestBendInches, kLongestBendInches), 0));
}

void Thumb::Shoot(Vec3 ball, Vec3 velocity, Vec3 target, const Course* course) {
  const auto& config = Remote<SwipeConfig>();
  float strength = 1;
  if (_error.degrees > 0 || _error.strength > 0) {
    const float turn = _random.Range(-_error.degrees, _error.degrees);
    strength += _random.Range(-_error.strength, _error.strength);
    const Vec3 reach = target - ball;
    target = ball + Euler(0, turn, 0) * Flat(reach) * strength + kUp * reach.y;
  }
  if (config.swipeV3) {
    Lift();
    const Vec2 aim = (course ? AimedKickPixel(ball, velocity, target, *course)
                             : Vec2(Camera::main()->WorldToScreenPoint(target + kUp * 2.f))) /
                     Screen::size();
    return _game.Swipe(aim - Vec2(0, kAimedStroke), aim, 2 * kFlickSeconds);
  }
  if (!_game.isPressed()) Steer(Vec3(0));
  // The kick adds to the roll, and the stroke pulls the joystick too, which takes out half of any drift.
  const Vec3 way = Normalized(Flat(target - ball - velocity * kFlickSeconds));
  const Vec3 drift = ProjectOnPlane(Flat(velocity), way) * 0.5f;
  const Vec2 stroke = Normalized(OnScreen(way * config.maxSpeed - drift)) * kFlickInches * strength;
  // This detector does not count the start of a stroke.
  const float longer = config.swipeV2 ? 5 / 3.f : 1;
  _game.Move((_finger + stroke * longer) / ScreenInches(), kFlickSeconds * longer);
  _game.Release();
}

void Thumb::Lift() {
  if (!_game.isPressed()) return;
  _game.RunSeconds(0.15);
  _game.Release();
}

void Thumb::MoveTo(Vec2 inches) {
  _finger = inches;
  _centre = _finger + ClampLength(_centre - _finger, Joystick().dragSize);
  _game.Move(_finger / ScreenInches(), 0);
}

}  // namespace toepoke::bot

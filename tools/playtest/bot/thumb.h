#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace toepoke {
class Playtest;
}

namespace toepoke::bot {

/// How far a person's shots and steering stray: up to so many degrees either way, and up to this share of the
/// strength more or less, drawn anew for every shot and every third of a second of steering.
struct AimError {
  float degrees = 0;
  float strength = 0;
};

class Course;

/// Turns wishes about the ball into movements of the finger. Every call but `Lift` takes at least a frame.
class Thumb {
 public:
  /// Where it comes down, as a fraction of the screen.
  static constexpr Vec2 kRest{0.5f, 0.3f};

  explicit Thumb(Playtest& game) : _game(game) {}

  /// From now on, shots stray so, by the seed.
  void Misaim(AimError error, int seed) {
    _error = error;
    _random = RandomSource(seed);
  }

  /// Pulls the joystick towards a direction on the pitch; a length of 1 is full speed.
  void Steer(Vec3 pull);
  /// Adds so many metres a second to a flying ball, towards the camera's right.
  void Bend(float speed);
  /// A full flick that sends the ball at `target`. An aimed kick is lifted over what the course has in its
  /// way; without a course it is aimed over the target on the goal.
  void Shoot(Vec3 ball, Vec3 velocity, Vec3 target, const Course* course = nullptr);
  /// Lets go without kicking.
  void Lift();

 private:
  void MoveTo(Vec2 inches);

  Playtest& _game;
  AimError _error;
  RandomSource _random{0};
  float _steerTurn = 0;
  float _steerStrength = 1;
  int _steps = 0;
  /// Both in inches from the bottom left. The joystick's centre trails a long pull.
  Vec2 _finger{0};
  Vec2 _centre{0};
};

/// The level direction in which the camera looks.
Vec3 ViewDirection();

}  // namespace toepoke::bot

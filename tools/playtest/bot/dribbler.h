#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "playtest/bot/route.h"
#include "playtest/bot/thumb.h"

namespace toepoke::bot {

/// One try at the loaded level: follows the route, swerves round whatever moves, and shoots at a corner.
class Dribbler {
 public:
  Dribbler(Thumb& thumb, RandomSource& random, const std::vector<Vec3>& mishaps);
  Dribbler(const Dribbler&) = delete;

  /// From the kick-off spot, wherever the ball is now.
  bool SeesAWay() const;
  /// Plays for a frame, or for as long as a flick takes.
  void Play();
  /// Shoots from the spot, as at a penalty, or else well wide.
  void TakeSetPiece(bool toScore);

  Vec3 lastOnGround() const { return _lastOnGround; }

 private:
  /// An opponent on his feet, or a walking obstacle.
  struct Threat {
    Vec3 position;
    Vec3 velocity;
    float radius;
    /// How near the ball has to come for him to run at it; 0 once he is committed.
    float sight;
  };

  /// An obstacle that walks to and fro.
  struct Walker {
    Ref<Transform> transform;
    float speed;
  };

  void Look();
  void Fly();
  void Dribble(Vec3 heading);
  bool GoOnWithJump();
  std::optional<Vec3> ChooseShot(float range, float clearance) const;
  Vec3 ChooseHeading() const;
  /// The cost of taking a heading for a while and the route from there, and the share of it that is danger.
  std::pair<float, float> Imagine(Vec3 heading, float seconds) const;

  Thumb& _thumb;
  RandomSource& _random;
  const Course _course;
  const GoalView _goal;
  const Route _route;
  /// These two differ from try to try, so that a mistake is not repeated for ever.
  const float _range;
  const float _caution;

  Vec3 _ball{0};
  Vec3 _velocity{0};
  Vec3 _lastOnGround{0};
  bool _isGrounded = false;
  std::vector<Walker> _walkers;
  std::vector<Threat> _threats;

  Vec3 _heading{0};
  float _nextThought = 0;
  /// Fades while the ball gets no nearer, or it would dither in front of a defender for ever.
  float _fear = 1;
  float _bestCost = Route::kUnreachable;
  float _lastProgress;
  const Jump* _jump = nullptr;
  float _jumpDeadline = 0;
  std::optional<Vec3> _shot;
  float _shotTime = 0;
  float _watchUntil = 0;
};

}  // namespace toepoke::bot

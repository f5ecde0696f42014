#pragma once

#include <functional>

#include "model/actor.h"
#include "playtest/bot/thumb.h"
#include "support/match_test.h"

namespace toepoke {

/// A match in which the test moves the ball as a player does: with the finger alone.
class DribblingTest : public MatchTest {
 protected:
  /// Pulls the joystick towards a place on the pitch until `done`, or for four seconds. It keeps hold.
  bool SteerUntil(const std::function<Vec3()>& place, const std::function<bool()>& done) {
    for (int frame = 0; frame < 240 && !done(); ++frame)
      thumb.Steer(Normalized(WithY(place() - position(), 0)));
    return done();
  }

  /// Straight up the pitch, and lets go.
  bool DribbleUntil(const std::function<bool()>& done) {
    const bool happened = SteerUntil([this] { return position() + kForward; }, done);
    thumb.Lift();
    return happened;
  }
  bool DribblePast(float z) {
    return DribbleUntil([&] { return position().z > z; });
  }

  /// Runs at him and swerves to that side, +1 or -1, until he has slid past and lies beaten.
  bool Dodge(const GameEntity& defender, float side) {
    const auto him = [&] { return defender.actor().instance->GetTransform().position(); };
    return SteerUntil(him, [&] { return Distance(him(), position()) < 9; }) &&
           SteerUntil([&] { return position() + Vec3(side, 0, 1); }, [&] { return defender.isDead(); }) &&
           !defender.isIntercepted();
  }

  Rigidbody& body() const { return *ball().rigidBody().value; }
  Vec3 position() const { return ball().position().value; }

  bot::Thumb thumb{*this};
};

}  // namespace toepoke

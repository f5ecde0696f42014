#pragma once

#include "engine/core/math.h"

namespace toepoke {

class Collider;

/// Two solid colliders in touch, as seen by the behaviour that is told. Valid only during the callback.
struct Collision {
  Collider& collider;  ///< The other party.
  Vec3 point{0};       ///< Zero when the contact ends.
  Vec3 normal{0};      ///< Points from the other party towards the receiver. Zero when the contact ends.
  Vec3 relativeVelocity{0};  ///< The other's velocity minus the receiver's, before they pushed each other.
};

}  // namespace toepoke

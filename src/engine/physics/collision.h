#pragma once

#include "engine/core/math.h"

namespace toepoke {

class Collider;

/// One pair of solid colliders in touch, as seen by the behaviour that is told about it. Valid during the
/// callback only.
struct Collision {
  Collider& collider;      ///< The other party.
  Collider& thisCollider;  ///< Which of the receiver's own colliders was touched.
  Vec3 point{0};           ///< Zero when the contact ends.
  Vec3 normal{0};          ///< Points from the other party towards the receiver. Zero when the contact ends.
  Vec3 relativeVelocity{0};  ///< The other's velocity minus the receiver's, before they pushed each other.
};

}  // namespace toepoke

#pragma once

#include "engine/physics/detail/bullet.h"

namespace toepoke::physics {

class Contacts;
class Simulation;

/// What meets more slowly than this does not bounce.
inline constexpr btScalar kSlowestBounce = 2;

/// Spheres find their one exact contact anew in every slice: a point kept from the last would have rolled
/// away with them.
void ForgetSphereContacts(btDispatcher& dispatcher);

/// Runs between finding contacts and solving them: drops the points that must not act, gives the others their
/// materials, and records who touches whom.
void FilterContacts(btDispatcher& dispatcher, const Simulation& simulation, Contacts& contacts);

}  // namespace toepoke::physics

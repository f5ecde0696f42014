#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace toepoke {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

enum class QueryTriggers { Hit, Ignore };

namespace Physics {

Vec3 gravity();
void gravity(Vec3 value);

/// Advances the simulation, which nothing else does, and then tells the behaviours on each collider's object
/// and on its body's object about their contacts: those that ended first, the rest in the order in which
/// they were met. A contact with a collider that was disabled or destroyed ends without a word.
void Simulate(float seconds);

/// Makes `layer` collide with and trigger exactly the layers of `others`, both ways. At first all layers do.
void SetLayerCollisions(int layer, LayerMask others);

/// Lets two colliders pass through each other, unreported, for as long as they both live. A contact that
/// they have ends without a word.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

/// The nearest hit. A ray does not hit the collider that it starts in, and a zero direction hits nothing.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers = QueryTriggers::Hit);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask,
                                   QueryTriggers triggers = QueryTriggers::Hit);

/// As Raycast, for a moving sphere: `point` is where it touches, `distance` how far its middle has come.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask mask, QueryTriggers triggers = QueryTriggers::Hit);

/// The surface of the enabled, solid scenery on the given layers: three world points a triangle, with
/// (b - a) x (c - a) pointing outwards. Round shapes are approximated.
std::vector<Vec3> StaticTriangles(LayerMask mask);

}  // namespace Physics
}  // namespace toepoke

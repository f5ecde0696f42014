/*
 * Answers casts and changes the settings of the run's Simulation. Linecast and Raycast both end in
 * SphereCast, which walks the enabled shapes one by one, discards them by layer and bounds, and
 * tests the geometry of the rest. New gravity or layer rules are followed by DismantleAll, so that
 * bodies already built take them up.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/engine.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/detail/simulation.h"

namespace toepoke::Physics {
namespace {

using physics::Shape;
using physics::Simulation;
using physics::ToBullet;
using physics::ToVec3;

/// Keeps an endless ray within the precision of the tests.
constexpr float kLongestCast = 10000;

struct Hit {
  btScalar fraction;
  btVector3 point;
  btVector3 normal;
};

/// Exact, where Bullet's search for the nearest point would give the ground a slightly tilted normal.
std::optional<Hit> RayAgainstBox(const Shape& shape, const btVector3& from, const btVector3& to) {
  const btVector3 half = static_cast<const btBoxShape&>(*shape.geometry).getHalfExtentsWithMargin();
  const btVector3 start = shape.pose().invXform(from);
  const btVector3 travel = shape.pose().invXform(to) - start;
  // The ray is inside the box from the last of its entries to the first of its exits. With half 1,
  // start -3 and travel 10 on an axis, it enters at 0.2 and leaves at 0.4. Starting `leave` at 1
  // drops a box beyond the ray's end.
  btScalar enter = -BT_LARGE_FLOAT, leave = 1;
  btVector3 normal(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these faces there is nothing to divide by: the ray misses if it starts outside
    // them, and otherwise the other axes decide.
    if (std::abs(travel[axis]) < 1e-9) {
      if (std::abs(start[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const btScalar side = travel[axis] > 0 ? -1 : 1;
    if (const btScalar near = (side * half[axis] - start[axis]) / travel[axis]; near > enter) {
      enter = near;
      normal.setZero();
      normal[axis] = side;
    }
    leave = std::min(leave, (-side * half[axis] - start[axis]) / travel[axis]);
  }
  // A negative entry means that the ray starts inside the box or past it.
  if (enter < 0 || enter > leave) return std::nullopt;
  return Hit{enter, from.lerp(to, enter), shape.pose().getBasis() * normal};
}

btTransform At(const btVector3& point) { return btTransform(btMatrix3x3::getIdentity(), point); }

std::optional<Hit> RayAgainst(Shape& shape, const btVector3& from, const btVector3& to) {
  if (shape.geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) return RayAgainstBox(shape, from, to);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(At(from), At(to), &shape.probe, shape.geometry.get(), shape.pose(), result);
  // Dropping a fraction of 0 leaves out a shape that the cast already touches at its start.
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
  return Hit{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

std::optional<Hit> SphereAgainst(Shape& shape, const btVector3& from, const btVector3& to, float radius) {
  const btSphereShape sphere(radius);
  btCollisionWorld::ClosestConvexResultCallback result(from, to);
  btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), &shape.probe, shape.geometry.get(),
                                      shape.pose(), result, 0);
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
  return Hit{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

}  // namespace

Vec3 gravity() { return Module<Simulation>().gravity; }

void gravity(Vec3 value) {
  Module<Simulation>().gravity = value;
  Module<Simulation>().DismantleAll();
}

void Simulate(float seconds) {
  if (seconds > 0) Module<Simulation>().Step(seconds);
}

void SetLayerCollisions(int layer, LayerMask others) {
  auto& matrix = Module<Simulation>().layerMatrix;
  for (int other = 0; other < static_cast<int>(matrix.size()); ++other) {
    // Keeps the matrix symmetric. For layer 2 and others {0, 1}, rows 0 and 1 gain bit 2 and the
    // remaining rows lose it; then row 2 itself becomes {0, 1}.
    matrix[other] = others & MaskOf(other) ? matrix[other] | MaskOf(layer) : matrix[other] & ~MaskOf(layer);
  }
  matrix.at(layer) = others;
  Module<Simulation>().DismantleAll();
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  a.shape().Ignore(b.shape(), ignore);
  b.shape().Ignore(a.shape(), ignore);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers) {
  return SphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, QueryTriggers triggers) {
  return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask mask, QueryTriggers triggers) {
  const float length = std::min(maxDistance, kLongestCast);
  const Vec3 travel = Normalized(direction) * length;
  // The negated comparison refuses a NaN distance as well as zero and negative ones.
  if (!(length > 0) || travel == Vec3(0) || !IsFinite(origin + travel)) return std::nullopt;
  const btVector3 from = ToBullet(origin), to = from + ToBullet(travel);
  const btVector3 min = ToBullet(glm::min(origin, origin + travel) - radius);
  const btVector3 max = ToBullet(glm::max(origin, origin + travel) + radius);

  std::optional<RaycastHit> nearest;
  for (Shape* shape : Module<Simulation>().Shapes()) {
    // A shape without a body counts as a trigger here.
    if (!(mask & MaskOf(shape->layer)) || (triggers == QueryTriggers::Ignore && !shape->body)) continue;
    // Shapes() brings only layer and body up to date, so this must come before the bounds and the
    // pose are read.
    shape->Refresh();
    if (!TestAabbAgainstAabb2(min, max, shape->min, shape->max)) continue;
    const std::optional<Hit> hit =
        radius > 0 ? SphereAgainst(*shape, from, to, radius) : RayAgainst(*shape, from, to);
    // On a tie the earlier shape stays, which is the one with the lower id.
    if (!hit || (nearest && hit->fraction * length >= nearest->distance)) continue;
    nearest =
        RaycastHit{shape->collider, ToVec3(hit->point), ToVec3(hit->normal), float(hit->fraction) * length};
  }
  return nearest;
}

std::vector<Vec3> StaticTriangles(LayerMask mask) {
  std::vector<Vec3> points;
  for (Shape* shape : Module<Simulation>().Shapes()) {
    if (!shape->scenery || !(mask & MaskOf(shape->layer))) continue;
    // The points are in world space, so the pose must be current first.
    shape->Refresh();
    shape->AppendTriangles(points);
  }
  return points;
}

}  // namespace toepoke::Physics

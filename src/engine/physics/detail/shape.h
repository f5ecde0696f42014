#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet.h"

namespace toepoke::physics {

class Body;

/// The simulation's side of a Collider. Its geometry and pose are brought up to date only when asked for.
class Shape {
 public:
  explicit Shape(Collider& collider);
  ~Shape();

  /// Follows the transform, building the geometry anew if it or its scale has changed.
  void Refresh();
  /// Puts it somewhere for a test in the middle of a step, when the transform lags behind.
  void Place(const btTransform& pose);
  /// Has the geometry built anew at the next `Refresh`.
  void Invalidate() { _outdated = true; }

  bool Ignores(const Shape& other) const;
  void Ignore(Shape& other, bool ignore);

  /// Appends the surface, three world points a triangle.
  void AppendTriangles(std::vector<Vec3>& points) const;

  const btTransform& pose() const { return probe.getWorldTransform(); }

  Collider& collider;
  uint32_t id = 0;  ///< Rises with the order of first enabling, and orders all that must be repeatable.
  int layer = 0;
  bool enabled = false;
  bool changed = false;  ///< The world has yet to look at its layer, its body and whether it is a trigger.

  Ref<Rigidbody> rigidbody;       ///< Empty for scenery.
  Body* body = nullptr;           ///< What it is a solid part of; null for a trigger.
  std::unique_ptr<Body> scenery;  ///< The body that solid scenery has to itself.
  btTransform offset;             ///< From `body`'s centre of mass.

  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> geometry;
  btCollisionObject probe;  ///< Stands for it in casts and overlap tests; in no world.
  btVector3 min, max;

 private:
  void Rebuild(Vec3 scale);

  std::vector<Ref<Collider>> _ignored;
  Vec3 _scale{0};
  uint32_t _version = 0;
  bool _outdated = true;
  bool _displaced = false;
};

}  // namespace toepoke::physics

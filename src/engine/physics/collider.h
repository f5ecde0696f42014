#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace toepoke {

class Rigidbody;
namespace physics {
class Shape;
}

/// A shape that blocks bodies or, as a trigger, notices them. It belongs to the nearest Rigidbody on its
/// object or above it; without one it is scenery. Either way it follows its transform's pose and scale and
/// its object's layer. Setters chain: `AddComponent<BoxCollider>(size).center(kUp).isTrigger(true)`.
///
/// A trigger notices the solid colliders of rigid bodies, except those of a body that it sits under. It
/// notices no scenery, and other triggers only if asked to. On a jointed body it notices nothing, so that the
/// limbs of an animated figure cost nothing.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  Collider& isTrigger(bool value);

  /// Makes a trigger notice other triggers too, once a step. Keep such triggers few.
  bool noticesTriggers() const { return _noticesTriggers; }
  Collider& noticesTriggers(bool value) {
    _noticesTriggers = value;
    return *this;
  }

  const PhysicsMaterial& material() const { return _material; }
  Collider& material(const PhysicsMaterial& value);

  /// The shape's middle in the object's own space.
  Vec3 center() const { return _center; }
  Collider& center(Vec3 value);

  /// Null for scenery.
  Rigidbody* attachedRigidbody() const;

  physics::Shape& shape() const { return *_shape; }

 protected:
  Collider();

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

  /// Has the shape built anew before it is next used.
  void Reshape();

 private:
  friend class physics::Shape;

  /// Gives `shape` its geometry at the given world scale.
  virtual void Build(physics::Shape& shape, Vec3 scale) const = 0;

  std::unique_ptr<physics::Shape> _shape;
  PhysicsMaterial _material;
  Vec3 _center{0};
  bool _isTrigger = false;
  bool _noticesTriggers = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}

  Vec3 size() const { return _size; }

 private:
  void Build(physics::Shape& shape, Vec3 scale) const override;

  Vec3 _size;
};

/// Stays round: it grows with the largest of its transform's scales.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

  float radius() const { return _radius; }

 private:
  void Build(physics::Shape& shape, Vec3 scale) const override;

  float _radius;
};

class CapsuleCollider : public Collider {
 public:
  enum class Direction { X, Y, Z };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Direction direction = Direction::Y)
      : _radius(radius), _height(height), _direction(direction) {}

  float radius() const { return _radius; }

  /// From tip to tip.
  float height() const { return _height; }

  Direction direction() const { return _direction; }

 private:
  void Build(physics::Shape& shape, Vec3 scale) const override;

  float _radius;
  float _height;
  Direction _direction;
};

/// Solid scenery made of triangles, three indices each. Without indices, as a trigger or under a Rigidbody
/// it is the convex hull of its vertices, which is also the cheapest way to make a wedge or a cylinder.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::vector<Vec3> vertices, std::vector<int> indices = {})
      : _vertices(std::move(vertices)), _indices(std::move(indices)) {}

 private:
  void Build(physics::Shape& shape, Vec3 scale) const override;

  std::vector<Vec3> _vertices;
  std::vector<int> _indices;
};

}  // namespace toepoke

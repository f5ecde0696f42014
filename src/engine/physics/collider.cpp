/*
 * Turns collider settings into Bullet geometry and tells the simulation about shapes that come, go
 * or change. Setters that affect geometry only invalidate the shape; a `Build` override makes the
 * new geometry later, at the world scale it is handed.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/detail/simulation.h"

namespace toepoke {
namespace {

using physics::Simulation;
using physics::ToBullet;

/// Bullet rounds edges off by its margin, and its default would leave a groove between two pieces of floor.
constexpr float kMargin = 0.004f;
/// Nothing is built thinner than this, so that a scale of zero is harmless.
constexpr float kThinnest = 0.005f;

}  // namespace

Collider::Collider() : _shape(std::make_unique<physics::Shape>(*this)) {}
Collider::~Collider() = default;

Collider& Collider::isTrigger(bool value) {
  // Setting the same value again costs no rebuild. A change needs one because a mesh chooses
  // between hull and triangles by this flag.
  if (std::exchange(_isTrigger, value) != value) Reshape();
  return *this;
}

Collider& Collider::material(const PhysicsMaterial& value) {
  // No `Build` reads the material, so the geometry can stay.
  _material = value;
  return *this;
}

Collider& Collider::center(Vec3 value) {
  _center = value;
  Reshape();
  return *this;
}

Rigidbody* Collider::attachedRigidbody() const {
  // Begins at the collider's own object; a disabled body is passed over and the search goes on
  // upwards.
  for (Ref<Transform> above = transform(); above; above = above->parent()) {
    const Ref<Rigidbody> body = above->gameObject().GetComponent<Rigidbody>();
    if (body && body->enabled()) return body.get();
  }
  return nullptr;
}

void Collider::Reshape() {
  _shape->Invalidate();
  OnLayerChanged();
}

void Collider::OnEnable() { Module<Simulation>().Add(*_shape); }
void Collider::OnDisable() { Module<Simulation>().Remove(*_shape); }
void Collider::OnParentChanged() { OnLayerChanged(); }
void Collider::OnLayerChanged() {
  if (_shape->enabled) Module<Simulation>().NoteChange(*_shape);
}

void BoxCollider::Build(physics::Shape& shape, Vec3 scale) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3. The minimum applies to the half, too.
  shape.geometry = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(_size * scale) / 2.f, kThinnest)));
  shape.geometry->setMargin(kMargin);
}

void SphereCollider::Build(physics::Shape& shape, Vec3 scale) const {
  scale = glm::abs(scale);
  shape.geometry =
      std::make_unique<btSphereShape>(std::max(_radius * std::max({scale.x, scale.y, scale.z}), kThinnest));
}

void CapsuleCollider::Build(physics::Shape& shape, Vec3 scale) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(_direction);
  const float radius =
      std::max(_radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), kThinnest);
  // Bullet wants the length between the cap centres: height 2 with radius 0.5 leaves 1. A height
  // below two radii leaves 0, a ball.
  const float shaft = std::max(_height * scale[along] - 2 * radius, 0.f);
  if (_direction == Direction::X) shape.geometry = std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (_direction == Direction::Y) shape.geometry = std::make_unique<btCapsuleShape>(radius, shaft);
  if (_direction == Direction::Z) shape.geometry = std::make_unique<btCapsuleShapeZ>(radius, shaft);
}

void MeshCollider::Build(physics::Shape& shape, Vec3 scale) const {
  if (_indices.size() < 3 || isTrigger() || shape.rigidbody) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kMargin);
    // `false` puts off the bounds, which are then worked out once after the loop.
    for (const Vec3& vertex : _vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->recalcLocalAabb();
    shape.geometry = std::move(hull);
    return;
  }
  auto triangles = std::make_unique<btTriangleMesh>();
  const auto corner = [&](size_t index) { return ToBullet(_vertices.at(_indices[index]) * scale); };
  // One or two leftover indices are ignored: 7 make two triangles.
  for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
    triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  shape.geometry = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  // The geometry keeps only a raw pointer to the triangles, so the shape must own them as long.
  shape.triangles = std::move(triangles);
}

}  // namespace toepoke

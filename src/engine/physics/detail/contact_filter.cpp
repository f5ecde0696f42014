#include "engine/physics/detail/contact_filter.h"

#include <span>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/detail/simulation.h"

namespace toepoke::physics {
namespace {

/// How far a point may stand proud of a surface and still count as a part of it.
constexpr btScalar kSeamHeight = 0.004;
/// The upward share of a normal below which a surface is a wall.
constexpr btScalar kSteepestFloor = 0.5;

std::span<btPersistentManifold*> ManifoldsOf(btDispatcher& dispatcher) {
  return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
}

bool IsMovingSphere(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE && object.isActive() &&
         Body::Of(object).isDynamic() && Body::Of(object).settings->continuous();
}

float Combine(float a, float b, MaterialCombine rule) {
  switch (rule) {
    case MaterialCombine::Minimum: return std::min(a, b);
    case MaterialCombine::Multiply: return a * b;
    case MaterialCombine::Maximum: return std::max(a, b);
    case MaterialCombine::Average: break;
  }
  return (a + b) / 2;
}

void ApplyMaterials(btManifoldPoint& point, const PhysicsMaterial& a, const PhysicsMaterial& b) {
  point.m_combinedFriction = Combine(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
  point.m_combinedRestitution =
      Combine(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

struct SphereContact {
  const btCollisionObject* sphere;
  btPersistentManifold* manifold;
  int index;
  btVector3 point;   ///< On the other surface.
  btVector3 normal;  ///< Towards the sphere.
  btScalar distance;
};

/// Where two pieces of floor or wall meet, a sphere also finds the edge of the next piece, and would trip
/// over it. Such a point lies in the plane of a deeper contact.
void DropSeams(const std::vector<SphereContact>& found) {
  for (auto edge = found.rbegin(); edge != found.rend(); ++edge) {
    const bool hidden = std::any_of(found.begin(), found.end(), [&](const SphereContact& face) {
      return face.sphere == edge->sphere && face.distance < edge->distance &&
             (edge->point - face.point).dot(face.normal) < kSeamHeight;
    });
    if (hidden) edge->manifold->removeContactPoint(edge->index);
  }
}

void Record(btPersistentManifold& manifold, Contacts& contacts) {
  const Body& a = Body::Of(*manifold.getBody0());
  const Body& b = Body::Of(*manifold.getBody1());
  btManifoldPoint* deepest = &manifold.getContactPoint(0);
  for (int i = 1; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() < deepest->getDistance())
      deepest = &manifold.getContactPoint(i);
  }
  const btVector3 velocity = b.rigid.getLinearVelocity() - a.rigid.getLinearVelocity();
  // The solver would take the gap that is still open out of the bounce.
  if (deepest->m_combinedRestitution > 0 && velocity.dot(deepest->m_normalWorldOnB) > kSlowestBounce) {
    deepest->setDistance(std::min<btScalar>(deepest->getDistance(), 0));
  }
  contacts.AddCollision(a.ShapeAt(deepest->m_index0), b.ShapeAt(deepest->m_index1),
                        ToVec3(deepest->getPositionWorldOnB()), ToVec3(deepest->m_normalWorldOnB),
                        ToVec3(velocity));
}

}  // namespace

void ForgetSphereContacts(btDispatcher& dispatcher) {
  for (btPersistentManifold* manifold : ManifoldsOf(dispatcher)) {
    if (IsMovingSphere(*manifold->getBody0()) || IsMovingSphere(*manifold->getBody1()))
      manifold->clearManifold();
  }
}

void FilterContacts(btDispatcher& dispatcher, const Simulation& simulation, Contacts& contacts) {
  std::vector<SphereContact> sphereContacts;
  for (btPersistentManifold* manifold : ManifoldsOf(dispatcher)) {
    if (manifold->getNumContacts() == 0) continue;
    const btCollisionObject& first = *manifold->getBody0();
    const btCollisionObject& second = *manifold->getBody1();
    // Its contacts are told in the part of the step that moves it.
    if (Body::Of(first).isFrozen() || Body::Of(second).isFrozen()) continue;
    // A manifold is between two single shapes, also when they are parts of larger bodies.
    const Shape& a = Body::Of(first).ShapeAt(manifold->getContactPoint(0).m_index0);
    const Shape& b = Body::Of(second).ShapeAt(manifold->getContactPoint(0).m_index1);
    if (!simulation.MayTouch(a, b)) manifold->clearManifold();

    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      btManifoldPoint& point = manifold->getContactPoint(i);
      ApplyMaterials(point, a.collider.material(), b.collider.material());
      if (IsMovingSphere(first) && second.isStaticOrKinematicObject()) {
        sphereContacts.push_back(
            {&first, manifold, i, point.getPositionWorldOnB(), point.m_normalWorldOnB, point.getDistance()});
      } else if (IsMovingSphere(second) && first.isStaticOrKinematicObject()) {
        sphereContacts.push_back({&second, manifold, i, point.getPositionWorldOnA(), -point.m_normalWorldOnB,
                                  point.getDistance()});
      }
    }
  }
  for (const SphereContact& contact : sphereContacts) {
    if (contact.normal.y() > kSteepestFloor) Body::Of(*contact.sphere).isRolling = true;
  }
  DropSeams(sphereContacts);
  for (btPersistentManifold* manifold : ManifoldsOf(dispatcher)) {
    if (manifold->getNumContacts() == 0) continue;
    if (Body::Of(*manifold->getBody0()).isFrozen() || Body::Of(*manifold->getBody1()).isFrozen()) continue;
    Record(*manifold, contacts);
  }
}

}  // namespace toepoke::physics

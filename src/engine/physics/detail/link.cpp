/*
 * Holds a limb to a base with a Bullet constraint, built from the rest pose that was recorded
 * between them. Connecting lists the link in both bodies, and the constraint is made later, once
 * both are in the world.
 */
#include "engine/physics/detail/link.h"

#include "engine/physics/detail/body.h"

namespace toepoke::physics {

void Link::RecordRestPose(const Transform& limb, const Transform& base) {
  _socket = base.InverseTransformPoint(limb.position());
  _restRotation = Inverse(base.rotation()) * limb.rotation();
}

void Link::Connect(Body& limb, Body& base) {
  _limb = &limb;
  _base = &base;
  for (Body* body : {_limb, _base}) {
    body->Dismantle();
    body->links.push_back(this);
  }
}

// The bodies are dismantled while they still list this link. A second call finds no limb and does
// nothing.
void Link::Disconnect() {
  if (!_limb) return;
  for (Body* body : {_limb, _base}) {
    body->Dismantle();
    std::erase(body->links, this);
  }
  _limb = _base = nullptr;
}

void Link::Assemble(btDynamicsWorld& world) {
  // Both ends may ask for the same link, so the second request finds the constraint and returns.
  if (_constraint || !_limb->isSimulated() || !_base->isSimulated()) return;
  if (!_limb->isDynamic() && !_base->isDynamic()) return;

  // The twist takes the middle of the three Euler angles, the only one that cannot pass a right angle.
  const Quat axes = LookRotation(Cross(_joint.bendAxis, _joint.twistAxis), _joint.twistAxis);
  // In the rest pose both frames coincide, so all three angles start at zero. The socket is scaled
  // by hand because a btTransform holds no scale.
  const btTransform inLimb = ToBullet(Vec3(0), axes);
  const btTransform inBase = ToBullet(_socket * _base->transform().lossyScale(), _restRotation * axes);
  // With the limb first, the constraint's angles have the sense of the limb's rotation.
  _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      _limb->rigid, _base->rigid, _limb->centre().inverseTimes(inLimb), _base->centre().inverseTimes(inBase),
      RO_ZYX);

  // Bullet numbers the angular axes 3 to 5.
  int axis = 3;
  for (const AngleRange range : {_joint.bend, _joint.twist, _joint.swing}) {
    _constraint->setLimit(axis, range.min * kDegToRad, range.max * kDegToRad);
    _constraint->enableMotor(axis, _joint.friction > 0 && range.min < range.max);
    // Friction 2 on a limb of mass 3 allows a torque of 6.
    _constraint->setMaxMotorForce(axis, _joint.friction * _limb->settings->mass());
    ++axis;
  }
  world.addConstraint(_constraint.get(), true);
  _world = &world;
}

void Link::Dismantle() {
  if (_constraint) _world->removeConstraint(_constraint.get());
  _constraint.reset();
}

std::optional<Vec3> Link::SocketFor(const Body& body) const {
  if (!_constraint || &body != _limb || _base->depth >= _limb->depth) return std::nullopt;
  return _base->transform().TransformPoint(_socket);
}

}  // namespace toepoke::physics

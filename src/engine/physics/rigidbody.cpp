/*
 * Keeps a body's settings and passes everything else on to its physics::Body. A changed setting
 * dismantles that body so that it is put together anew, velocities go straight to Bullet, and
 * forces add up in the body until the next step. Enabling and disabling also have the shapes
 * beneath looked at again, since the body that they belong to may change.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace toepoke {
namespace {

using physics::Simulation;
using physics::ToBullet;
using physics::ToVec3;

// AddForce divides by the mass, so zero and negative masses are raised to this.
constexpr float kLightest = 1e-4f;

/// One number that is not finite would spread to everything that the body touches.
Vec3 Checked(Vec3 value) {
  if (!IsFinite(value)) throw std::invalid_argument("A body was given a vector that is not finite");
  return value;
}

}  // namespace

Rigidbody::Rigidbody() : _body(std::make_unique<physics::Body>(*this, this)) {}
Rigidbody::~Rigidbody() = default;

template <typename T>
Rigidbody& Rigidbody::Change(T& setting, T value) {
  // Writing the value that is already set costs nothing, so callers may repeat it freely.
  if (std::exchange(setting, value) != value) _body->Dismantle();
  return *this;
}

Rigidbody& Rigidbody::mass(float kilograms) { return Change(_mass, std::max(kilograms, kLightest)); }
Rigidbody& Rigidbody::useGravity(bool value) { return Change(_useGravity, value); }
Rigidbody& Rigidbody::drag(float value) { return Change(_drag, value); }
Rigidbody& Rigidbody::angularDrag(float value) { return Change(_angularDrag, value); }
Rigidbody& Rigidbody::rollingDrag(float value) { return Change(_rollingDrag, value); }
Rigidbody& Rigidbody::maxAngularVelocity(float value) { return Change(_maxAngularVelocity, value); }
Rigidbody& Rigidbody::freezeRotation(bool value) { return Change(_freezeRotation, value); }
Rigidbody& Rigidbody::freezeHeight(bool value) { return Change(_freezeHeight, value); }
Rigidbody& Rigidbody::continuous(bool value) { return Change(_continuous, value); }
Rigidbody& Rigidbody::interpolate(bool value) { return Change(_interpolate, value); }

Rigidbody& Rigidbody::isKinematic(bool value) {
  // Only the change to kinematic stops the body; setting it again keeps a velocity written
  // meanwhile.
  if (value && !_isKinematic) Stop();
  return Change(_isKinematic, value);
}

Vec3 Rigidbody::position() const {
  _body->FollowTransform();
  return _body->position();
}

Rigidbody& Rigidbody::position(Vec3 value) {
  // Teleport takes a whole pose, so the half that is not being written is read back first.
  _body->Teleport(Checked(value), rotation());
  return *this;
}

Quat Rigidbody::rotation() const {
  _body->FollowTransform();
  return _body->rotation();
}

Rigidbody& Rigidbody::rotation(Quat value) {
  _body->Teleport(position(), value);
  return *this;
}

Vec3 Rigidbody::velocity() const { return ToVec3(_body->rigid.getLinearVelocity()); }

Rigidbody& Rigidbody::velocity(Vec3 value) {
  _body->rigid.setLinearVelocity(ToBullet(Checked(value)));
  // Writing zero wakes nothing, so Stop leaves a sleeping body asleep.
  if (value != Vec3(0)) _body->Wake();
  return *this;
}

Vec3 Rigidbody::angularVelocity() const { return ToVec3(_body->rigid.getAngularVelocity()); }

Rigidbody& Rigidbody::angularVelocity(Vec3 radiansPerSecond) {
  _body->rigid.setAngularVelocity(ToBullet(Checked(radiansPerSecond)));
  if (radiansPerSecond != Vec3(0)) _body->Wake();
  return *this;
}

void Rigidbody::Stop() {
  velocity(Vec3(0)).angularVelocity(Vec3(0));
  _body->velocityChange = _body->acceleration = _body->torque = Vec3(0);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (_isKinematic || Checked(force) == Vec3(0)) return;
  // From here on the value is per kilogram: an impulse of 6 on 2 kg becomes a velocity change of
  // 3.
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= _mass;
  const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  (atOnce ? _body->velocityChange : _body->acceleration) += force;
  _body->Wake();
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point) {
  // AddForce would ignore the push by itself, but the torque below would still pile up.
  if (_isKinematic) return;
  AddForce(force);
  // The arm runs from the body's position: 10 N along z, applied 2 m along x, gives a torque of
  // -20 about y.
  _body->torque += Cross(Checked(point) - position(), force);
}

bool Rigidbody::IsSleeping() const { return _body->isSimulated() && !_body->isAwake(); }

void Rigidbody::OnEnable() {
  Module<Simulation>().Add(*_body);
  Module<Simulation>().NoteChangeBeneath(transform());
}

void Rigidbody::OnDisable() {
  // Without this, waiting forces and old velocities would still be there when the body is enabled
  // again.
  Stop();
  Module<Simulation>().Remove(*_body);
  Module<Simulation>().NoteChangeBeneath(transform());
}

// The simulation keeps bodies higher in the hierarchy first, and a new parent can upset that
// order.
void Rigidbody::OnParentChanged() { Module<Simulation>().NoteHierarchyChange(); }

}  // namespace toepoke

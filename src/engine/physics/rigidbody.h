#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace toepoke {

namespace physics {
class Body;
}

enum class ForceMode {
  Force,           ///< Newtons, for the length of the next step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Newton seconds, all at once.
  VelocityChange,  ///< The same, whatever the mass.
};

/// Lets the simulation move its object, with the solid colliders on it and beneath it as its shape. Writing
/// the transform teleports the body. A kinematic body goes only where its transform is put and shoves others
/// aside; while all its colliders are triggers it is not simulated at all. Setters chain.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return _mass; }
  Rigidbody& mass(float kilograms);

  bool useGravity() const { return _useGravity; }
  Rigidbody& useGravity(bool value);

  /// Turning it on stops the body. A velocity written meanwhile applies once it is turned off.
  bool isKinematic() const { return _isKinematic; }
  Rigidbody& isKinematic(bool value);

  /// Speed decays as e^(-drag * seconds).
  float drag() const { return _drag; }
  Rigidbody& drag(float value);
  float angularDrag() const { return _angularDrag; }
  Rigidbody& angularDrag(float value);

  /// More drag, on speed and spin alike, while a continuous sphere rolls on scenery.
  float rollingDrag() const { return _rollingDrag; }
  Rigidbody& rollingDrag(float value);

  /// In radians a second.
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  Rigidbody& maxAngularVelocity(float value);

  /// Contacts and forces cannot turn the body.
  bool freezeRotation() const { return _freezeRotation; }
  Rigidbody& freezeRotation(bool value);

  /// Contacts, forces and gravity cannot lift or lower the body.
  bool freezeHeight() const { return _freezeHeight; }
  Rigidbody& freezeHeight(bool value);

  /// For a projectile: the step is divided as finely as it takes for this body to skip no wall or trigger.
  bool continuous() const { return _continuous; }
  Rigidbody& continuous(bool value);

  /// Shows the transform between the last two steps, so that it moves evenly at any frame rate.
  bool interpolate() const { return _interpolate; }
  Rigidbody& interpolate(bool value);

  /// The simulated pose, which an interpolated transform trails by up to one step.
  Vec3 position() const;
  Rigidbody& position(Vec3 value);
  Quat rotation() const;
  Rigidbody& rotation(Quat value);

  /// A write takes effect at once.
  Vec3 velocity() const;
  Rigidbody& velocity(Vec3 value);
  Vec3 angularVelocity() const;
  Rigidbody& angularVelocity(Vec3 radiansPerSecond);

  /// Zeroes both velocities and forgets the forces that wait for the next step.
  void Stop();

  /// Every mode waits for the next step. A kinematic body ignores forces.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// In newtons, at a point of the world, so that it also turns the body.
  void AddForceAtPosition(Vec3 force, Vec3 point);

  bool IsSleeping() const;

  physics::Body& body() const { return *_body; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  template <typename T>
  Rigidbody& Change(T& setting, T value);

  std::unique_ptr<physics::Body> _body;
  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  float _rollingDrag = 0;
  float _maxAngularVelocity = 25;
  bool _useGravity = true;
  bool _isKinematic = false;
  bool _freezeRotation = false;
  bool _freezeHeight = false;
  bool _continuous = false;
  bool _interpolate = false;
};

}  // namespace toepoke

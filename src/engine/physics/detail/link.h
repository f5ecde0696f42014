#pragma once

#include <memory>
#include <optional>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/joint.h"

namespace toepoke::physics {

class Body;

/// The simulation's side of a Joint. Its constraint exists only while both bodies are simulated.
class Link {
 public:
  explicit Link(const Joint& joint) : _joint(joint) {}
  ~Link() { Disconnect(); }

  /// Remembers how `limb` lies against `base` now.
  void RecordRestPose(const Transform& limb, const Transform& base);
  void Connect(Body& limb, Body& base);
  void Disconnect();

  void Assemble(btDynamicsWorld& world);
  void Dismantle();

  /// The body at the joint's other end from `body`.
  const Body* OtherEnd(const Body& body) const { return &body == _limb ? _base : _limb; }
  /// Where the origin of `body` belongs, if it is the limb that this joint holds.
  std::optional<Vec3> SocketFor(const Body& body) const;

 private:
  const Joint& _joint;
  Body* _limb = nullptr;
  Body* _base = nullptr;
  Vec3 _socket{0};  ///< In the base's own space.
  Quat _restRotation = kNoRotation;
  btDynamicsWorld* _world = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
};

}  // namespace toepoke::physics

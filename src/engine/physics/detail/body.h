#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/rigidbody.h"

namespace toepoke::physics {

class Link;
class Shape;
class Simulation;

/// The simulation's side of a Rigidbody, or of one piece of solid scenery. A change of its shapes or settings
/// takes it out of the world, and the next step puts it together again.
class Body {
 public:
  /// `settings` is null for scenery.
  Body(Component& owner, const Rigidbody* settings);
  ~Body();

  static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

  void Attach(Shape& shape);
  void Detach(Shape& shape);
  void Dismantle();
  /// Takes a transform that somebody else has moved as the new pose.
  void FollowTransform();
  void Teleport(Vec3 position, Quat rotation);
  void Wake();

  /// The stages of a step. `progress` is the share of it that is done at the end of the slice.
  void Prepare(Simulation& simulation);
  void ApplyForces();
  void BeginSlice(btScalar progress, btScalar seconds);
  void FinishStep();
  /// Writes the transform at `blend` between the last two steps.
  void Show(float blend);
  /// Keeps it as it is while the world steps without it, and lets it go on from there after.
  void Freeze();
  void Thaw();
  /// The box that its shapes may pass through in `seconds`, whatever it meets on the way.
  void Reach(btScalar seconds, btVector3& min, btVector3& max) const;

  /// Into how many slices a step has to be cut for this body.
  int SlicesNeeded(float seconds) const;
  /// It goes farther than its own thickness in `seconds`, so that its joints and contacts gain from slices
  /// too, although it does not ask for them.
  bool OutrunsItself(float seconds) const;
  /// The part that a contact point's child index names.
  Shape& ShapeAt(int childIndex) const;

  bool isDynamic() const { return settings && !settings->isKinematic(); }
  bool isSimulated() const { return _world != nullptr; }
  bool isFrozen() const { return _frozen.has_value(); }
  bool isAwake() const { return _world && (isDynamic() ? rigid.isActive() : _moving); }
  Transform& transform() const { return _owner.transform(); }
  const std::vector<Shape*>& shapes() const { return _shapes; }
  Vec3 position() const { return _pose.position; }
  Quat rotation() const { return _pose.rotation; }
  /// The centre of mass in the transform's unscaled space.
  const btTransform& centre() const { return _centre; }

  const Rigidbody* const settings;
  btRigidBody rigid;
  Vec3 velocityChange{0};
  Vec3 acceleration{0};
  Vec3 torque{0};
  std::vector<Link*> links;  ///< The joints that hold it or that it holds.
  bool isRolling = false;    ///< It lay on scenery in the last slice.
  bool isSliced = false;     ///< It takes the step in slices, with the fast bodies.
  int depth = 0;             ///< In the hierarchy.

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  /// What the world would change in a body that it does not step.
  struct Frozen {
    int activation = 0;
    btScalar deactivationTime = 0;
    btVector3 velocity, spin;
    btTransform interpolated;
  };

  void Assemble(Simulation& simulation);
  btCollisionShape& ComposeGeometry();
  void ApplySettings(const btCollisionShape& geometry);
  btTransform CentreInWorld() const { return ToBullet(_pose.position, _pose.rotation) * _centre; }
  void PutRigidAt(const btTransform& pose);
  void Write(Pose pose);
  bool ShapesHaveShifted() const;

  Component& _owner;
  Simulation* _world = nullptr;
  std::vector<Shape*> _shapes;
  std::unique_ptr<btCollisionShape> _composite;
  std::optional<Frozen> _frozen;
  btTransform _centre = btTransform::getIdentity();
  btTransform _stepStart;
  Pose _pose, _previous, _shown;
  uint32_t _version = 0;
  float _thickness = 0;
  bool _hasPose = false;
  bool _displaced = false;
  bool _moving = false;
};

}  // namespace toepoke::physics

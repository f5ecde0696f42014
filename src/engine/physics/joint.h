#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace toepoke {

class Rigidbody;
namespace physics {
class Link;
}

/// Degrees either side of the rest pose, in the sense of a rotation about the joint's axis.
struct AngleRange {
  float min = 0;
  float max = 0;
};

/// Pins the origin of its object's Rigidbody to another body and limits how it may turn, as in a shoulder or,
/// with only `bend` given, a knee. The pose that the two have when the joint wakes is the rest pose. They do
/// not collide with each other, and however hard they are hit they are shown joined.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  /// Left empty, it becomes the nearest body above.
  Ref<Rigidbody> connectedBody;

  Vec3 bendAxis{1, 0, 0};   ///< In the object's own space.
  Vec3 twistAxis{0, 1, 0};  ///< Along the limb, at a right angle to `bendAxis`.

  AngleRange bend;
  AngleRange twist;  ///< Keep it within 70 degrees either way.
  AngleRange swing;  ///< About bendAxis x twistAxis.

  /// The torque that resists turning, in newton metres for each kilogram of the limb.
  float friction = 1;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::Link> _link;
};

}  // namespace toepoke

#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace toepoke {

/// Marks a ragdoll limb that the game may push.
class Bone : public Component {
 public:
  enum class BoneType { Head, Hand, Hips, Feet };

  explicit Bone(BoneType boneType = BoneType::Head) : type(boneType) {}

  BoneType type;

  Ref<Rigidbody> rigidbodyCached() const { return _rigidbody; }

 private:
  void Awake() override { _rigidbody = GetComponent<Rigidbody>(); }

  Ref<Rigidbody> _rigidbody;
};

}  // namespace toepoke

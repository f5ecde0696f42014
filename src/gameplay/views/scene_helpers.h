#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

/// Keeps the distance from another transform that it had when it woke, without turning with it.
class AttachToTransform : public Behaviour {
 public:
  Ref<Transform> attachTo;

  void Awake() override { _attachOffset = attachTo->position() - transform().position(); }
  void LateUpdate() override {
    if (attachTo) transform().position(attachTo->position() - _attachOffset);
  }

 private:
  Vec3 _attachOffset{0};
};

/// Keeps the world rotation in which it woke.
class LockRotation : public Behaviour {
 public:
  void Awake() override { _startRot = transform().rotation(); }
  void LateUpdate() override { transform().rotation(_startRot); }

 private:
  Quat _startRot = kNoRotation;
};

/// Widens the bounds of the skinned mesh on its object, so that no pose gets it culled.
class ResizeBoundingBox : public Behaviour {
 public:
  float scale = 100;

  void Start() override;
};

/// Lets a template react to a trigger volume without a class of its own.
class TriggerEvents : public Behaviour {
 public:
  Event<> onTriggerEnter;
  Event<> onTriggerExit;

  void OnTriggerEnter(Collider&) override { onTriggerEnter.Invoke(); }
  void OnTriggerExit(Collider&) override { onTriggerExit.Invoke(); }
};

}  // namespace toepoke

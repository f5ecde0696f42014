#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

/// While enabled, holds its object at the position of another without being its child, so it outlives that.
class ParentConstraint : public Behaviour {
 public:
  Ref<Transform> source;

 private:
  void LateUpdate() override {
    if (source) transform().position(source->position());
  }
};

/// Rides with the ball, and pulls whatever enters its trigger volume onto it. Every level load turns it off.
class Magnet : public Behaviour {
 public:
  Ref<ParentConstraint> constraint;
  Ref<GameObject> magnetModel;
  std::vector<Ref<GameObject>> magnetParticles;

  void EnableMagnet() { Switch(true); }
  void DisableMagnet() { Switch(false); }
  void SetBallTransform(Transform& ball);
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnEnable() override;
  void HandleLevelLoad();
  void Switch(bool on);

  Ref<Transform> ballTransform;
};

}  // namespace toepoke

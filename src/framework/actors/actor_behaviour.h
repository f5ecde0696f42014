#pragma once

#include "engine/scene/behaviour.h"
#include "model/actor.h"

namespace toepoke {

/// Makes its object the one that stands for an entity. Poses are local.
class ActorBehaviour : public Behaviour, public IActor {
 public:
  void SetPosition(Vec3 position) override { transform().localPosition(position); }
  void SetRotation(Quat rotation) override { transform().localRotation(rotation); }
  Transform& GetTransform() override { return transform(); }
  Vec3 GetPosition() const { return transform().localPosition(); }
};

}  // namespace toepoke

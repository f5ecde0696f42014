#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

/// Something that goes back to how it started when a level restarts without being reloaded.
class IRestorable {
 public:
  virtual ~IRestorable() = default;

  virtual void RestorePosition() = 0;
};

/// Returns its object to the world pose in which it woke, at rest.
class RestoreBehaviour : public Behaviour, public IRestorable {
 public:
  void Awake() override {
    _position = transform().position();
    _rotation = transform().rotation();
  }
  void RestorePosition() override;

 private:
  Vec3 _position{0};
  Quat _rotation = kNoRotation;
};

}  // namespace toepoke

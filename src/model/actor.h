#pragma once

#include "engine/core/math.h"

namespace toepoke {

class Transform;

/// The scene object that stands for a game entity.
class IActor {
 public:
  virtual ~IActor() = default;

  virtual void SetPosition(Vec3 position) = 0;
  virtual void SetRotation(Quat rotation) = 0;
  virtual Transform& GetTransform() = 0;
};

}  // namespace toepoke

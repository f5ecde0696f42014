#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/curve.h"

namespace toepoke {

/// Shakes its virtual camera with smooth noise. The offsets are added after every stage, so they count twice.
class VistarigShakerExtension : public CameraExtension {
 public:
  Vec3 maxPositionOffset{0};
  Vec3 maxRotationOffset{0};
  float duration = 1;
  float frequency = 1;
  Curve powerCurve{{0, 1}, {1, 0}};

  /// Cuts a running shake short.
  void StartShake();
  void PostPipelineStage(CameraStage stage, CameraState& state) override;

 private:
  Routine Shake();

  Vec3 _positionOffset{0};
  Quat _rotationOffset{1, 0, 0, 0};
};

}  // namespace toepoke

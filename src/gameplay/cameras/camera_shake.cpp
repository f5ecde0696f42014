/*
 * A coroutine renews one position and one rotation offset each frame, and the pipeline callback
 * applies the latest pair.
 */
#include "gameplay/cameras/camera_shake.h"

namespace toepoke {

void VistarigShakerExtension::StartShake() {
  StopAllRoutines();
  StartRoutine(Shake());
}

void VistarigShakerExtension::PostPipelineStage(CameraStage, CameraState& state) {
  state.positionCorrection += _positionOffset;
  state.orientationCorrection *= _rotationOffset;
}

Routine VistarigShakerExtension::Shake() {
  float t = 0;
  do {
    t += Time::deltaTime();
    const float power = powerCurve.Evaluate(InverseLerp(0, duration, t));
    const auto noise = [&](float row) {
      // Centres noise of 0 to 1 on zero: 0.75 at full power gives 0.5.
      return power * 2 * (PerlinNoise(Time::time() * frequency, row) - 0.5f);
    };
    _positionOffset = maxPositionOffset * Vec3(noise(0), noise(16), noise(23));
    _rotationOffset = Euler(maxRotationOffset * Vec3(noise(44), noise(51), noise(77)));
    co_await NextFrame();
  } while (t < duration);
  // Without this the last offset would stay on the camera.
  _positionOffset = Vec3(0);
  _rotationOffset = kNoRotation;
}

}  // namespace toepoke

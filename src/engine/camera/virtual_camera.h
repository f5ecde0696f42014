#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace toepoke {

/// A shot: where a camera would stand and what it would take in.
struct CameraState {
  Vec3 position{0};
  Quat orientation{1, 0, 0, 0};
  /// Vertical degrees on a 9:16 screen. A narrower screen keeps the width in view instead.
  float fieldOfView = 60;
  /// Offsets on top of the pose, such as a shake, that damping never sees.
  Vec3 positionCorrection{0};
  Quat orientationCorrection{1, 0, 0, 0};
};

enum class CameraStage { Body, Aim };

/// Sits beside a virtual camera and amends its shot.
class CameraExtension : public Behaviour {
 public:
  virtual void PostPipelineStage(CameraStage stage, CameraState& state) = 0;
};

/// A camera position that the brain can show. The live one has the highest priority and, among equals, was
/// enabled last. Without a target it keeps its transform's position or rotation.
class VirtualCamera : public Component {
 public:
  int priority = 0;
  float fieldOfView = 60;

  Ref<Transform> follow;
  Vec3 followOffset{0};  ///< In world axes.
  /// Seconds in which it catches up with its targets, for each axis.
  Vec3 damping{0};

  Ref<Transform> lookAt;
  /// How far up the screen the target is held, in 0..1.
  float screenY = 0.5f;

  /// Moves the transform and returns the shot. A target that jumps, or a camera that was not shown in the
  /// last frame, is not damped; a camera that was put somewhere by hand sets off from there.
  CameraState Evaluate(float seconds);

 private:
  /// A point that trails a target.
  struct Trail {
    std::optional<Vec3> target;
    Vec3 point{0};

    Vec3 Follow(Vec3 newTarget, Vec3 damping, float seconds);
  };

  void OnEnable() override;
  void OnDisable() override;
  void Extend(CameraStage stage, CameraState& state) const;

  Trail _body;
  Trail _aim;
  int64_t _lastFrame = -2;
};

}  // namespace toepoke

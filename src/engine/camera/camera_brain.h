#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/curve.h"

namespace toepoke {

enum class BlendStyle { Cut, EaseInOut, EaseOut, Linear, Custom };

struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 1;
  Curve customCurve;

  /// The new camera's share after `elapsed` seconds.
  float WeightAt(float elapsed) const;
};

/// Gives the camera on its object the shot of the live virtual camera, blending from one to the next.
class CameraBrain : public Component {
 public:
  /// Used by the next change of camera.
  CameraBlend defaultBlend;

  /// The one shown, or blended to, in the last frame.
  Ref<VirtualCamera> liveCamera() const { return _live; }
  bool isBlending() const { return _blend.has_value(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowFrame();
  void SwitchTo(Ref<VirtualCamera> camera);
  void Apply(const CameraState& shot);

  Ref<VirtualCamera> _live;
  /// Empty when the blend starts from a still: the camera is gone, or an earlier blend was cut short.
  Ref<VirtualCamera> _outgoing;
  CameraState _from;
  CameraState _shown;
  std::optional<CameraBlend> _blend;
  float _elapsed = 0;
};

}  // namespace toepoke

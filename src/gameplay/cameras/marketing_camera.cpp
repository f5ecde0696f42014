#include "gameplay/cameras/marketing_camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "gameplay/cameras/camera_targets.h"

namespace toepoke {
namespace {

struct MarketingEvents {
  Event<float, float, Vec3, float> cameraSettingChanged;
};

}  // namespace

Event<float, float, Vec3, float>& MarletMarketingConfig::OnCameraSettingChanged() {
  return Module<MarketingEvents>().cameraSettingChanged;
}

void SetVirtualCameraMarketing::OnEnable() {
  MarletMarketingConfig::OnCameraSettingChanged().Add(this, &SetVirtualCameraMarketing::Apply);
}

void SetVirtualCameraMarketing::Apply(float fov, float height, Vec3 rotation, float distance) {
  _positionChanger->cameraDistance = distance;
  _positionChanger->cameraHeight = height;
  GetComponent<VirtualCamera>()->fieldOfView = fov;
  transform().eulerAngles(rotation);
}

}  // namespace toepoke

/*
 * Writes trial looks for the sky, background and ground straight to the main camera and a
 * material, and sends lens and placement values through one shared event to the virtual cameras
 * that listen.
 */
#include "gameplay/cameras/marketing_camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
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

void MarletMarketingConfig::SkyboxDisabled(bool value) {
  // Kept even when there is no main camera to change.
  _skyboxDisabled = value;
  if (const Ref<Camera> camera = Camera::main()) camera->clear = value ? ClearMode::Color : ClearMode::Sky;
}

Color MarletMarketingConfig::BackgroundColor() const {
  const Ref<Camera> camera = Camera::main();
  return camera ? camera->background : Color(0);
}

void MarletMarketingConfig::BackgroundColor(Color color) {
  if (const Ref<Camera> camera = Camera::main()) camera->background = color;
}

Color MarletMarketingConfig::GroundColor() const {
  return groundTestMaterial ? groundTestMaterial->color : Color(1);
}

void MarletMarketingConfig::GroundColor(Color color) {
  if (groundTestMaterial) groundTestMaterial->color = color;
}

void SetVirtualCameraMarketing::OnEnable() {
  // Nothing is applied yet: the camera keeps its own values until the next write to a config. That
  // write brings all four, so changing only the default field of view also sets height 8 and
  // distance 16.
  MarletMarketingConfig::OnCameraSettingChanged().Add(this, &SetVirtualCameraMarketing::Apply);
}

void SetVirtualCameraMarketing::Apply(float fov, float height, Vec3 rotation, float distance) {
  // Distance and height take effect when the position changer next places its object.
  _positionChanger->cameraDistance = distance;
  _positionChanger->cameraHeight = height;
  GetComponent<VirtualCamera>()->fieldOfView = fov;
  transform().eulerAngles(rotation);
}

}  // namespace toepoke

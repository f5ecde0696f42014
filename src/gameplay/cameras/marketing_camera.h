#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace toepoke {

class DribbleCameraPosition;
struct InputConfig;
struct Material;
struct LevelsDatabase;

/// Camera overrides for recording footage. Every write announces all four values.
class MarletMarketingConfig {
 public:
  /// Field of view, height, rotation in degrees, distance.
  static Event<float, float, Vec3, float>& OnCameraSettingChanged();

  /// What the ground wears while its colour is being tried.
  std::shared_ptr<Material> groundTestMaterial;

  bool SkyboxDisabled() const { return _skyboxDisabled; }
  /// The main camera clears with a plain colour instead of the sky.
  void SkyboxDisabled(bool value);
  /// The main camera's, which is what it holds.
  Color BackgroundColor() const;
  void BackgroundColor(Color color);
  Color GroundColor() const;
  void GroundColor(Color color);

  float CameraFov() const { return _cameraFOV; }
  float CameraHeightPosition() const { return _cameraHeightPosition; }
  Vec3 CameraRotation() const { return _cameraRotation; }
  float CameraDistance() const { return _cameraDistance; }
  void CameraFov(float value) { Change(_cameraFOV, value); }
  void CameraHeightPosition(float value) { Change(_cameraHeightPosition, value); }
  void CameraRotation(Vec3 value) { Change(_cameraRotation, value); }
  void CameraDistance(float value) { Change(_cameraDistance, value); }

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    OnCameraSettingChanged().Invoke(_cameraFOV, _cameraHeightPosition, _cameraRotation, _cameraDistance);
  }

  bool _skyboxDisabled = false;
  float _cameraFOV = 70;
  float _cameraHeightPosition = 8;
  Vec3 _cameraRotation{11.4f, 0, -2.44f};
  float _cameraDistance = 16;
};

class FreeKickMarketingConfig : public MarletMarketingConfig {
 public:
  std::shared_ptr<LevelsDatabase> penaltyLevelDatabase;
  std::shared_ptr<InputConfig> penaltyInputConfig;
};

/// Applies the overrides to the virtual camera on its object.
class SetVirtualCameraMarketing : public Behaviour {
 public:
  explicit SetVirtualCameraMarketing(Ref<DribbleCameraPosition> positionChanger)
      : _positionChanger(positionChanger) {}

 private:
  void OnEnable() override;
  void OnDisable() override { MarletMarketingConfig::OnCameraSettingChanged().Remove(this); }
  void Apply(float fov, float height, Vec3 rotation, float distance);

  Ref<DribbleCameraPosition> _positionChanger;
};

}  // namespace toepoke

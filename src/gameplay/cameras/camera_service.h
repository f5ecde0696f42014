#pragma once

#include "engine/scene/behaviour.h"

namespace toepoke {

class Camera;
class Contexts;

/// Turns directions on the screen into directions on the pitch. The main camera must exist when it is made.
class CameraService {
 public:
  CameraService();

  /// The camera's forward with its height dropped, so shorter than 1 when the camera looks down.
  Vec3 CameraForward() const { return WithY(_cameraTransform->forward(), 0); }
  /// For a screen direction given as (x, 0, y).
  Vec3 TransformDirection(Vec3 direction) const { return LookRotation(CameraForward()) * direction; }

 private:
  Ref<Transform> _cameraTransform;
};

struct CameraInstaller {
  void InstallBindings(di::Container& container) const;
};

/// Marks the camera that films the match, and publishes it in the meta context.
class MainCamera : public Behaviour {
 public:
  Ref<Camera> cam;

  /// Throws when the loaded scenes have none.
  static MainCamera& Find();

  void Inject(Contexts& contexts);
  void Enable();
  void Disable();

 private:
  void OnDestroy() override;

  Contexts* _contexts = nullptr;
};

}  // namespace toepoke

/*
 * Finds the main camera in the loaded scenes and publishes it in the meta context from its
 * injection until its destruction.
 */
#include "gameplay/cameras/camera_service.h"

#include "engine/di/container.h"
#include "engine/render/camera.h"
#include "model/contexts.h"

namespace toepoke {

// The transform is taken once, so a main camera that appears later is not picked up.
CameraService::CameraService() : _cameraTransform(MainCamera::Find().transform()) {}

void CameraInstaller::InstallBindings(di::Container& container) const { container.Bind<CameraService>(); }

MainCamera& MainCamera::Find() { return *FindObjectOfType<MainCamera>(); }

void MainCamera::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.ReplaceMainCamera(this);
}

void MainCamera::Enable() { cam->enabled(true); }

void MainCamera::Disable() { cam->enabled(false); }

void MainCamera::OnDestroy() {
  if (_contexts->meta.hasMainCamera()) _contexts->meta.RemoveMainCamera();
}

}  // namespace toepoke

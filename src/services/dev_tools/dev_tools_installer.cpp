/*
 * Binds the capture settings as one instance, then runs the configuration editor's installer,
 * which binds its file list and its drawers.
 */
#include "services/dev_tools/dev_tools_installer.h"

#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "gameplay/cameras/marketing_camera.h"
#include "services/dev_tools/config_editor.h"

namespace toepoke {

void DevToolsInstaller::InstallBindings(di::Container& container) const {
  container.BindInstance(Module<FreeKickMarketingConfig>());
  container.Install<RuntimeConfigEditorInstaller>();
}

}  // namespace toepoke

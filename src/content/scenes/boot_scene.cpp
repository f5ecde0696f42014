#include "content/scenes/scenes.h"
#include "framework/boot/boot_strapper.h"
#include "framework/boot/game_configuration.h"
#include "framework/remote_config/remote_configs_loader.h"

namespace toepoke {
namespace {

/// The designer assets that behaviours and systems are injected with.
GameConfiguration LoadGameConfiguration() {
  GameConfiguration configuration;
  return configuration;
}

}  // namespace

void BuildBootScene(Scene& scene) {
  Install(scene, LoadGameConfiguration());

  scene.Add("RemoteConfigsLoader").AddComponent<RemoteConfigsLoader>();

  auto& boot = scene.Add("BootStrapper").AddComponent<BootStrapper>();
  boot.coreScene = kCoreScene;
  boot.additionalScenesToLoad = {kUiScene};
}

}  // namespace toepoke

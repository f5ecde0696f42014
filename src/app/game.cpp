#include "app/game.h"

#include "app/boot_strapper.h"
#include "app/game_controller.h"
#include "app/installers.h"
#include "content/competition/competition.h"
#include "content/demos/demo_scenes.h"
#include "content/diorama/stadium_district.h"
#include "content/economy/shop_package_scene.h"
#include "content/levels/level_reader.h"
#include "content/physics_setup.h"
#include "content/scenes/scenes.h"
#include "framework/boot/project_installer.h"

namespace toepoke {

void StartGame() {
  SetUpPhysics();
  di::Container& project = Scenes::persistent().container();
  project.Install<ProjectInstaller>();
  project.FinishInstalling();

  Scenes::Register(kCoreScene, [](Scene& scene) {
    scene.Add("GameController").AddComponent<GameController>();
    Install<CoreInstaller>(scene);
    BuildCoreScene(scene);
  });
  Scenes::Register(kUiScene, [](Scene& scene) {
    Install<UIInstaller>(scene);
    BuildUiScene(scene);
  });
  Scenes::Register(kDioramaScene, BuildDioramaScene);
  RegisterDemoScenes();
  RegisterDynamicLeaderboardScene();
  RegisterLocalLeaderboardScene();
  RegisterShopPackageScene();
  Scenes::RegisterFallback(BuildLevelScene);

  Scenes::Load(kBootScene, [](Scene& scene) {
    Install<BootInstaller>(scene);
    BuildBootScene(scene);
    auto& boot = scene.Add("BootStrapper").AddComponent<BootStrapper>();
    boot.coreScene = kCoreScene;
    boot.additionalScenesToLoad = {kUiScene};
  });
}

}  // namespace toepoke

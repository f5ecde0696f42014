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
#include "content/world/goal_net.h"
#include "engine/core/engine.h"
#include "engine/render/compile_ahead.h"
#include "engine/render/graphics.h"
#include "framework/boot/project_installer.h"

namespace toepoke {

void StartGame() {
  // The menu's level brings these to the screen a moment after the loading cover: the discs under bodies and
  // the particles, then the goal's glow and net. On a first launch their code is built meanwhile on a thread
  // of its own, while this one builds the cover's. The interface comes first, as its pictures share the
  // sprites' program.
  const std::shared_ptr<Texture> sprites = BuiltinSprite(SpriteShape::Disc).texture;
  Module<Graphics>().CompileAhead({{.program = DrawKind::Program::Interface, .texture = sprites},
                                   {.program = DrawKind::Program::Sprite, .texture = sprites},
                                   {.blended = true, .texture = PlainNetTexture()}});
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

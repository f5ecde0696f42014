/*
 * Fills the core scene with the framework objects, the match cameras and sounds, and the managers.
 * AddFramework creates components first and passes them to installers, so what the container is
 * given already lives in the scene. AddManagers then adds the managers, some with a config of
 * their own, and calls the builders of other features for the rest.
 */
#include "content/boosters/magnet_template.h"
#include "content/cameras/match_cameras.h"
#include "content/diorama/stadium_district.h"
#include "content/economy/currency_package.h"
#include "content/economy/shop_package_scene.h"
#include "content/kit/promotion_ads.h"
#include "content/modes/interludes.h"
#include "content/opponents/cosmetics.h"
#include "content/opponents/footballer.h"
#include "content/rewards/rewards.h"
#include "content/scenes/scenes.h"
#include "content/sound/game_sounds.h"
#include "framework/events/application_events.h"
#include "framework/events/timers.h"
#include "framework/events/update_manager.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/screen_behaviours.h"
#include "framework/managers/window_manager.h"
#include "framework/pools/object_pool.h"
#include "framework/storage/save_system.h"
#include "opponents/boss_defender.h"
#include "opponents/cosmetics/enemy_cosmetic_manager.h"
#include "progression/skins/skin_views.h"

namespace toepoke {
namespace {

void AddFramework(Scene& scene) {
  GameObject& framework = scene.Add("Framework");
  framework.AddComponent<Timer>();
  framework.AddComponent<AsyncHelper>();
  // A braced list is evaluated left to right, so UpdateManager is added before LateUpdateManager.
  Install(scene, UpdateManagerInstaller{framework.AddComponent<UpdateManager>(),
                                        framework.AddComponent<LateUpdateManager>()});
  Install(scene, AppEventsInstaller{framework.AddComponent<ApplicationEventManager>()});
  Install<AutoSaveInstaller>(scene);
  // A plain object made just for its transform, which the pools' installer receives.
  Install(scene, ObjectPoolInstaller{scene.Add("Pools").transform()});
}

void AddManagers(Scene& scene) {
  scene.Add("GameManager").AddComponent<GameManager>();
  scene.Add("WindowManager").AddComponent<WindowManager>();
  scene.Add(MagnetTemplate());
  AddInterludeManagers(scene);
  scene.Add("BossDefenderManager").AddComponent<BossDefenderManager>();
  // The config is assigned after the component is created, so its constructor can't use it.
  scene.Add("EnemyCosmeticManager").AddComponent<EnemyCosmeticManager>().enemyCosmeticConfig = Cosmetics();
  Install<FootballerInstaller>(scene);
  Install(scene, DioramaInstaller{MakeDioramaControllerConfig()});
  scene.Add("SkinManager").AddComponent<SkinManager>();
  scene.Add("PlayerCountryGetter").AddComponent<PlayerCountryGetter>();
  AddCurrencyPackage(scene);
  AddShopPackageCommand(scene);
  AddRewardManagers(scene);
  scene.Add(FloatingAdTemplate());
  AddImmersiveAds(scene);
}

}  // namespace

void BuildCoreScene(Scene& scene) {
  // Comes first, so the framework's objects and installers are in the scene before anything the
  // later builders add.
  AddFramework(scene);
  AddMatchCameras(scene);
  AddMatchSounds(scene);
  AddManagers(scene);
}

}  // namespace toepoke

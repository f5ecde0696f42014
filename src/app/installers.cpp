/*
 * Fills the containers of the boot scene and the core scene with their services. `StartGame`
 * installs each set before it builds the scene's content, so the bindings are there when the
 * objects are made. The boot set holds what is needed before the core scene exists, and the core
 * set adds the step lists and the features.
 */
#include "app/installers.h"

#include "app/game_controller.h"
#include "app/launch_end.h"
#include "app/step_lists.h"
#include "competition/leagues/leagues_service.h"
#include "competition/tournament/daily_tournament_service.h"
#include "engine/di/container.h"
#include "framework/boot/frame_timer.h"
#include "framework/common/component_cache.h"
#include "framework/lists/scrolled_list_item_factory.h"
#include "framework/storage/save_system.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/levels/board_randomization.h"
#include "gameplay/levels/level_installer.h"
#include "model/contexts.h"
#include "progression/achievements/achievements.h"
#include "progression/resources/resource_service.h"
#include "progression/skins/skin_service.h"
#include "services/ads/marlet_ad_service.h"
#include "services/analytics/analytics_manager.h"
#include "ui/haptics/haptics.h"
#include "ui/sound/sound_service.h"

namespace toepoke {

void BootInstaller::InstallBindings(di::Container& container) const {
  // Binds the shared contexts that already exist, so injected code and code that calls
  // `sharedInstance()` work on one model.
  container.BindInstance(Contexts::sharedInstance());
  container.Install<StorageInstaller>();
  container.Install<GameStateInstaller>();
  container.Install<LevelInstaller>();
  container.Install<LeaguesInstaller>();
}

void CoreInstaller::InstallBindings(di::Container& container) const {
  container.Bind<VariableStepSystems>();
  container.Bind<FixedStepSystems>();
  container.Bind<FrameTimer>();
  // The result is dereferenced at once, so a `GameController` must exist by now: `StartGame` adds
  // it to the core scene before it installs these bindings.
  container.BindInstance(*FindObjectOfType<GameController>());
  // `LaunchEnd` acts from its constructor and its own listener rather than on calls from others,
  // so it is created without waiting to be asked for.
  container.Bind<LaunchEnd>().NonLazy();
  InstallFeatures(container);
}

void CoreInstaller::InstallFeatures(di::Container& container) const {
  container.Install<AnalyticsInstaller>();
  container.Install<AdsSettingsInstaller>();
  container.Install<ScrolledListInstaller>();
  container.Install<ComponentCacheInstaller>();
  container.Install<CameraInstaller>();
  container.Install<HapticFeedbackInstaller>();
  container.Install<BoardRandomizationInstaller>();
  container.Install<ResourceInstaller>();
  container.Install<SkinInstaller>();
  container.Install<AchievementInstaller>();
  container.Install<DailyTournamentInstaller>();
  container.Install<SoundInstaller>();
}

}  // namespace toepoke

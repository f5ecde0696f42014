/*
 * Sets up the first scene: it gathers the game's configuration, registers the installers and adds
 * the objects for the publisher's kit, the features and the remote configuration.
 * LoadGameConfiguration mixes configs loaded by name with ones built in code and returns them as a
 * single object. The scene keeps that object inside an installer, which hands it to the container.
 */
#include "content/boosters/blades.h"
#include "content/competition/competition_tables.h"
#include "content/kit/kit_object.h"
#include "content/leagues/league_ranks.h"
#include "content/levels/levels_database_reader.h"
#include "content/rewards/achievements.h"
#include "content/scenes/scenes.h"
#include "content/skins/skins.h"
#include "content/sound/game_sounds.h"
#include "content/ui/chest_room.h"
#include "framework/boot/game_configuration.h"
#include "framework/localization/localization_service.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/remote_configs_loader.h"
#include "gameplay/ball/ball_config.h"
#include "gameplay/effects/effects.h"
#include "gameplay/fever/fever_config.h"
#include "gameplay/goal/goal_views.h"
#include "gameplay/input/input_config.h"
#include "gameplay/input/interactive_elements_config.h"
#include "gameplay/obstacles/breakable_systems.h"
#include "gameplay/obstacles/obstacle_systems.h"
#include "gameplay/physics/physics_config.h"
#include "gameplay/tutorial/tutorial.h"
#include "opponents/ai_systems.h"
#include "services/ads/marlet_ad_service.h"
#include "services/kit/marlet_pennon.h"
#include "ui/haptics/haptics.h"
#include "ui/links/link_buttons.h"
#include "ui/quality/quality.h"

namespace toepoke {
namespace {

/// The designer assets that behaviours and systems are injected with.
GameConfiguration LoadGameConfiguration() {
  // Every config has to be set before the return, because BuildBootScene passes the object
  // straight on and keeps no hold of it.
  GameConfiguration configuration;
  configuration.SetConfig(LoadLevelsDatabaseVariants());
  // The type and the name in a LoadConfig call belong together; the compiler checks the type but
  // not the name.
  configuration.SetConfig(LoadConfig<AdFrequencyConfig>("ad_frequency"));
  configuration.SetConfig(LoadConfig<FeverConfig>("fever"));
  configuration.SetConfig(LoadConfig<HapticFeedbackConfig>("haptics"));
  configuration.SetConfig(LoadConfig<QualityConfig>("quality"));
  configuration.SetConfig(MakeSoundConfig());
  configuration.SetConfig(LoadConfig<AICollisionConfig>("ai_collision"));
  configuration.SetConfig(LoadConfig<InputConfig>("input"));
  configuration.SetConfig(LoadConfig<PhysicsConfig>("physics"));
  configuration.SetConfig(LoadConfig<BallConfig>("ball"));
  configuration.SetConfig(LoadConfig<InteractiveElementsConfig>("interactive_elements"));
  configuration.SetConfig(LoadConfig<Ostrid::ObstaclesConfig>("obstacles"));
  configuration.SetConfig(MakeBallUpgradeVariants());
  configuration.SetConfig(LoadConfig<BreakableConfig>("breakable"));
  configuration.SetConfig(LoadConfig<VerticalFogConfig>("vertical_fog"));
  configuration.SetConfig(LoadConfig<GFXConfig>("gfx"));
  configuration.SetConfig(LoadConfig<LinkSettings>("links"));
  // The skins are made ahead of their own SetConfig because the achievements are built from them.
  // The pointer is dereferenced on the next line, so it must not be null here.
  const std::shared_ptr<SkinDatabase> skins = MakeSkinDatabase();
  configuration.SetConfig(MakeAchievements(*skins));
  configuration.SetConfig(MakeAchievementTasks());
  configuration.SetConfig(skins);
  configuration.SetConfig(MakeChestConfig());
  configuration.SetConfig(MakeLeagueRanks());
  AddCompetitionConfigs(configuration);
  return configuration;
}

}  // namespace

void BuildBootScene(Scene& scene) {
  // Install only notes the installers for the scene's container, with the configuration copied
  // into the closure, while the objects further down are created at once.
  Install(scene, LoadGameConfiguration());
  Install<LocalizationInstaller>(scene);
  Install<TutorialManagerInstaller>(scene);

  scene.Add(MarletPennonTemplate());
  scene.Add("FeatureManager").AddComponent<FeatureManager>();
  scene.Add("RemoteConfigsLoader").AddComponent<RemoteConfigsLoader>();
}

}  // namespace toepoke

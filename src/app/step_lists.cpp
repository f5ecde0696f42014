/*
 * Sets up what the game runs, as two lists filled in their constructors. `GameController` executes
 * and then cleans up the fixed list in its fixed update and the variable list in its frame update.
 * The place of an `Add` call is the system's place in its list, so moving a line can change what a
 * system sees of the work of the others.
 */
#include "app/step_lists.h"

#include "competition/leagues/leagues_systems.h"
#include "framework/actors/actor_systems.h"
#include "framework/storage/save_system.h"
#include "gameplay/boosters/booster_systems.h"
#include "gameplay/fever/fever_systems.h"
#include "gameplay/input/input_systems.h"
#include "gameplay/levels/board_randomization.h"
#include "gameplay/levels/level_systems.h"
#include "gameplay/obstacles/obstacle_systems.h"
#include "gameplay/physics/physics_systems.h"
#include "gameplay/rules/gameplay_systems.h"
#include "gameplay/score/score_systems.h"
#include "gameplay/stars/level_stars.h"
#include "gameplay/timer/level_timer.h"
#include "gameplay/tutorial/movement_hint.h"
#include "model/contexts.h"
#include "model/systems.h"
#include "opponents/ai_systems.h"
#include "opponents/emotes/emote_systems.h"
#include "progression/achievements/achievements.h"
#include "progression/coin_flows/income_level.h"
#include "progression/collectibles/collectible_systems.h"
#include "progression/diorama/diorama.h"
#include "progression/resources/resource_systems.h"
#include "progression/skins/skin_systems.h"
#include "progression/skip_tickets/skip_tickets.h"
#include "progression/upgrades/meta_upgrades.h"
#include "services/ads/cross_promo.h"
#include "services/ads/immersive_ads.h"
#include "services/ads/in_world_ads.h"
#include "services/ads/marlet_ad_service.h"
#include "services/analytics/player_level_stats.h"
#include "ui/haptics/haptics.h"
#include "ui/menu/menu_panels.h"
#include "ui/quality/quality.h"

namespace toepoke {

// Input is added near the start, ahead of physics, opponents and rules, while the input events and
// the input cleanup close the list. A new system that reads the input of the step belongs between
// them.
FixedStepSystems::FixedStepSystems(Contexts& contexts) {
  Add<SessionCounterSystem>(contexts);
  Add<SkinSystems>(contexts);
  Add<InputSystems>(contexts);
  Add<SkipFirstMainMenuSystem>(contexts);
  Add<PhysicsSystem>(contexts);
  Add<CollectibleSystems>(contexts);
  Add<AISystems>(contexts);
  Add<GamePlaySystems>(contexts);
  Add<NoInputMovementHint>(contexts);
  Add<FeverSystem>(contexts);
  Add<LevelTimerSystem>(contexts);
  Add<LevelSystems>(contexts);
  Add<BoardRandomizationSystems>(contexts);
  Add<LevelStarsSystem>(contexts);
  Add<DioramaSystems>(contexts);
  Add<AchievementSystems>(contexts);
  Add<EmoteSystems>(contexts);
  Add<HapticFeedbackFixedStepSystem>(contexts);
  Add<ScoreSystems>(contexts);
  Add<LeaguesSystem>(contexts);
  Add<LevelCoinsSystem>(contexts);
  Add<MetaUpgradesSystem>(contexts);
  Add<ResourceSystems>(contexts);
  Add<ObstaclesSystem>(contexts);
  Add<ReinforcedBallSystem>(contexts);
  // These two run twice, so every pickup pays twice. The pickups' worths are set for that.
  Add<ResourceSystems>(contexts);
  // This adds a second entry of the same type, which stands in the list beside the first. Taking
  // out one of the two would halve what the pickups pay, unless their worths are changed with it.
  Add<ObstaclesSystem>(contexts);
  Add<PlayerLevelStatsSystem>(contexts);
  Add<InitMainMenuV2StateSystem>(contexts);
  Add<AdsSystem>(contexts);
  Add<GiveFreeSkipitSystem>(contexts);
  Add<GadsmeSystem>(contexts);
  Add<GoogleChromePromotionSystem>(contexts);
  Add<InitializeGoogleMobileAdsSystem>();
  Add<ShowDunmoreCrossPromoSystem>(contexts);
  Add<InputEventSystems>(contexts);
  Add<InputCleanupSystems>(contexts);
}

VariableStepSystems::VariableStepSystems(Contexts& contexts) {
  // Although it is named for the fixed step, this entry is in the list that
  // `GameController::Update` runs, so it executes once a frame.
  Add<ActorFixedStepSystems>(contexts);
  Add<ActorVariableStepSystems>(contexts);
  Add<HapticFeedbackVariableStepSystem>(contexts);
  Add<SaveSystem>(contexts);
  Add<QualitySystem>(contexts);
  Add<GameEventSystems>(contexts);
  Add<MetaEventSystems>(contexts);
  // The cleanup systems stay behind the event systems, at the end of the list.
  Add<GameCleanupSystems>(contexts);
  Add<MetaCleanupSystems>(contexts);
}

}  // namespace toepoke

/*
 * Conditions for showing an object that depend on the running game. The activators register
 * themselves as listeners, and an event makes the controller weigh the conditions on that object
 * again. Injection has to come before the first check, because the checks read the contexts and
 * services that it stores.
 */
#include "ui/activators/state_activators.h"

#include "framework/remote_config/ads.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/progression.h"
#include "gameplay/levels/level_service.h"
#include "progression/resources/resource_service.h"

namespace toepoke {

void GoalieEntityAliveActivator::Inject(Contexts& contexts) {
  // Goes first, because WatchLevel below already needs the contexts and the controller that this
  // stores.
  GOActivator::Inject(contexts);
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(this);
  listener->AddAnyGameStateListener(this);
  listener->AddAnyCurrentLevelListener(this);
  WatchLevel();
}

bool GoalieEntityAliveActivator::ShouldEnable() const {
  return !_contexts->game.GetGroup(GameMatcher::Goalie).empty();
}

void GoalieEntityAliveActivator::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::Dribble) WatchLevel();
}

void GoalieEntityAliveActivator::WatchLevel() {
  // The entity goes with the level, so a new one is made once the reference is empty. While it
  // lives, further calls add no second listener.
  if (!_gameListener) {
    _gameListener = _contexts->game.CreateEntity(this);
    _gameListener->AddAnyGoalieListener(this);
  }
  UpdateVisibility();
}

void SkipTicketActivator::Init(ResourceService& resourceService, Contexts& contexts) {
  Inject(contexts);
  _resourceService = &resourceService;
  contexts.meta.CreateEntity(this)->AddAnyStoredResourcesListener(this);
}

bool SkipTicketActivator::HasUsableTicket() const {
  // With the feature off the stored tickets are not looked at, so leftover ones count as none.
  return Remote<SkipItsConfig>().isEnabled && _resourceService->HasAnyAmount(ResourceType::SkipIt);
}

void MainMenuTournamentUnlockableTestActivator::Inject(Contexts& contexts, LevelService& levelService) {
  GOActivator::Inject(contexts);
  _levelService = &levelService;
}

bool MainMenuTournamentUnlockableTestActivator::ShouldEnable() const {
  const auto& unlock = Remote<UnlockableFeaturesProgressConfig>();
  // Without a current stage the zone counts as not reached, and the level service is not asked.
  const bool reached =
      _contexts->meta.hasCurrentStage() && _levelService->ZoneInPlay() >= unlock.tournamentMinZone;
  return Remote<MainMenuV3Config>().newTournamentButton == activate && (!unlock.isEnabled || reached);
}

void MainMenuTournamentUnlockableTestActivator::Start() {
  if (Remote<UnlockableFeaturesProgressConfig>().isEnabled) {
    _contexts->meta.CreateEntity(this)->AddAnyCurrentStageListener(this);
  } else {
    UpdateVisibility();
  }
}

bool MetaUpgradesABTestActivator::ShouldEnable() const {
  const MetaUpgradesConfig& upgrades = Remote<MetaUpgradesConfig>();
  const MetaContext& meta = _contexts->meta;
  // Stage 4 passes a startFromZone of 5 and stage 3 does not. The sum is 64 bits wide, so adding
  // one cannot overflow an int.
  return upgrades.isEnabled == activate && meta.hasCurrentStage() &&
         int64_t{meta.currentStage().value} + 1 >= upgrades.startFromZone;
}

void MetaUpgradesABTestActivator::Start() {
  _contexts->meta.CreateEntity(this)->AddAnyCurrentStageListener(this);
  // Without a stage this check fails for either value of activate, which hides the object until a
  // stage event comes.
  UpdateVisibility();
}

}  // namespace toepoke

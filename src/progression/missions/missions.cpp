/*
 * Draws counted tasks from the designers' configs, follows them through play and pays for the
 * zone's one. The bus drives it: actions raise the zone mission's count, a failed level rolls it
 * back, and the end of the zone's last level passes a completed mission to the reward window. The
 * manager registers itself in GameManager, where the views look it up. The zone mission's config
 * index, count and delivered flag are also kept in the preferences, so a change in memory has to
 * be written there too.
 */
#include "progression/missions/missions.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "framework/managers/extension_methods.h"
#include "framework/managers/game_manager.h"
#include "framework/remote_config/features.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/levels/levels_database.h"
#include "model/contexts.h"
#include "opponents/ai_injector.h"
#include "progression/resources/resource_service.h"

namespace toepoke {
namespace {

using namespace ExtensionMethods;

bool IsOn() { return static_cast<bool>(FeatureManager::Config().ZoneMissions); }

}  // namespace

// The index is the config's place in its list. It is what the store keeps in place of the mission
// itself, so reordering the configs changes which task a saved index brings back.
SingularMission::SingularMission(const SingularMissionConfig& config, int index)
    : missionDescription(config.missionDescription),
      resourceType(config.resourceType),
      resourceAmount(config.resourceAmount),
      targetActionCount(config.targetActionCount),
      missionType(config.missionType),
      actionType(config.actionType),
      missionConfigIndex(index) {}

// The isCompleted check keeps the completion event from being raised again while the count goes on
// past the target. With a target of 3, setting 3 completes the mission and setting 4 only changes
// the number.
void SingularMission::ActionCount(int value) {
  currentActionCount = value;
  if (!isCompleted && currentActionCount >= targetActionCount) MissionCompleted();
}

// The flag is set before the bus call, so listeners that look at the mission already see it as
// completed.
void SingularMission::MissionCompleted() {
  isCompleted = true;
  BusSystem::CallSingularMissionCompleted(*this);
}

void SingularMissionsManager::Inject(Contexts& contexts, GameStateService& gameStateService) {
  _contexts = &contexts;
  _gameStateService = &gameStateService;
}

// Until this has run, the views find no manager in GameManager; Mission() and GetMission() test
// for that and show nothing.
void SingularMissionsManager::Start() { GameManager::Instance().singularMissionManager = this; }

void SingularMissionsManager::OnEnable() {
  BusSystem::OnLevelEndedWithGoal().AddWhileEnabled(this, &SingularMissionsManager::HandleLevelCompleted);
  BusSystem::OnNewLevelLoad().AddWhileEnabled(this, &SingularMissionsManager::HandleLevelLoad);
  BusSystem::OnSingularMissionCompleted().AddWhileEnabled(this,
                                                          &SingularMissionsManager::HandleMissionCompleted);
  BusSystem::OnSingularMissionAction().AddWhileEnabled(this, &SingularMissionsManager::HandleAction);
  // The completion of one zone is the moment when the next one's mission is drawn, which is why
  // HandleZoneStarted listens to this event.
  BusSystem::OnZoneCompleted().AddWhileEnabled(this, &SingularMissionsManager::HandleZoneStarted);
  BusSystem::OnEnemyDown().AddWhileEnabled(this, &SingularMissionsManager::HandleEnemyDown);
  BusSystem::OnLevelFailed().AddWhileEnabled(this, &SingularMissionsManager::HandleLevelFail);
}

// Passing false for forceStart lets a stored mission resume instead of being replaced by a new
// draw. The result is still null when there are no zone configs, so callers must test it.
std::shared_ptr<SingularMission> SingularMissionsManager::CurrentZoneSingularMission() {
  if (!currentZoneSingularMission) StartNewMission(MissionType::ZoneMission, false);
  return currentZoneSingularMission;
}

std::shared_ptr<SingularMission> SingularMissionsManager::CurrentLevelSingularMission() {
  if (!currentLevelSingularMission) StartNewMission(MissionType::LevelMission, false);
  return currentLevelSingularMission;
}

// The upper bound of the range is not drawn. Four records give Range(0, 3), hence index 0, 1 or 2;
// a single record gives Range(0, 1), hence index 0. The max keeps the range from being empty in
// that second case.
std::shared_ptr<SingularMission> SingularMissionsManager::Draw(MissionPool& pool) {
  if (pool.empty()) return nullptr;
  return pool[Random::Range(0, std::max(1, static_cast<int>(pool.size()) - 1))];
}

// Refills only a pool that has run dry. Records removed after completion therefore stay out of the
// draw until the others are used up as well.
void SingularMissionsManager::FillMissionsList(MissionPool& pool,
                                               const std::vector<SingularMissionConfig>& configs) {
  if (!pool.empty()) return;
  for (int i = 0; i < std::ssize(configs); ++i) {
    pool.push_back(std::make_shared<SingularMission>(configs[i], i));
  }
}

// A level mission is simply drawn anew and never stored. For a zone mission the stored index
// decides: with one, forceStart chooses between a new draw and resuming; without one, a first
// mission is drawn and written down.
void SingularMissionsManager::StartNewMission(MissionType type, bool forceStart) {
  if (type == MissionType::LevelMission) {
    FillMissionsList(levelSingularMissions, levelSingularMissionConfigs);
    currentLevelSingularMission = Draw(levelSingularMissions);
    return;
  }
  if (Prefs::HasKey(kConfigIndexKey)) {
    if (forceStart) return StartNewZoneMission();
    return LoadExistingZoneMission(GetIntValue(kConfigIndexKey));
  }
  FillMissionsList(zoneSingularMissions, zoneSingularMissionConfigs);
  currentZoneSingularMission = Draw(zoneSingularMissions);
  if (!currentZoneSingularMission) return;
  SetIntValue(kCurrentAmountKey, 0);
  // Once this key exists, later calls take the resuming or forced path above instead of drawing a
  // first mission.
  SetIntValue(kConfigIndexKey, currentZoneSingularMission->missionConfigIndex);
}

void SingularMissionsManager::StartNewZoneMission() {
  FillMissionsList(zoneSingularMissions, zoneSingularMissionConfigs);
  currentZoneSingularMission = Draw(zoneSingularMissions);
  if (!currentZoneSingularMission) return;
  SingularMission& mission = *currentZoneSingularMission;
  // The pool hands out shared records, so the one drawn may carry a count and flags from an
  // earlier turn in this run. They are cleared here, in memory and in the store alike.
  mission.currentActionCount = 0;
  mission.isCompleted = mission.isRewardDelivered = false;
  SetIntValue(kRewardDeliveredKey, 0);
  SetIntValue(kCurrentAmountKey, 0);
  SetIntValue(kConfigIndexKey, mission.missionConfigIndex);
  // A target of zero or less is already met, so the mission completes without waiting for an
  // action. This comes after the writes, so listeners find the new mission in the store.
  if (mission.targetActionCount <= 0) mission.MissionCompleted();
}

// Builds a fresh record from the config and the stored values, so nothing that was only in the old
// record survives.
void SingularMissionsManager::LoadExistingZoneMission(int index) {
  if (zoneSingularMissionConfigs.empty()) {
    currentZoneSingularMission = nullptr;
    return;
  }
  // A list that the designers shortened since the index was stored keeps a mission all the same.
  const int last = static_cast<int>(zoneSingularMissionConfigs.size()) - 1;
  // With three configs a stored index of 7 becomes 2, and the corrected value is written back so
  // that the store and the mission agree.
  const int clamped = std::clamp(index, 0, last);
  if (clamped != index) SetIntValue(kConfigIndexKey, clamped);
  auto mission = std::make_shared<SingularMission>(zoneSingularMissionConfigs[clamped], clamped);
  mission->isRewardDelivered = GetBoolValue(kRewardDeliveredKey);
  // Must be set before MissionCompleted below, because HandleMissionCompleted compares the
  // completed mission with the current one.
  currentZoneSingularMission = mission;
  mission->currentActionCount = GetIntValue(kCurrentAmountKey);
  // Completion has no key of its own; it is worked out from the count. A stored 5 with a target of
  // 5 completes on loading and raises the event again.
  if (mission->currentActionCount >= mission->targetActionCount) mission->MissionCompleted();
}

// Level values count from zero, so in a set of ten levels the last is 9. Without a stage, a level
// set or a level the answer is false, and no zone reward is handed over.
bool SingularMissionsManager::IsLastLevelOfZone() const {
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasCurrentStage() || !meta.currentStage().levelSet || !meta.hasCurrentLevel()) return false;
  return meta.currentLevel().value == meta.currentStage().levelSet->LevelCount() - 1;
}

void SingularMissionsManager::HandleLevelLoad() {
  isGoalieDown = false;
  StartNewMission(MissionType::LevelMission, false);
  const auto zoneMission = CurrentZoneSingularMission();
  if (zoneMission && zoneMission->isRewardDelivered) LoadExistingZoneMission(GetIntValue(kConfigIndexKey));
  // HandleLevelFail returns to this number, so it has to be taken after the zone mission has been
  // drawn or reloaded.
  valueAtBeginningOfLevel = currentZoneSingularMission ? currentZoneSingularMission->currentActionCount : 0;
  enemyCount = static_cast<int>(FindObjectsOfType<AIInjector>().size());
}

// The goalkeeper has a flag of his own and does not lower enemyCount, which HandleLevelCompleted
// reads for the other opponents.
void SingularMissionsManager::HandleEnemyDown(AIInjector& enemy) {
  BusSystem::CallSingularMissionActionDone(MissionActionType::MakeOpponentFall, 1);
  if (enemy.aiType == AIType::Goalie) {
    isGoalieDown = true;
  } else {
    --enemyCount;
  }
}

void SingularMissionsManager::HandleAction(MissionActionType type, int points) {
  if (GameManager::Instance().CheckFeatureConditions() || !IsOn()) return;
  SingularMission* mission = currentZoneSingularMission.get();
  if (!mission || mission->actionType != type) return;
  // The sum saturates, so a huge number of points stops at the limit instead of wrapping to a
  // negative count that would undo the progress.
  mission->currentActionCount = SaturatedSum(mission->currentActionCount, points);
  if (!mission->isCompleted && mission->currentActionCount >= mission->targetActionCount) {
    mission->MissionCompleted();
  }
  // Written after completion too, since LoadExistingZoneMission derives the completed state from
  // this number.
  SetIntValue(kCurrentAmountKey, mission->currentActionCount);
  _contexts->meta.flagSaveRequest(true);
}

void SingularMissionsManager::HandleMissionCompleted(SingularMission& mission) {
  if (mission.missionType == MissionType::ZoneMission) {
    if (!zoneSingularMissions.empty() && currentZoneSingularMission.get() == &mission) {
      lastCurrentZoneSingularMission = currentZoneSingularMission;
    }
    return;
  }
  // Takes a completed level mission out of the draw. The mission is passed by reference, so it
  // must be owned somewhere besides the pool during this call; currentLevelSingularMission does
  // that for the one in play.
  std::erase_if(levelSingularMissions, [&](const auto& record) { return record.get() == &mission; });
}

void SingularMissionsManager::HandleLevelCompleted(GameResult result) {
  if (result == GameResult::ScoredPerfectly) {
    BusSystem::CallSingularMissionActionDone(MissionActionType::PerfectScore, 1);
  }
  if (!IsLastLevelOfZone()) return;
  // Reported before the reward is looked at, so that they can still complete the mission that it pays.
  if (!isGoalieDown) BusSystem::CallSingularMissionActionDone(MissionActionType::PassGoalKeeper, 1);
  // At least three must still be standing: a count of 3 reports the action, 2 does not.
  if (enemyCount > 2) BusSystem::CallSingularMissionActionDone(MissionActionType::PassOpponents, 1);
  if (!IsOn()) return;
  const auto mission = CurrentZoneSingularMission();
  // The delivered flag set below makes this test stop a repeated level end from handing the same
  // mission over twice.
  if (!mission || !mission->isCompleted || mission->isRewardDelivered) return;
  mission->isRewardDelivered = true;
  std::erase(zoneSingularMissions, mission);
  SetIntValue(kRewardDeliveredKey, 1);
  _contexts->meta.flagSaveRequest(true);
  if (const auto window = GameManager::Instance().singularMissionZoneRewardWindow) {
    // The window needs both calls: its OnEnable closes at once unless it has a mission and a
    // reward marked for claiming.
    window->SetMission(mission);
    window->SetIsRewardToClaim();
  }
}

void SingularMissionsManager::HandleZoneStarted() { StartNewMission(MissionType::ZoneMission, true); }

// Takes back what the failed level added. If the level began at 2 of 5 and reached 5, the mission
// returns to 2 and is open again. A mission whose reward has been delivered is left alone.
void SingularMissionsManager::HandleLevelFail() {
  SingularMission* mission = currentZoneSingularMission.get();
  if (!mission || mission->isRewardDelivered) return;
  mission->isCompleted = false;
  mission->currentActionCount = valueAtBeginningOfLevel;
  SetIntValue(kCurrentAmountKey, mission->currentActionCount);
  _contexts->meta.flagSaveRequest(true);
  // A level that began with the target already met gets its completed state back, as the flag was
  // cleared above.
  if (mission->currentActionCount >= mission->targetActionCount) mission->MissionCompleted();
}

// Old tweens are stopped and the scale reset first, so a motion cut short cannot leave the label
// at a wrong size. Any name other than "Activate" plays the settling motion.
void MissionLabelAnimator::SetTrigger(std::string_view name) {
  KillTweens(transform());
  transform().localScale(1);
  if (name == "Activate") {
    PunchScale(transform(), Vec3(0.18f), 0.6f, 6).RealTime();
  } else {
    ScaleTo(transform(), 1, 0.35f).From(0.6f).Ease(Ease::OutBack).RealTime();
  }
}

// Every part is optional, so a label may lack any of them. The tick takes the place of the
// progress text, which reads "3/5" for three actions of five.
void MissionLabel::Show(const SingularMission& mission) const {
  if (progressText) {
    progressText->gameObject().SetActive(!mission.isCompleted);
    progressText->text(fmt::format("{}/{}", mission.currentActionCount, mission.targetActionCount));
  }
  if (checkIcon) checkIcon->SetActive(mission.isCompleted);
  if (descriptionText) descriptionText->text(mission.missionDescription);
}

void SingularMissionView::Inject(Contexts& contexts) { _contexts = &contexts; }

void SingularMissionView::OnEnable() {
  _listener = _contexts->meta.CreateEntity(*this);
  _listener->AddAnyGameStateListener(*this);
  BusSystem::OnSingularMissionAction().AddWhileEnabled(this, [this] {
    if (!ModeIs(_contexts->meta, GameMode::Tournament)) UpdateLabel();
  });
  // When the view is enabled with dribbling already under way, the change of state has passed and
  // no listener call would start it.
  if (StateIs(_contexts->meta, GameState::Dribble)) StartLevel();
}

void SingularMissionView::OnDisable() {
  if (_listener) _listener->flagDestroy(true);
}

void SingularMissionView::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::Dribble) StartLevel();
}

std::shared_ptr<SingularMission> SingularMissionView::Mission() const {
  const Ref<SingularMissionsManager> manager = GameManager::Instance().singularMissionManager;
  if (!manager) return nullptr;
  return missionType == MissionType::ZoneMission ? manager->CurrentZoneSingularMission()
                                                 : manager->CurrentLevelSingularMission();
}

// The feature switch and tournament mode hide just the zone mission; the special conditions hide
// both kinds. A mission that is already completed is kept in _mission but its root stays hidden.
void SingularMissionView::StartLevel() {
  const bool isSpecial = GameManager::Instance().CheckFeatureConditions();
  const bool isHidden = missionType == MissionType::ZoneMission
                            ? !IsOn() || isSpecial || ModeIs(_contexts->meta, GameMode::Tournament)
                            : isSpecial;
  _mission = isHidden ? nullptr : Mission();
  if (!_mission) {
    root->SetActive(false);
    return;
  }
  UpdateLabel();
  root->SetActive(!_mission->isCompleted);
  StartRoutine(DrawTheEye());
}

Routine SingularMissionView::DrawTheEye() {
  co_await RealSeconds(showDelay);
  if (animator) animator->SetTrigger("Activate");
}

Routine SingularMissionView::BlockClicks() {
  co_await RealSeconds(1.5f);
  _isClickable = true;
}

void SingularMissionView::UpdateLabel() {
  if (_mission) Show(*_mission);
}

// A click only replays the motion. Further clicks are ignored until BlockClicks opens the label
// again after 1.5 real seconds.
void SingularMissionView::Click() {
  if (!_isClickable) return;
  _isClickable = false;
  if (animator) animator->SetTrigger("Activate");
  StartRoutine(BlockClicks());
}

void SingularMissionEndGameView::GetMission() {
  const Ref<SingularMissionsManager> manager = GameManager::Instance().singularMissionManager;
  const auto mission = manager && IsOn() && !GameManager::Instance().isBonusLevel
                           ? manager->CurrentZoneSingularMission()
                           : nullptr;
  if (!mission) {
    root->SetActive(false);
    return;
  }
  root->SetActive(true);
  Show(*mission);
  if (animator) animator->SetTrigger("IdleOn");
}

void SingularZoneMissionRewardView::Inject(Contexts& contexts, ResourceService& resourceService) {
  _contexts = &contexts;
  _resourceService = &resourceService;
  // HandleLevelCompleted reaches the window through this field and skips the handover when it is
  // empty.
  GameManager::Instance().singularMissionZoneRewardWindow = this;
}

// With nothing to claim the window still has to report its closing on the bus, so it goes through
// CloseWindow instead of just staying hidden.
void SingularZoneMissionRewardView::OnEnable() {
  const bool isNormal = ModeIs(_contexts->meta, GameMode::Normal);
  if (!isNormal || !IsOn() || !isRewardToClaim || !currentMission) {
    _isShown = true;  // so that closing hands the turn on
    return CloseWindow();
  }
  ActivateWindow();
}

// Needs currentMission, which OnEnable has tested. The claim mark is cleared here, so enabling the
// window again does not show the same reward a second time.
void SingularZoneMissionRewardView::ActivateWindow() {
  _isShown = true;
  Kestwin::Window::ActivateWindow();
  isRewardToClaim = false;
  descriptionText->text(currentMission->missionDescription);
  rewardText->text(fmt::format("+{}", currentMission->resourceAmount));
  if (particles) particles->Play();
  if (endGameView) endGameView->GetMission();
}

// CloseWindow clears _isShown, so a second press fails the first test and pays nothing.
void SingularZoneMissionRewardView::CloseWindowWithReward() {
  if (!_isShown || !currentMission) return;
  _resourceService->Add(ResourceType::Key, currentMission->resourceAmount);
  _contexts->meta.flagSaveRequest(true);
  BusSystem::CallOnZoneMissionCompleted();
  CloseWindow();
}

void SingularZoneMissionRewardView::CloseWindow() {
  // A second press of the button while the window goes must not hand the turn on twice.
  if (!std::exchange(_isShown, false)) return;
  Kestwin::Window::CloseWindow();
  BusSystem::CallWindowClose();
}

}  // namespace toepoke

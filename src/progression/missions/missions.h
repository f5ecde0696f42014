#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/bus/bus_system.h"
#include "framework/managers/window_manager.h"
#include "model/economy.h"
#include "model/listeners.h"

namespace toepoke {

class AIInjector;
class Contexts;
class GameStateService;
class ParticleSystem;
class ResourceService;
namespace ui {
class Text;
}

enum class MissionType { LevelMission, ZoneMission };

/// A task, what completes it and what it pays.
struct SingularMissionConfig {
  std::string missionDescription;
  int targetActionCount = 1;
  MissionActionType actionType = MissionActionType::MakeScore;
  MissionType missionType = MissionType::ZoneMission;
  ResourceType resourceType = ResourceType::Key;
  int resourceAmount = 1;
};

/// A task being counted in this run.
class SingularMission {
 public:
  SingularMission(const SingularMissionConfig& config, int index);

  std::string missionDescription;
  ResourceType resourceType = ResourceType::Key;
  int resourceAmount = 0;
  int targetActionCount = 0;
  int currentActionCount = 0;
  MissionType missionType = MissionType::ZoneMission;
  MissionActionType actionType = MissionActionType::MakeScore;
  bool isCompleted = false;
  int missionConfigIndex = 0;
  bool isRewardDelivered = false;

  int ActionCount() const { return currentActionCount; }
  /// Completes it, once, when the count reaches the target.
  void ActionCount(int value);
  void MissionCompleted();
};

using MissionPool = std::vector<std::shared_ptr<SingularMission>>;

/// Keeps the zone's mission and the level's, counts what the bus reports and hands a done zone mission to
/// the reward window at the zone's end. The zone mission survives restarts in the store.
class SingularMissionsManager : public Behaviour {
 public:
  static constexpr char kConfigIndexKey[] = "Zone Mission Config Index";
  static constexpr char kCurrentAmountKey[] = "Zone Mission Current Amount";
  static constexpr char kRewardDeliveredKey[] = "Is Singular Zone Mission Reward Delivered";

  std::vector<SingularMissionConfig> levelSingularMissionConfigs;
  std::vector<SingularMissionConfig> zoneSingularMissionConfigs;
  MissionPool levelSingularMissions;
  MissionPool zoneSingularMissions;
  std::shared_ptr<SingularMission> currentLevelSingularMission;
  std::shared_ptr<SingularMission> currentZoneSingularMission;
  std::shared_ptr<SingularMission> lastCurrentZoneSingularMission;
  bool isGoalieDown = false;
  int enemyCount = 0;
  int valueAtBeginningOfLevel = 0;

  void Inject(Contexts& contexts, GameStateService& gameStateService);

  /// Drawn when there is none; empty only when there are no configs.
  std::shared_ptr<SingularMission> CurrentZoneSingularMission();
  std::shared_ptr<SingularMission> CurrentLevelSingularMission();

  void StartNewMission(MissionType type, bool forceStart);
  void StartNewZoneMission();
  void LoadExistingZoneMission(int index);
  static void FillMissionsList(MissionPool& pool, const std::vector<SingularMissionConfig>& configs);

 private:
  void Start() override;
  void OnEnable() override;

  void HandleLevelCompleted(GameResult result);
  void HandleLevelLoad();
  void HandleMissionCompleted(SingularMission& mission);
  void HandleAction(MissionActionType type, int points);
  void HandleZoneStarted();
  void HandleEnemyDown(AIInjector& enemy);
  void HandleLevelFail();

  bool IsLastLevelOfZone() const;
  /// Every record but the pool's last is drawn, unless it is the only one.
  static std::shared_ptr<SingularMission> Draw(MissionPool& pool);

  Contexts* _contexts = nullptr;
  GameStateService* _gameStateService = nullptr;
};

/// Reports a hit on the goal's frame.
class GateCollider : public Behaviour {
 private:
  void OnCollisionEnter(const Collision&) override {
    BusSystem::CallSingularMissionActionDone(MissionActionType::HitGoalBar, 1);
  }
};

/// Plays the label's motions by name: "Activate" draws the eye, "IdleOn" settles it in.
class MissionLabelAnimator : public Behaviour {
 public:
  void SetTrigger(std::string_view name);
};

/// What a mission label shows, shared by the one in play and the one after the level.
struct MissionLabel {
  Ref<GameObject> root;
  Ref<ui::Text> descriptionText;
  Ref<ui::Text> progressText;
  Ref<GameObject> checkIcon;
  Ref<MissionLabelAnimator> animator;

  void Show(const SingularMission& mission) const;
};

/// The mission on screen during play.
class SingularMissionView : public Behaviour, public MissionLabel, public IAnyGameStateListener {
 public:
  MissionType missionType = MissionType::ZoneMission;
  float showDelay = 1;

  void Inject(Contexts& contexts);
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
  void Click();

 private:
  void Awake() override { _isClickable = true; }
  void OnEnable() override;
  void OnDisable() override;
  void StartLevel();
  void UpdateLabel();
  Routine DrawTheEye();
  Routine BlockClicks();
  std::shared_ptr<SingularMission> Mission() const;

  Contexts* _contexts = nullptr;
  Ref<MetaEntity> _listener;
  bool _isClickable = true;
  std::shared_ptr<SingularMission> _mission;
};

/// The zone's mission on the screens after a level, refreshed when a screen asks.
class SingularMissionEndGameView : public Behaviour, public MissionLabel {
 public:
  void GetMission();
};

/// Pays a done zone mission in keys at the zone's end. One window of the end-of-zone chain.
class SingularZoneMissionRewardView : public Kestwin::Window {
 public:
  Ref<ui::Text> descriptionText;
  Ref<ui::Text> rewardText;
  Ref<ParticleSystem> particles;
  Ref<SingularMissionEndGameView> endGameView;
  std::shared_ptr<SingularMission> currentMission;
  bool isRewardToClaim = false;

  void Inject(Contexts& contexts, ResourceService& resourceService);
  void SetMission(std::shared_ptr<SingularMission> mission) { currentMission = std::move(mission); }
  void SetIsRewardToClaim() { isRewardToClaim = true; }
  void CloseWindowWithReward();
  void CloseWindow() override;
  void ActivateWindow() override;
  /// A video could pay it too; nothing offers one yet.
  void PurchaseMade(bool) {}

 private:
  void OnEnable() override;

  Contexts* _contexts = nullptr;
  ResourceService* _resourceService = nullptr;
  bool _isShown = false;
};

}  // namespace toepoke

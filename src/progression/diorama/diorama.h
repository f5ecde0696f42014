#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "engine/di/container.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/boot/injectable_feature.h"
#include "model/listeners.h"

// The small world behind the main menu, which the diorama currency builds up segment by segment.
namespace toepoke {

class Animator;
class Camera;
class Contexts;
class GameStateService;
class IStorageService;
class ParticleSystem;
class ResourceService;
class Scene;
namespace ui {
class Text;
}

/// Between two whole amounts, rounded down, as a label counts from one to the other.
int CountedDown(int from, int to, float progress);

/// Nothing reads it yet.
struct DioramaSegmentReward {};

struct DioramaSegmentConfig {
  int cost = 0;
  std::shared_ptr<DioramaSegmentReward> reward;
};

struct DioramaConfig {
  /// Its root carries a `Diorama`.
  Template prefab;
  std::vector<DioramaSegmentConfig> segmentConfigs;
  std::string displayName = "Diorama";
};

/// The index in `configs` is the one that the save data uses.
struct DioramaPool {
  std::vector<DioramaConfig> configs;
};

struct DioramaControllerConfig {
  DioramaPool pool;
  /// The scene that the diorama is placed in.
  std::string scene;
  Template dioramaCollectiblePrefab;
  int minimumDioramaCurrencyToConvertBonusLevel = 10;
  int minimumDioramaCurrencyToConvertNormalLevel = 1;
  float dioramaCurrencyConversionRatio = 0.2f;
};

struct DioramaSegmentProgression {
  int investedCurrency = 0;
  /// Stored, though nothing sets or reads it.
  bool rewardCollected = false;
  bool finished = false;
  FIELDS(investedCurrency, rewardCollected, finished);
};

struct DioramaProgression {
  std::vector<DioramaSegmentProgression> segmentProgressions;
  FIELDS(segmentProgressions);
};

struct DioramaSaveData {
  std::vector<DioramaProgression> dioramaProgressions;
  int activeDioramaIndex = 0;
  FIELDS(dioramaProgressions, activeDioramaIndex);
};

class Diorama;

struct DioramaProgressUpdateInfo {
  Ref<Diorama> diorama;
  int segmentIndex = 0;
  int currencyBefore = 0;
  int currencyAfter = 0;
};

/// One segment of a diorama: hidden until its turn, then shown with what it still costs, then built.
class DioramaSegment : public Behaviour {
 public:
  Ref<GameObject> costCanvas;
  Ref<ui::Text> costLabel;
  /// Optional.
  Ref<ParticleSystem> finishedFX;
  /// With the states "Upgrade" and "Despawn".
  Ref<Animator> animator;
  Ref<Transform> costWidgetTransform;

  void Initialize(const DioramaSegmentConfig& config, const DioramaSegmentProgression& progression);
  /// Counts the cost down; `onWillPlayUpgradeAnimation` runs just before a finished segment is built.
  Task<> UpdateProgression(DioramaSegmentProgression progression,
                           std::function<void()> onWillPlayUpgradeAnimation);
  Task<> PlayUpgradeAnimation(bool immediate);
  void PlayDespawnAnimation(bool immediate);

 private:
  void Awake() override;
  Routine Count(DioramaSegmentProgression progression, std::function<void()> onWillPlayUpgradeAnimation);
  Routine WaitForUpgrade();
  void SetCanvas(bool enabled);

  int _lastProgressionValue = 0;
  DioramaSegmentConfig _config;
  Tween _costLabelIdleTween;
};

/// The root of a diorama's template: its segments, shown as far as they are paid for.
class Diorama : public Behaviour {
 public:
  /// Segment i shows segment config i.
  std::vector<Ref<DioramaSegment>> segments;
  DioramaConfig Config;
  DioramaProgression Progress;

  void Initialize(const DioramaConfig& config, const DioramaProgression& progression);
  Task<> UpdateSegmentProgression(int segmentIndex, DioramaSegmentProgression progression);
  /// Building some segments clears others away.
  void PlayScriptedDespawnAnimations(int currentSegmentIndex, bool immediate);
};

/// Publishes the camera that films the diorama.
class DioramaCamera : public Behaviour {
 public:
  Ref<Camera> cam;

  void Inject(Contexts& contexts);
  void Enable();
  void Disable();

 private:
  void OnDestroy() override;

  Contexts* _contexts = nullptr;
};

/// Where the diorama is placed.
class DioramaSpawnContainer : public Behaviour {
 public:
  void Inject(Contexts& contexts);

 private:
  void OnDestroy() override;

  Contexts* _contexts = nullptr;
};

/// Loads the diorama with the main menu, keeps its progress, and pours the wallet's currency into it.
class DioramaController : public Object, public di::ITickable, public IAnyGameStateListener {
 public:
  static constexpr char kSaveKey[] = "vq.diorama.progression";

  void Inject(DioramaControllerConfig& config, IStorageService& storage, Contexts& contexts,
              di::Container& container, GameStateService& gameStateService, ResourceService& resources);

  DioramaSaveData& GetSaveData();
  void FlushSavedData();
  Task<> InitializeDiorama();
  void InitializeDioramaState();
  Task<> UpdateDioramaStateRoutine();
  Task<> WaitForUserInput();
  void UnloadDiorama();
  void RegisterBuildUserInput() { _userInputAcquired = true; }
  /// Shows the diorama reward view; nothing starts it.
  Task<> DoScore();

  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
  void Tick() override;

  /// Whether the switch was on when the game started.
  bool isPrepared() const { return static_cast<bool>(_listener); }
  bool isLoaded() const { return _isLoaded; }
  bool isUpgrading() const { return _isUpgrading; }
  const Ref<Diorama>& activeDiorama() const { return _activeDiorama; }
  /// Adds currency and shows what it builds; nothing while the switch is off.
  void AddCurrency(int amount);

  Event<Diorama&> OnDioramaInitialized;
  Event<const DioramaProgressUpdateInfo&> OnDioramaProgressChanged;
  Event<> OnBeganUpgradeSequence;
  Event<> OnBeginWaitForUserInput;
  Event<> OnFinishedWaitingForUserInput;
  Event<> OnFinishedUpgradeSequence;

 private:
  void EnsureProgressionDataInitialized();
  DioramaProgression* ActiveProgression();
  bool HasWork();
  Task<> Load();
  Task<> Upgrade();

  DioramaControllerConfig* _config = nullptr;
  IStorageService* _storage = nullptr;
  Contexts* _contexts = nullptr;
  di::Container* _container = nullptr;
  GameStateService* _gameStateService = nullptr;
  ResourceService* _resources = nullptr;

  Ref<Diorama> _activeDiorama;
  std::optional<DioramaSaveData> _saveData;
  Ref<MetaEntity> _listener;
  bool _isLoaded = false;
  bool _isLoading = false;
  bool _isUpgrading = false;
  bool _userInputAcquired = false;
  Ref<Scene> _previousActiveScene;
};

/// The developer console's way to the diorama.
class DioramaConsoleCommands : public Object {
 public:
  explicit DioramaConsoleCommands(DioramaController& controller);

  void AddDioramaCurrency(int amount) { _controller.AddCurrency(amount); }

 private:
  DioramaController& _controller;
};

struct DioramaInstaller {
  std::shared_ptr<DioramaControllerConfig> controllerConfig;

  void InstallBindings(di::Container& container) const;
};

/// Turns a share of a level's coins into diorama pickups at the start of play, while the diorama is on.
class DioramaSystems : public InjectableFeature {
 public:
  explicit DioramaSystems(Contexts& contexts);
};

}  // namespace toepoke

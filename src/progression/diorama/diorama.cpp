/*
 * Lets the player build a diorama segment by segment with a currency, and keeps the progress in
 * storage. The controller reacts to the main menu by loading the diorama's scene and spawning the
 * active diorama from the saved progress. If there is currency and an open segment, it switches to
 * the upgrade state and pays the segments in order, saving each payment before its animation. The
 * diorama and its segments only show progress; the controller's save data is the authority. The
 * camera and the spawn container register themselves in the meta context. A separate system puts
 * the currency into levels in place of coins.
 */
#include "progression/diorama/diorama.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/console.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "framework/storage/storage.h"
#include "gameplay/cameras/camera_service.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "model/context_systems.h"
#include "progression/diorama/diorama_views.h"
#include "progression/resources/resource_service.h"

namespace toepoke {
namespace {

constexpr float kCountSeconds = 1;
constexpr int kPageUpCurrency = 75;
constexpr int kPageDownCurrency = 500;

bool IsDioramaOn() { return static_cast<bool>(FeatureManager::Config().Diorama); }

}  // namespace

// Rounds down, so from 10 to 5 a quarter of the way, 8.75, reads as 8. A progress of 1 gives
// exactly the target.
int CountedDown(int from, int to, float progress) {
  // In doubles, so that balances near the largest int neither lose their last digits nor overflow.
  return static_cast<int>(std::floor(from + (static_cast<double>(to) - from) * progress));
}

namespace {

/// A fading tremble of the cost widget, trembling `vibrato` times a second.
Tween Shake(Transform& widget, float seconds, float strength, int vibrato) {
  // Each offset is added to this fixed place, not to the last one, so the widget does not wander
  // and ends where it began.
  const Vec3 home = widget.localPosition();
  // The callback changes these two between frames, so it holds them through pointers; its own
  // captures are constant.
  auto offset = std::make_shared<Vec3>(0);
  auto nextJump = std::make_shared<float>(0);
  return TweenProgress(widget, seconds,
                       [&widget, home, offset, nextJump, seconds, strength, vibrato](float t) {
                         // Jumps are counted in progress, not seconds: 25 a second over one second
                         // gives a new offset every 0.04. Between jumps the offset stays and
                         // merely fades.
                         if (t >= *nextJump) {
                           *offset = Random::onUnitSphere() * strength;
                           *nextJump = t + 1.f / (static_cast<float>(vibrato) * seconds);
                         }
                         widget.localPosition(home + *offset * (1 - t));
                       });
}

}  // namespace

void DioramaSegment::Awake() { SetCanvas(false); }

void DioramaSegment::SetCanvas(bool enabled) {
  costCanvas->SetActive(enabled);
  if (enabled) {
    const Vec3 angles = costWidgetTransform->localEulerAngles();
    // The sway is relative, ten degrees up and back, so it needs a fixed start: from -5 the widget
    // swings to 5 and stays centred however often it is shown.
    costWidgetTransform->localEulerAngles({angles.x, angles.y, -5});
    _costLabelIdleTween.Kill();
    _costLabelIdleTween =
        LocalRotateTo(*costWidgetTransform, {0, 0, 10}, 1).Relative().Ease(Ease::InOutSine).Yoyo();
  } else {
    _costLabelIdleTween.Kill();
    _costLabelIdleTween = {};
  }
}

void DioramaSegment::Initialize(const DioramaSegmentConfig& config,
                                const DioramaSegmentProgression& progression) {
  _config = config;
  // The label shows what is still to pay: a cost of 100 with 30 invested reads 70. The next count
  // starts from this value.
  _lastProgressionValue = config.cost - progression.investedCurrency;
  SetCanvas(!progression.finished);
  costLabel->text(std::to_string(_lastProgressionValue));
  if (progression.finished) PlayUpgradeAnimation(true);
}

Task<> DioramaSegment::PlayUpgradeAnimation(bool immediate) {
  // A start at 1 jumps to the end of the animation, for segments finished in an earlier session.
  // There is then nothing to wait for, and the task returned is empty.
  animator->Play("Upgrade", immediate ? 1 : 0);
  if (immediate) return {};
  return StartRoutine(WaitForUpgrade());
}

Routine DioramaSegment::WaitForUpgrade() {
  // Right after Play the animator may still report the state before, whose time could already be
  // past 1 and end the wait at once.
  co_await NextFrame();
  co_await Until([this] { return animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1; });
}

void DioramaSegment::PlayDespawnAnimation(bool immediate) { animator->Play("Despawn", immediate ? 1 : 0); }

Task<> DioramaSegment::UpdateProgression(DioramaSegmentProgression progression,
                                         std::function<void()> onWillPlayUpgradeAnimation) {
  return StartRoutine(Count(progression, std::move(onWillPlayUpgradeAnimation)));
}

Routine DioramaSegment::Count(DioramaSegmentProgression progression,
                              std::function<void()> onWillPlayUpgradeAnimation) {
  Shake(*costWidgetTransform, kCountSeconds, 0.05f, 25);
  _costLabelIdleTween.Pause();
  const int from = _lastProgressionValue;
  const int to = _config.cost - progression.investedCurrency;
  const Tween count = TweenProgress(this, kCountSeconds, [this, from, to](float t) {
                        costLabel->text(std::to_string(CountedDown(from, to, t)));
                      }).Ease(Ease::Linear);
  co_await count;
  // Set after the count, so that the next payment goes on from the number the label now shows.
  _lastProgressionValue = to;
  _costLabelIdleTween.Play();
  if (!progression.finished) co_return;
  SetCanvas(false);
  if (finishedFX) finishedFX->Play();
  // Called before the wait below, so that the segments this one replaces vanish while it rises,
  // not after.
  if (onWillPlayUpgradeAnimation) onWillPlayUpgradeAnimation();
  co_await PlayUpgradeAnimation(false);
}

void Diorama::Initialize(const DioramaConfig& config, const DioramaProgression& progression) {
  Config = config;
  Progress = progression;
  // All are hidden first, because the loop below turns on just those that have been reached.
  for (const Ref<DioramaSegment>& segment : segments) segment->gameObject().SetActive(false);
  // Save data and designer data may disagree in length; only what both have is shown.
  const size_t count =
      std::min({Progress.segmentProgressions.size(), segments.size(), Config.segmentConfigs.size()});
  for (size_t index = 0; index < count; ++index) {
    segments[index]->gameObject().SetActive(true);
    const DioramaSegmentProgression& segment = Progress.segmentProgressions[index];
    segments[index]->Initialize(Config.segmentConfigs[index], segment);
    // The first open segment is the last one shown. With two finished and two open, three are
    // visible and the third carries its price.
    if (!segment.finished) break;
    PlayScriptedDespawnAnimations(static_cast<int>(index), true);
  }
}

Task<> Diorama::UpdateSegmentProgression(int segmentIndex, DioramaSegmentProgression progression) {
  // An index out of range throws here, which the controller's upgrade catches and logs.
  Progress.segmentProgressions.at(segmentIndex) = progression;
  return segments.at(segmentIndex)->UpdateProgression(progression, [this, segmentIndex] {
    PlayScriptedDespawnAnimations(segmentIndex, false);
  });
}

void Diorama::PlayScriptedDespawnAnimations(int currentSegmentIndex, bool immediate) {
  // Finishing segment 1 removes segment 0, and finishing segment 4 removes segment 1; the others
  // remove nothing. The indices are fixed, so reordering the segments of a diorama changes what
  // vanishes.
  const int despawned = currentSegmentIndex == 1 ? 0 : currentSegmentIndex == 4 ? 1 : -1;
  if (despawned >= 0 && despawned < std::ssize(segments))
    segments[despawned]->PlayDespawnAnimation(immediate);
}

void DioramaCamera::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.ReplaceDioramaCamera(this);
}

void DioramaCamera::Enable() { cam->enabled(true); }

void DioramaCamera::Disable() { cam->enabled(false); }

void DioramaCamera::OnDestroy() {
  // Another camera may have registered since, and its entry must survive the end of this one.
  if (_contexts->meta.hasDioramaCamera() && _contexts->meta.dioramaCamera().value.get() == this) {
    _contexts->meta.RemoveDioramaCamera();
  }
}

void DioramaSpawnContainer::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.ReplaceDioramaSpawnContainer(this);
}

void DioramaSpawnContainer::OnDestroy() {
  // As with the camera, a container removes no entry but its own.
  if (_contexts->meta.hasDioramaSpawnContainer() &&
      _contexts->meta.dioramaSpawnContainer().value.get() == this) {
    _contexts->meta.RemoveDioramaSpawnContainer();
  }
}

void DioramaController::Inject(DioramaControllerConfig& config, IStorageService& storage, Contexts& contexts,
                               di::Container& container, GameStateService& gameStateService,
                               ResourceService& resources) {
  _config = &config;
  _storage = &storage;
  _contexts = &contexts;
  _container = &container;
  _gameStateService = &gameStateService;
  _resources = &resources;
  if (!IsDioramaOn()) return;
  _listener = contexts.meta.CreateEntity(*this);
  _listener->AddAnyGameStateListener(*this);
  // Done before any menu event can start a build, which needs an entry for the active diorama.
  EnsureProgressionDataInitialized();
}

// Reads the storage once and then hands out the same object. Pointers into it, such as the one
// from ActiveProgression, hold as long as its list of dioramas does not grow.
DioramaSaveData& DioramaController::GetSaveData() {
  if (_saveData) return *_saveData;
  Log::Info("loading saved data...");
  _saveData.emplace();
  // A damaged text reads as no progress at all, which the preparation fills in again.
  if (const auto stored = Json::TryParse(_storage->GetString(kSaveKey, "{}"), kSaveKey);
      stored && stored->IsObject()) {
    try {
      // An error reported for a field is passed over, while one that is thrown discards the
      // half-read data below.
      ReadFields(*stored, *_saveData, [](const JsonError&) {});
    } catch (const JsonError&) {
      _saveData.emplace();
    }
  }
  return *_saveData;
}

void DioramaController::FlushSavedData() {
  // Without loaded data there is nothing to write, and the stored text stays as it is.
  if (!_saveData) return;
  _storage->SetString(kSaveKey, WriteFields(FieldsOf(*_saveData)).Dump());
  _storage->SaveImmiediate();
}

void DioramaController::EnsureProgressionDataInitialized() {
  DioramaSaveData& data = GetSaveData();
  const std::vector<DioramaConfig>& configs = _config->pool.configs;
  while (data.dioramaProgressions.size() < configs.size()) {
    DioramaProgression progression;
    // The number of entries so far is the index of the config still lacking one. With one saved
    // entry and three configs, entries 1 and 2 are added, sized by configs 1 and 2. Entries
    // already saved keep their length.
    progression.segmentProgressions.resize(configs[data.dioramaProgressions.size()].segmentConfigs.size());
    data.dioramaProgressions.push_back(std::move(progression));
  }
  for (DioramaProgression& progression : data.dioramaProgressions) {
    // The first segment is free, so a new diorama does not start out bare. This is repeated for
    // all entries, saved ones included.
    if (!progression.segmentProgressions.empty()) progression.segmentProgressions[0].finished = true;
  }
  FlushSavedData();
}

// Null when the saved index fits either the save data or the configs no longer; callers must test
// for it.
DioramaProgression* DioramaController::ActiveProgression() {
  DioramaSaveData& data = GetSaveData();
  const int index = data.activeDioramaIndex;
  if (index < 0 || index >= std::ssize(data.dioramaProgressions) ||
      index >= std::ssize(_config->pool.configs)) {
    return nullptr;
  }
  return &data.dioramaProgressions[index];
}

bool DioramaController::HasWork() {
  const DioramaProgression* progression = ActiveProgression();
  if (!progression || !_resources->HasAnyAmount(ResourceType::Diorama)) return false;
  // Stored segments beyond the configured ones can never be paid for, and must not start an upgrade.
  const size_t count =
      std::min(progression->segmentProgressions.size(),
               _config->pool.configs[GetSaveData().activeDioramaIndex].segmentConfigs.size());
  return std::any_of(progression->segmentProgressions.begin(),
                     progression->segmentProgressions.begin() + count,
                     [](const DioramaSegmentProgression& segment) { return !segment.finished; });
}

// Runs on entering the menu and whenever currency is added. It may be called at any time: a loaded
// scene is not loaded again, and a running upgrade is not joined by a second one.
Task<> DioramaController::InitializeDiorama() {
  if (!_isLoaded) {
    // One load at a time; the one under way goes on to the upgrade.
    if (_isLoading) co_return;
    co_await Load();
    if (!_isLoaded) co_return;
  }
  if (_isUpgrading || !HasWork()) co_return;
  co_await Upgrade();
}

Task<> DioramaController::Load() {
  _isLoading = true;
  const Ref<Scene> scene = co_await Scenes::LoadAsync(_config->scene);
  _isLoading = false;
  // Read after the wait, since the state may have changed while the scene was loading.
  const GameState state = _gameStateService->gameState();
  if (state != GameState::MainMenu && state != GameState::DioramaUpgrade) {
    // The menu was left during the load.
    Scenes::UnloadAsync(_config->scene);
    co_return;
  }
  // Remembered so that UnloadDiorama can make it the active scene again.
  _previousActiveScene = Scenes::active();
  Scenes::SetActive(*scene);
  InitializeDioramaState();
  MetaContext& meta = _contexts->meta;
  if (meta.hasMainCamera()) meta.mainCamera().value->Disable();
  if (meta.hasDioramaCamera()) meta.dioramaCamera().value->Enable();
  _isLoaded = true;
}

Task<> DioramaController::Upgrade() {
  _isUpgrading = true;
  _gameStateService->ChangeGameState(GameState::DioramaUpgrade);
  // An exception let through here would leave _isUpgrading set and block all later upgrades.
  try {
    co_await UpdateDioramaStateRoutine();
  } catch (const std::exception& error) {
    Log::Warning("The diorama's upgrade stopped: {}", error.what());
  }
  // Cleared before the return to the menu, whose event calls InitializeDiorama again. Currency
  // that came in too late for the last loop can then start another upgrade.
  _isUpgrading = false;
  // Whatever became of the sequence, the menu must not be left waiting in the upgrade.
  if (_gameStateService->gameState() == GameState::DioramaUpgrade) {
    _gameStateService->ChangeGameState(GameState::MainMenu);
  }
}

void DioramaController::InitializeDioramaState() {
  DioramaSaveData& data = GetSaveData();
  const std::vector<DioramaConfig>& configs = _config->pool.configs;
  if (configs.empty()) return;
  if (data.activeDioramaIndex < 0 || data.activeDioramaIndex >= std::ssize(configs)) {
    Log::Error("Invalid active diorama index, falling back to default index of 0.");
    // Corrects the loaded data itself, so the next flush stores the new index too.
    data.activeDioramaIndex = 0;
  }
  if (_activeDiorama) Destroy(_activeDiorama->gameObject());
  // Emptied before the early return below, so that callers can tell from it whether a diorama
  // stands.
  _activeDiorama = {};
  const MetaContext& meta = _contexts->meta;
  const DioramaProgression* progression = ActiveProgression();
  if (!meta.hasDioramaSpawnContainer() || !progression) return;
  Transform& spawn = meta.dioramaSpawnContainer().value->transform();
  const DioramaConfig& config = configs[data.activeDioramaIndex];
  _activeDiorama =
      Instantiate(config.prefab, spawn.position(), spawn.rotation(), spawn)->GetComponent<Diorama>();
  _activeDiorama->Initialize(config, *progression);
  OnDioramaInitialized.Invoke(*_activeDiorama);
}

Task<> DioramaController::UpdateDioramaStateRoutine() {
  // Built anew, so that the sequence starts from exactly what is saved.
  InitializeDioramaState();
  DioramaProgression* progression = ActiveProgression();
  if (!progression || !_activeDiorama || !HasWork()) co_return;
  // A copy, as it is used across many waits.
  const DioramaConfig config = _config->pool.configs[GetSaveData().activeDioramaIndex];
  OnBeganUpgradeSequence.Invoke();
  if (Remote<DioramaRemoteConfig>().upgradeRequiresUserInput) co_await WaitForUserInput();

  const size_t count = std::min(progression->segmentProgressions.size(), config.segmentConfigs.size());
  for (size_t i = 0; i < count && _resources->HasAnyAmount(ResourceType::Diorama); ++i) {
    DioramaSegmentProgression& segment = progression->segmentProgressions[i];
    if (segment.finished) continue;
    const int cost = config.segmentConfigs[i].cost;
    // With a cost of 100, 30 invested and 50 in hand, this pays 50 and leaves the segment open at
    // 80; the next payment is 20. If the cost has dropped below what was invested, the payment is
    // 0 and the segment counts as finished.
    const int payment =
        std::clamp(cost - segment.investedCurrency, 0, _resources->GetAmount(ResourceType::Diorama));
    segment.investedCurrency += payment;
    segment.finished = segment.investedCurrency >= cost;
    _resources->Substract(ResourceType::Diorama, payment);
    // Saved before the count is shown, so quitting during the animation does not lose the paid
    // progress.
    FlushSavedData();
    const int after = _resources->GetAmount(ResourceType::Diorama);
    // The diorama shows the progress that the views read.
    _activeDiorama->Progress = *progression;
    // The balance before the payment is worked out from the one after it, so that listeners can
    // count from one to the other.
    OnDioramaProgressChanged.Invoke({_activeDiorama, static_cast<int>(i), after + payment, after});
    // A listener may have removed the diorama, and so may anything that happens during the wait
    // below; hence the test after both.
    if (!_activeDiorama) break;
    co_await _activeDiorama->UpdateSegmentProgression(static_cast<int>(i), segment);
    if (!_activeDiorama) break;
    // Shows the next segment with its price, as Initialize stops at the first open one.
    if (segment.finished) _activeDiorama->Initialize(config, *progression);
  }
  OnFinishedUpgradeSequence.Invoke();
  co_await Seconds(1);
}

Task<> DioramaController::WaitForUserInput() {
  // Cleared before the event, so that earlier input does not count but input given by a listener
  // of the event does.
  _userInputAcquired = false;
  OnBeginWaitForUserInput.Invoke();
  co_await Until([this] { return _userInputAcquired; });
  OnFinishedWaitingForUserInput.Invoke();
}

void DioramaController::UnloadDiorama() {
  // A load still under way is not touched here; it checks the state itself when it ends and
  // unloads its scene.
  if (!_isLoaded) return;
  MetaContext& meta = _contexts->meta;
  if (meta.hasMainCamera()) meta.mainCamera().value->Enable();
  if (meta.hasDioramaCamera()) meta.dioramaCamera().value->Disable();
  Scenes::UnloadAsync(_config->scene);
  if (_previousActiveScene) Scenes::SetActive(*_previousActiveScene);
  _isLoaded = false;
}

Task<> DioramaController::DoScore() {
  co_await NextFrame();
  // Without a reward view the progress is still saved and the closing second still passes.
  if (const Ref<DioramaCurrencyRewardView> view = DioramaCurrencyRewardView::Instance) {
    const Task<> shown = view->StartRoutine(view->ShowRoutine(30));
    co_await shown;
  }
  FlushSavedData();
  co_await Seconds(1);
}

void DioramaController::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  if (current == GameState::MainMenu) {
    InitializeDiorama();
  } else if (current != GameState::DioramaUpgrade) {
    UnloadDiorama();
  }
}

void DioramaController::AddCurrency(int amount) {
  // With the switch off there is neither a listener nor prepared save data to build with.
  if (!isPrepared()) return;
  _resources->Add(ResourceType::Diorama, amount);
  // Builds at once if the scene stands ready. During an upgrade this call does nothing, but the
  // running loop reads the balance anew for each segment and can spend the addition.
  InitializeDiorama();
}

void DioramaController::Tick() {
  if (!isPrepared() || _gameStateService->gameState() != GameState::MainMenu) return;
  if (Input::KeyDown(Key::PageUp)) AddCurrency(kPageUpCurrency);
  if (Input::KeyDown(Key::PageDown)) AddCurrency(kPageDownCurrency);
}

DioramaConsoleCommands::DioramaConsoleCommands(DioramaController& controller) : _controller(controller) {
  Console::Register(this, "AddDioramaCurrency", "Adds diorama currency and builds with it",
                    &DioramaConsoleCommands::AddDioramaCurrency);
}

void DioramaInstaller::InstallBindings(di::Container& container) const {
  container.BindShared(controllerConfig);
  // Created without being asked for, as the controller works through its listener and nothing need
  // request it.
  container.Bind<DioramaController>().NonLazy();
  container.Bind<DioramaConsoleCommands>().NonLazy();
}

}  // namespace toepoke

namespace toepoke {
namespace {

/// At the start of play, trades a share of the level's coins for diorama pickups.
class ReplaceCoinsToDioramaCurrencySystem : public MetaReactiveSystem {
 public:
  explicit ReplaceCoinsToDioramaCurrencySystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, {MetaMatcher::GameState, MetaMatcher::GameResult}) {}

  void Inject(DioramaControllerConfig& config) { _config = &config; }

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasGameState() || entity.hasGameResult(); }

  // A state and a result that change together, as on a bonus level's load or a revive, are one batch and
  // trade the coins once.
  void Execute(const Entities&) override {
    const MetaContext& meta = _contexts.meta;
    if (!StateIs(meta, GameState::Dribble) || !ResultIs(meta, GameResult::InProgress)) return;
    if (!ModeIs(meta, GameMode::Normal) && !ModeIs(meta, GameMode::BonusLevel)) return;

    std::vector<GameEntity*> coins;
    for (GameEntity* entity : _coins) {
      // Coins already marked for destruction are left out, or a second trade could put a pickup
      // where a coin has just been replaced.
      if (entity->resource().value.resourceType == ResourceType::Coin && !entity->flagDestroy()) {
        coins.push_back(entity);
      }
    }
    // The first ones in the list are traded, so the shuffle spreads the pickups over the level.
    Random::Shuffle(coins);
    const int minimum = meta.hasBonusLevel() ? _config->minimumDioramaCurrencyToConvertBonusLevel
                                             : _config->minimumDioramaCurrencyToConvertNormalLevel;
    const int total = static_cast<int>(coins.size());
    const double share =
        std::clamp(std::floor(static_cast<double>(_config->dioramaCurrencyConversionRatio) * total), 0.0,
                   static_cast<double>(total));
    // With a ratio of 0.25 and a minimum of 5, 40 coins give 10 pickups. Twelve would give 3,
    // raised to 5, and four coins give 4, as there are no more to trade. The share is clamped as a
    // double, so a huge ratio cannot overflow the conversion to int.
    const int count = std::clamp(std::max(static_cast<int>(share), minimum), 0, total);
    if (count == 0) return;

    Scene& previous = Scenes::active();
    const Ref<Scene> level =
        meta.hasCurrentLevel() ? Scenes::Find(meta.currentLevel().sceneName) : Ref<Scene>();
    // New objects go to the active scene, so the level is made active for the spawning and the
    // pickups belong to it. The scene before is restored after the loop.
    if (level) Scenes::SetActive(*level);
    for (int i = 0; i < count; ++i) {
      Instantiate(_config->dioramaCollectiblePrefab, coins[i]->position().value, kNoRotation);
      coins[i]->flagDestroy(true);
    }
    Scenes::SetActive(previous);
  }

  DioramaControllerConfig* _config = nullptr;
  ecs::Group<GameEntity>& _coins = _contexts.game.GetGroup(
      GameMatcher::AllOf(GameMatcher::Collectible, GameMatcher::Resource, GameMatcher::Position));
};

}  // namespace

DioramaSystems::DioramaSystems(Contexts& contexts) : InjectableFeature("DioramaSystems") {
  // With the switch off the feature stays empty and the levels keep their coins.
  if (IsDioramaOn()) Add<ReplaceCoinsToDioramaCurrencySystem>(contexts);
}

}  // namespace toepoke

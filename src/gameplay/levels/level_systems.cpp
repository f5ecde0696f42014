/*
 * Turns requests and finished loads into the flow of play from level to level. A request that
 * needs a scene starts a task, which goes into the meta `LevelLoading`; `WaitForLevelLoadSystem`
 * polls it, sets the result and the state when it is done, and takes the marker away. The marker
 * also holds off further load requests meanwhile. Resets that keep the scene go through
 * `RestoreLevel`, whose request zeroes the coins as well. The systems run in the order in which
 * the constructors at the end add them, and some of them count on it.
 */
#include "gameplay/levels/level_systems.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/prefs.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "framework/remote_config/menus.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/flow/staying_menu.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/modes/interlude_managers.h"
#include "gameplay/modes/tournament_keys.h"
#include "gameplay/physics/holes.h"
#include "gameplay/timer/level_timer.h"

namespace toepoke {
namespace {

constexpr double kPauseBeforeRestore = 0.35;

// Gives back the whole time limit. With the clock off, the time left is not touched.
void RefillLevelTimer(const LevelClock& clock, MetaContext& meta) {
  if (clock.IsOn()) meta.ReplaceLevelTimeLeft(clock.timeLimit());
}

/// Puts everything back where it began, without reloading the scene.
void RestoreLevel(Contexts& contexts) {
  for (const auto& restorable : FindObjectsOfType<IRestorable>()) {
    if (restorable) Guarded(restorable.As<Object>(), [&] { restorable->RestorePosition(); });
  }
  // The coin systems below react to this request, so a restored level also loses the coins
  // collected in it.
  contexts.game.CreateEntity()->isRestoreGameplayRequest(true);
  contexts.meta.isLevelOver(false);
}

class InitLevelsDatabaseSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(LevelsDatabaseVariantsConfig& variantsConfig) {
    _levelsDatabaseVariantsConfig = &variantsConfig;
  }

  void Initialize() override {
    Log::Info("Initializing levels database...");
    const FeatureConfiguration& features = FeatureManager::Config();
    // A local override name is used as it stands, without passing through `KnownVariantName`, so a
    // misspelt one ends in the fallback below.
    const std::string name =
        features.overrideRemoteConfigLevels
            ? features.overrideLevelsDatabaseName
            : KnownVariantName(_levelsDatabaseVariantsConfig->variants,
                               "OverrideLevelsDatabaseConfig.levelsDatabaseConfigName",
                               Remote<OverrideLevelsDatabaseConfig>().levelsDatabaseConfigName,
                               OverrideLevelsDatabaseConfig().levelsDatabaseConfigName);
    auto database = _levelsDatabaseVariantsConfig->GetVariant(name);
    if (!database) {
      Log::Error("Couldn't get levels database variant from variants config! Variant name: {}", name);
      // With no variants at all, the meta gets no database here. Otherwise the first one in the
      // list stands in for the unknown name.
      if (_levelsDatabaseVariantsConfig->variants.empty()) return;
      database = _levelsDatabaseVariantsConfig->variants.front();
    }
    _contexts.meta.ReplaceLevelsDatabase(database);
    Log::Info("Levels database variant {} loaded!", database->name);
  }

 private:
  LevelsDatabaseVariantsConfig* _levelsDatabaseVariantsConfig = nullptr;
};

class SaveLevelSystem : public MetaReactiveSystem {
 public:
  // Reacts to the level alone and reads the stage beside it, so the two are stored as a pair.
  explicit SaveLevelSystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::CurrentLevel) {}
  void Inject(IStorageService& storageService) { _storageService = &storageService; }

 private:
  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    // Either sign is enough: a tournament marked active in the preferences blocks saving even
    // while the mode is another one.
    const bool isTournament =
        ModeIs(meta, GameMode::Tournament) || Prefs::GetInt(TournamentKeys::kIsActive) == 1;
    // Levels of a tournament or an interlude must not overwrite the place in the normal zones.
    if (isTournament || ActiveInterlude()) return;
    _storageService->SetInt(SaveKeys::level, meta.currentLevel().value);
    _storageService->SetInt(SaveKeys::stage, meta.currentStage().value);
    meta.flagSaveRequest(true);
  }

  IStorageService* _storageService = nullptr;
};

/// Answers a request with a load. A request that comes during another load is dropped.
class LoadRequestSystem : public InputReactiveSystem {
 public:
  void Inject(LevelService& levelService) { _levelService = &levelService; }

 protected:
  using InputReactiveSystem::InputReactiveSystem;

  virtual bool Accepts() const { return true; }
  virtual Task<> Load() { return _levelService->LoadNextLevel(); }

  LevelService* _levelService = nullptr;

 private:
  // Requests that arrive together are answered by a single load.
  void Execute(const Entities&) final {
    // The checks must come first, because calling `Load` already starts the work. Replacing the
    // marker then hands the task to `WaitForLevelLoadSystem`.
    if (Accepts() && !_levelService->IsLoading()) _contexts.meta.ReplaceLevelLoading(Load());
  }
};

class StartLevelSystem : public LoadRequestSystem {
 public:
  explicit StartLevelSystem(Contexts& contexts)
      : LoadRequestSystem(contexts, InputMatcher::StartGameRequest) {}

 private:
  // The same request also reaches `NextInterludeShotSystem`, which goes by the interlude's own
  // score result instead.
  bool Accepts() const override { return IsLevelWon(_contexts.meta); }
};

/// Sets up the next penalty or free kick after a goal or a second chance. No load is announced, so the streak
/// and the multiplier go on.
class NextInterludeShotSystem : public InputReactiveSystem {
 public:
  explicit NextInterludeShotSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::StartGameRequest) {}
  void Inject(GameStateService& gameStateService) { _gameStateService = &gameStateService; }

 private:
  void Execute(const Entities&) override {
    const MetaContext& meta = _contexts.meta;
    const auto interlude = ActiveInterlude();
    // The task is not kept in the meta, so `WaitForLevelLoadSystem` does not see it and
    // `SetUpShot` has to set the result and the state itself.
    if (interlude && ResultIs(meta, interlude->mode.scoreResult) && !meta.hasLevelLoading()) SetUpShot();
  }

  Task<> SetUpShot() {
    RestoreLevel(_contexts);
    // The ball's leaving the goal volume is reported in the next step, and in play would count as a goal.
    co_await NextFrame();
    co_await NextFixedStep();
    _gameStateService->SetGameResult(GameResult::InProgress);
    _gameStateService->ChangeGameState(GameState::Dribble);
  }

  GameStateService* _gameStateService = nullptr;
};

/// Home during an interlude steps out to the zone's menu over the interlude's level, and sets the shot up
/// again with the whole of its time; Play steps back in. The interlude stands aside meanwhile, so that the
/// menu has its top bar.
class InterludeMenuSystem : public MetaReactiveSystem {
 public:
  explicit InterludeMenuSystem(Contexts& contexts) : MetaReactiveSystem(contexts, MetaMatcher::GameState) {}
  void Inject(LevelClock& clock) { _clock = &clock; }

 private:
  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    const auto interlude = ActiveInterlude();
    if (!interlude) {
      // Forgets the last interlude, so that the next one starts with both flags down.
      _hasBegun = _isAside = false;
      return;
    }
    // A full round: the menu after loading changes nothing, as `_hasBegun` is still false; Dribble
    // sets it; the menu entered from Dribble restores the level and arranges with false; the next
    // Dribble arranges with true, once, since the exchange clears the flag.
    const auto [current, previous] = meta.gameState();
    if (current == GameState::Dribble) {
      _hasBegun = true;
      if (std::exchange(_isAside, false)) interlude->mode.CallArrange(true);
    } else if (current == GameState::MainMenu && previous == GameState::Dribble && _hasBegun && !_isAside) {
      _isAside = true;
      RestoreLevel(_contexts);
      RefillLevelTimer(*_clock, meta);
      interlude->mode.CallArrange(false);
    }
  }

  LevelClock* _clock = nullptr;
  /// Its first shot has been offered; the menu that its level opens in is not Home's.
  bool _hasBegun = false;
  // True from stepping out to the menu until the next Dribble.
  bool _isAside = false;
};

class SkipLevelSystem : public LoadRequestSystem {
 public:
  // Keeps the default `Accepts`, so a skip needs no won level and is dropped only during another
  // load.
  explicit SkipLevelSystem(Contexts& contexts) : LoadRequestSystem(contexts, InputMatcher::SkipRequest) {}
};

class RestartZoneSystem : public LoadRequestSystem {
 public:
  explicit RestartZoneSystem(Contexts& contexts)
      : LoadRequestSystem(contexts, InputMatcher::RestartZoneRequest) {}
  void Inject(LevelService& levelService, LevelClock& clock) {
    // This overload hides the inherited `Inject`. Without the call, `_levelService` would stay
    // null and the first accepted request would use it.
    LoadRequestSystem::Inject(levelService);
    _clock = &clock;
  }

 private:
  // `Restart` reads the current level, which must therefore exist.
  bool Accepts() const override { return _contexts.meta.hasCurrentLevel(); }
  Task<> Load() override { return Restart(); }

  Task<> Restart() {
    const MetaContext& meta = _contexts.meta;
    // The first level is already loaded, so it is put back in place. From level 3 of zone 2, the
    // scene changes: `LoadLevel(2, 0)`.
    if (meta.currentLevel().value <= 0 || IsTournament()) return Restore();
    return _levelService->LoadLevel(meta.currentStage().value, 0);
  }

  /// True until the state has changed for the first time.
  bool IsTournament() const {
    // Goes by the two states, not by the mode. MainMenu entered from None still gives true;
    // Dribble after MainMenu gives false.
    const auto& [current, previous] = _contexts.meta.gameState();
    return current == GameState::None || previous == GameState::None;
  }

  // This task stands in `LevelLoading` like a real load. Load requests are thus dropped during the
  // pause, and afterwards `WaitForLevelLoadSystem` chooses between menu and play.
  Task<> Restore() {
    co_await RealSeconds(kPauseBeforeRestore);
    RestoreLevel(_contexts);
    // `RestoreLevel` resets the coins through its request, but the stars and the timer have to be
    // reset here.
    _contexts.meta.ReplaceStarsCollected(0);
    RefillLevelTimer(*_clock, _contexts.meta);
  }

  LevelClock* _clock = nullptr;
};

class ReviveSystem : public InputReactiveSystem {
 public:
  explicit ReviveSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::ReviveRequest) {}
  void Inject(GameStateService& gameStateService, LevelClock& clock) {
    _gameStateService = &gameStateService;
    _clock = &clock;
  }

 private:
  // Play goes on in the level as it stands. `RestoreLevel` is not used, so its request does not
  // zero the coins.
  void Execute(const Entities&) override {
    MetaContext& meta = _contexts.meta;
    const auto ball = _contexts.game.ballEntity();
    // Without a ball that has a body, the request is dropped before anything has changed.
    if (!ball || !ball->rigidBody().value) return;
    _gameStateService->ChangeGameState(GameState::Dribble);
    meta.ReplaceGameResult(GameResult::InProgress);
    PutBack(*ball);
    // Gives back the streak set aside when it was lost. With none set aside, the present count
    // stays.
    if (meta.hasLostWinsInARow()) meta.ReplaceWinsInARow(meta.lostWinsInARow().value);
    RefillLevelTimer(*_clock, meta);
    meta.isIsBallReinforced(true);
  }

  static void PutBack(GameEntity& ball) {
    // The body must be free to move again, and at rest, or its old speed would carry it away from
    // the new place.
    Rigidbody& body = ball.rigidBody().value->isKinematic(false).useGravity(true).velocity(Vec3(0));
    // The last safe ground is preferred; a ball that has none recorded goes back to its start.
    if (ball.hasLastSafeGroundedPosition()) {
      body.position(ball.lastSafeGroundedPosition().value);
    } else {
      ball.ballBehaviour().value->RestorePosition();
    }
    if (const auto hole = ball.collider().value->GetComponent<FallInHoleController>())
      hole->RestorePosition();
  }

  GameStateService* _gameStateService = nullptr;
  LevelClock* _clock = nullptr;
};

class WaitForLevelLoadSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(GameStateService& gameStateService, LevelService& levelService) {
    _gameStateService = &gameStateService;
    _levelService = &levelService;
  }

  // Polls on each run: without a marker, or with its task unfinished, nothing happens. A failed
  // task goes to `Recover` and changes neither result nor state here.
  void Execute() override {
    MetaContext& meta = _contexts.meta;
    if (!meta.hasLevelLoading() || !meta.levelLoading().task.IsCompleted()) return;
    if (const auto error = meta.levelLoading().task.error()) return Recover(error);

    _gameStateService->SetGameResult(GameResult::InProgress);
    // A launch always opens in the menu, even when a broken first level had to be passed over.
    const bool isMidZone = meta.currentLevel().value != 0 && !ModeIs(meta, GameMode::Tournament) &&
                           !StateIs(meta, GameState::None);
    // Level 0 opens in the menu and level 2 goes straight into play. The flag sends level 0 into
    // play too, and is used up by one load.
    if (isMidZone || meta.isSkipMainMenuAfterLevelLoaded()) {
      meta.isSkipMainMenuAfterLevelLoaded(false);
      _gameStateService->ChangeGameState(GameState::Dribble);
      BusSystem::CallNewLevelStart();
    } else {
      _gameStateService->ChangeGameState(GameState::MainMenu);
    }
    // Goes before the last event, so that its handlers find the load over. `CallNewLevelStart`
    // above still runs with the marker in place.
    meta.RemoveLevelLoading();
    BusSystem::CallNewLevelLoad();
  }

 private:
  void Recover(const std::exception_ptr& error) {
    Log::Error("A level failed to load: {}", MessageOf(error));
    // Must come before `SkipFailedLevel`, which announces a new load in the same marker. Removed
    // afterwards, that load would never be seen to finish.
    _contexts.meta.RemoveLevelLoading();
    if (!_levelService->SkipFailedLevel()) Log::Error("None of the levels can be loaded.");
  }

  GameStateService* _gameStateService = nullptr;
  LevelService* _levelService = nullptr;
};

/// Also answers the end of a bonus level, from which a restart leads back into the same zone.
class SetCurrentBiomeSystem : public MetaReactiveSystem {
 public:
  explicit SetCurrentBiomeSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, {MetaMatcher::CurrentStage, MetaMatcher::BonusLevel.Removed()}) {}

 private:
  // A bonus level can be removed while no stage is set, and `Execute` reads the stage.
  bool Filter(const MetaEntity&) override { return _contexts.meta.hasCurrentStage(); }

  void Execute(const Entities&) override {
    const auto& biome = _contexts.meta.currentStage().levelSet->biome;
    if (biome) _contexts.meta.ReplaceCurrentBiome(biome);
  }
};

class OverrideBonusBiomeSystem : public MetaReactiveSystem {
 public:
  explicit OverrideBonusBiomeSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::BonusLevel) {}

 private:
  void Execute(const Entities&) override {
    const auto& biome = _contexts.meta.currentStage().levelSet->bonusLevelOverrideBiome;
    // Without an override, the bonus level keeps the zone's look.
    if (biome) _contexts.meta.ReplaceCurrentBiome(biome);
  }
};

class BiomeSystems : public InjectableFeature {
 public:
  explicit BiomeSystems(Contexts& contexts) {
    // Comes first, so that when a stage and a bonus level arrive in the same pass, the bonus biome
    // has the last word.
    Add<SetCurrentBiomeSystem>(contexts);
    Add<OverrideBonusBiomeSystem>(contexts);
  }
};

// Three triggers below lead here. A restart in place sets off two of them, which is harmless, as
// zeroing twice changes nothing.
void ResetLevelCoins(Contexts& contexts) { contexts.meta.ReplaceLevelCoinsCollected(0); }

using ResetLevelCoinsCollectedOnZoneChangeSystem =
    WhenAdded<MetaReactiveSystem, MetaMatcher::CurrentStage, ResetLevelCoins>;
using ResetLevelCoinsCollectedOnZoneRestartedSystem =
    WhenAdded<InputReactiveSystem, InputMatcher::RestartZoneRequest, ResetLevelCoins>;
using ResetLevelCoinsCollectedOnRestoreGameplayRequestSystem =
    WhenAdded<GameReactiveSystem, GameMatcher::RestoreGameplayRequest, ResetLevelCoins>;

}  // namespace

LevelSystems::LevelSystems(Contexts& contexts) {
  Add<InitLevelsDatabaseSystem>(contexts);
  Add<SaveLevelSystem>(contexts);
  Add<StartLevelSystem>(contexts);
  // Comes after `StartLevelSystem`, so that a load started by the same request already shows in
  // `hasLevelLoading`.
  Add<NextInterludeShotSystem>(contexts);
  Add<InterludeMenuSystem>(contexts);
  Add<RestartZoneSystem>(contexts);
  Add<SkipLevelSystem>(contexts);
  Add<ReviveSystem>(contexts);
  Add<WaitForLevelLoadSystem>(contexts);
  Add<BiomeSystems>(contexts);
}

void SkipFirstMainMenuSystem::Inject(IStorageService& storageService, GameStateService& gameStateService) {
  _storageService = &storageService;
  _gameStateService = &gameStateService;
}

void SkipFirstMainMenuSystem::OnEnter(GameState) {
  if (!WillSkipFirstMainMenu(_contexts.meta, *_storageService)) return;
  _gameStateService->ChangeGameState(GameState::Dribble);
  // Stored along with a save request, so that the skip is remembered beyond this session.
  _storageService->SetBool(SaveKeys::firstMainMenuSkipped, true);
  _contexts.meta.flagSaveRequest(true);
}

LevelCoinsSystem::LevelCoinsSystem(Contexts& contexts) {
  Add<ResetLevelCoinsCollectedOnZoneChangeSystem>(contexts);
  Add<ResetLevelCoinsCollectedOnZoneRestartedSystem>(contexts);
  Add<ResetLevelCoinsCollectedOnRestoreGameplayRequestSystem>(contexts);
}

}  // namespace toepoke

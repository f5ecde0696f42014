/*
 * Binds what is needed to start and steer levels, and supplies the boot step and the console
 * commands. The boot step waits for the levels database, reads the saved zone and publishes its
 * load in the meta context, where the level systems can follow it. The commands act through the
 * level service, the contexts and the saved preferences.
 */
#include "gameplay/levels/level_installer.h"

#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "engine/platform/console.h"
#include "engine/platform/prefs.h"
#include "framework/boot/boot_operation.h"
#include "framework/storage/save_keys.h"
#include "gameplay/levels/level_service.h"
#include "gameplay/timer/level_timer.h"
#include "model/contexts.h"

namespace toepoke {
namespace {

/// A returning player starts at the first level of the saved zone.
class LoadLevelBootOperation : public Object, public IBootOperation {
 public:
  LoadLevelBootOperation(Contexts& contexts, LevelService& levelService)
      : _contexts(contexts), _levelService(levelService) {}

  Task<> Invoke() override {
    Log::Info("Loading level boot operation invoked...");
    // Polls ten times a second without a limit, so the boot goes no further until a database has
    // been set.
    while (!_contexts.meta.hasLevelsDatabase()) {
      Log::Info("There is no levelsDatabase in meta. Waiting for levels database...");
      co_await RealSeconds(0.1);
    }
    const int stage = _levelService.SavedStage();
    _contexts.meta.SetGameMode(GameMode::Normal);
    const Task<> load = _levelService.LoadLevel(stage, 0);
    // Published before it is awaited, so `IsLoading` reports true and a jump from the console is
    // refused in the meantime.
    _contexts.meta.ReplaceLevelLoading(load);
    // A failure is for the level systems to report and recover from: it must not end the boot.
    co_await PromiseYieldInstruction(load);
  }

 private:
  Contexts& _contexts;
  LevelService& _levelService;
};

class LevelConsoleCommands : public Object {
 public:
  LevelConsoleCommands(LevelService& levelService, Contexts& contexts)
      : _levelService(levelService), _contexts(contexts) {
    using Self = LevelConsoleCommands;
    Console::Register(this, "LoadLevel", "Loads a zone's level, both counted from 1", &Self::LoadLevel);
    Console::Register(this, "SetLevelFinished", "Scores a goal", &Self::SetLevelFinished);
    Console::Register(this, "SetQualityLevel", "From 1, very low, to 6, ultra", &Self::SetQualityLevel);
    Console::Register(this, "ResetProgress", "Forgets the zone and level, and quits", &Self::ResetProgress);
    Console::Register(this, "ResetAll", "Forgets everything, and quits", &Self::ResetAll);
    Console::Register(this, "QuitApplication", "Quits", &Self::QuitApplication);
  }

  // Zone 1, level 1 becomes 0, 0. Zero and negative numbers become -1, which the service rejects
  // for a zone; the floor also keeps the subtraction from overflowing.
  void LoadLevel(int zone, int level) { _levelService.JumpTo(std::max(zone, 0) - 1, std::max(level, 0) - 1); }

  void SetLevelFinished() {
    // Creates a goal trigger without any objects in it, marked as a cheat so that it can be told
    // from a real one.
    const auto goal = _contexts.input.CreateEntity();
    goal->isCheatForceGoal(true);
    goal->AddTrigger(true, nullptr, nullptr, TriggerType::Goal);
  }

  void SetQualityLevel(int level) {
    _contexts.meta.ReplaceQualityLevel(
        Clamp(static_cast<QualityLevel>(level), QualityLevel::VERY_LOW, QualityLevel::ULTRA));
    // Set on the entity that holds the quality level, so the level has to be put in first.
    _contexts.meta.qualityLevelEntity()->ReplaceQualitySource(QualitySource::DEV_SET);
  }

  void ResetProgress() {
    // Removes just these two keys, so other saved preferences survive, unlike in ResetAll.
    Prefs::DeleteKey(SaveKeys::level);
    Prefs::DeleteKey(SaveKeys::stage);
    QuitApplication();
  }

  void ResetAll() {
    Prefs::DeleteAll();
    QuitApplication();
  }

  void QuitApplication() { Engine::Current().RequestQuit(); }

 private:
  LevelService& _levelService;
  Contexts& _contexts;
};

}  // namespace

void LevelInstaller::InstallBindings(di::Container& container) {
  container.Bind<LoadLevelBootOperation>().As<IBootOperation>();
  container.Bind<LevelService>();
  container.Bind<LevelClock>();
  // Nothing asks for this object, so it has to be created eagerly: its constructor is what
  // registers the commands.
  container.Bind<LevelConsoleCommands>().NonLazy();
}

}  // namespace toepoke

/*
 * Chooses which variants of a level's pieces are shown, by a seed in the meta context. The seed
 * follows the player's repeat count whenever the current level changes, and each piece reads it
 * when it is initialised to keep one child active. A console command can put in another seed and
 * reload the level.
 */
#include "gameplay/levels/board_randomization.h"

#include "engine/di/container.h"
#include "engine/platform/console.h"
#include "gameplay/levels/level_service.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

class SetRandomSeedSystem : public MetaReactiveSystem {
 public:
  explicit SetRandomSeedSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::CurrentLevel) {}
  void Inject(LevelService& levelService) { _levelService = &levelService; }

  void Initialize() override { SetSeed(); }

 private:
  void Execute(const Entities&) override { SetSeed(); }
  void SetSeed() { _contexts.meta.ReplaceRandomSeed(_levelService->GetSetsRepeatCount()); }

  LevelService* _levelService = nullptr;
};

class BoardRandomizationCommands : public Object {
 public:
  BoardRandomizationCommands(Contexts& contexts, LevelService& levelService)
      : _contexts(contexts), _levelService(levelService) {
    Console::Register(this, "SetRandomSeed", "Reloads the level with the variants of this seed",
                      &BoardRandomizationCommands::SetRandomSeed);
  }

  void SetRandomSeed(int value) {
    // The seed has to be in place before the reload, as the variants read it while they
    // initialise. It lasts for that load: once the level is replaced in the context, SetSeed
    // brings the repeat count back.
    _contexts.meta.ReplaceRandomSeed(value);
    _levelService.JumpTo(_contexts.meta.currentStage().value, _contexts.meta.currentLevel().value);
  }

 private:
  Contexts& _contexts;
  LevelService& _levelService;
};

}  // namespace

BoardRandomizationSystems::BoardRandomizationSystems(Contexts& contexts) {
  Add<SetRandomSeedSystem>(contexts);
}

void BoardRandomizationInstaller::InstallBindings(di::Container& container) {
  container.Bind<BoardRandomizationCommands>().NonLazy();
}

void PickOneRandomChild::Init(Contexts& contexts) {
  const int seed = contexts.meta.hasRandomSeed() ? contexts.meta.randomSeed().value : 0;
  const int count = transform().childCount();
  // Seeds beyond the number of children wrap round: seed 5 with three children keeps child 2.
  // Without children the loop does not run, so there is no division by zero.
  for (int i = 0; i < count; ++i) transform().GetChild(i).gameObject().SetActive(i == seed % count);
}

}  // namespace toepoke

/*
 * Checks that the model makes no heap allocation once its frames are steady. The replaced global
 * operators count each allocation on the calling thread, and BusyMatch plays frames that add,
 * change and remove components while it listens to the events. The benchmark compares the count
 * before and after each frame and fails on any difference.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "model/systems.h"

namespace {
// One counter a thread, so allocations made by other threads don't show up here and no locking is
// needed.
thread_local std::size_t allocations = 0;
}

// Replacing these is the only portable way to see every allocation.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would look like running out of memory, so an empty request
  // asks for one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace toepoke {
namespace {

/// The model's share of a busy frame: bodies move, contacts and requests come and go, listeners hear of it.
class BusyMatch : public Object,
                  public IAnyScoreChangedListener,
                  public IAnyCurrentLevelListener,
                  public IDeadListener {
 public:
  BusyMatch() {
    _systems.Add<InputEventSystems>(_contexts);
    _systems.Add<GameEventSystems>(_contexts);
    _systems.Add<MetaEventSystems>(_contexts);
    _systems.Add<InputCleanupSystems>(_contexts);
    _systems.Add<GameCleanupSystems>(_contexts);
    _systems.Add<MetaCleanupSystems>(_contexts);
    _contexts.meta.CreateEntity(this)->AddAnyScoreChangedListener(this);
    _contexts.meta.CreateEntity(this)->AddAnyCurrentLevelListener(this);
    for (int i = 0; i < 30; ++i) {
      const auto defender = _contexts.game.CreateEntity();
      defender->isDefender(true);
      defender->AddDeadListener(this);
    }
  }

  void RunFrame() {
    for (GameEntity* defender : _contexts.game.GetGroup(GameMatcher::Defender)) {
      defender->ReplacePosition(Vec3(_heard));
      defender->ReplaceVelocity(kForward);
      // Flips every frame, so two frames in a row cover both setting and clearing the flag.
      defender->isDead(!defender->isDead());
      defender->AddRequestMood(MoodType::Tackle);
      defender->RemoveRequestMood();
      _contexts.input.CreateEntity()->AddCollision(defender, nullptr, {});
    }
    _contexts.input.ReplaceLastInputTime(0);
    _contexts.input.isSkipRequest(true);
    _contexts.meta.ReplaceCurrentLevel(0, "Meadow");
    _contexts.meta.CreateEntity()->AddScoreChanged(10, ScoreChangeReason::Tackle);
    _systems.Execute();
    _systems.Cleanup();
  }

  void OnAnyScoreChanged(MetaEntity&, int, ScoreChangeReason) override { ++_heard; }
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { ++_heard; }
  void OnDead(GameEntity&) override { ++_heard; }

 private:
  // Declared before the systems that are built from it, so it is constructed first and destroyed
  // last.
  Contexts _contexts;
  ecs::Feature _systems;
  std::size_t _heard = 0;
};

void ModelSteadyFrame(benchmark::State& state) {
  BusyMatch match;
  // Lets first-time allocations happen uncounted; four frames take each defender's dead flag
  // through two full cycles.
  for (int warmUp = 0; warmUp < 4; ++warmUp) match.RunFrame();
  std::size_t made = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    match.RunFrame();
    made += allocations - before;
  }
  // The total over all iterations, not a mean: 2 allocations in each of 1000 frames would show as
  // 2000.
  state.counters["allocations"] = static_cast<double>(made);
  if (made > 0) state.SkipWithError("the model allocated in steady play");
}
BENCHMARK(ModelSteadyFrame);

}  // namespace
}  // namespace toepoke

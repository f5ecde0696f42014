/*
 * Runs the engine's time, frame phases and modules. The constructor fills the one `run` and the
 * destructor empties it; the functions of Time, the holds and the phases all work on it. RunFrame
 * first moves time on, then raises the phases in their order, catching up on fixed steps before
 * Update and letting the scheduler resume waits in between. Modules join a list as they are made
 * and are destroyed from its end.
 */
#include "engine/core/engine.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/core/time_hold.h"

namespace toepoke {
namespace {

using detail::Scheduler;
using detail::WaitKind;

constexpr double kStep = 1.0 / 60;
/// A frame within this share of the fixed step counts as exactly one.
constexpr double kSnap = 0.04;

struct AdoptedModule {
  void** slot;
  void (*destroy)(void*);
};

/// What the one engine keeps out of its header.
struct Run {
  Engine* engine = nullptr;
  // Sized by Cleanup, which must stay the last phase.
  std::array<Event<>, static_cast<size_t>(Phase::Cleanup) + 1> phases;
  std::vector<AdoptedModule> modules;
  double startedAt = 0;
  double unscaledTime = 0;
  double unscaledDelta = 0;
  double time = 0;
  double delta = 0;
  int64_t fixedSteps = 0;
  int64_t frames = 0;
  float timeScale = 1;
  int holds = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

std::optional<Run> run;

Run& CurrentRun() {
  if (!run) throw std::logic_error("There is no engine");
  return *run;
}

// Holds win over the time scale but leave it untouched, so it applies again when the last one
// ends.
float EffectiveScale() { return run->holds > 0 ? 0 : run->timeScale; }

void AdvanceTime() {
  const double now = Time::realtimeSinceStartup();
  run->unscaledDelta = now - std::exchange(run->unscaledTime, now);
  // Frames of about 16.0 to 17.3 ms count as exactly one step, so a little jitter does not make
  // one frame run no fixed step and the next run two.
  if (std::abs(run->unscaledDelta - kStep) < kStep * kSnap) run->unscaledDelta = kStep;
  // After a long stall, game time moves on by the maximum at most, before scaling; the unscaled
  // delta keeps the whole gap.
  run->delta = std::min<double>(run->unscaledDelta, Time::kMaximumDeltaTime) * EffectiveScale();
  run->time += run->delta;
  ++run->frames;
}

void RunPhases(Phase first, Phase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
    run->phases[phase].Invoke();
}

}  // namespace

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)) {
  // Both checks come before the run is made, so a constructor that throws leaves none behind.
  if (run) throw std::logic_error("There is an engine already");
  if (!_settings.clock) throw std::invalid_argument("The engine needs a clock");
  run.emplace();
  run->engine = this;
  run->startedAt = _settings.clock->Seconds();
  // Made before other code can ask for a module, so modules made later are destroyed before it.
  Module<Scheduler>();
}

Engine::~Engine() {
  Quit();
  Module<Scheduler>().AbandonAll();
  shutdown.Invoke();
  // Handlers of shutdown may have started more, hence the second call.
  Module<Scheduler>().AbandonAll();
  // Looks at the list afresh each time, so a module that a destructor brings into being is
  // destroyed as well. The slot is cleared only after the destructor, and that lets the next
  // engine make a new module.
  while (!run->modules.empty()) {
    const AdoptedModule module = run->modules.back();
    run->modules.pop_back();
    module.destroy(*module.slot);
    *module.slot = nullptr;
  }
  run.reset();
}

Engine& Engine::Current() { return *CurrentRun().engine; }

void Engine::RunFrame() {
  Scheduler& scheduler = Module<Scheduler>();
  AdvanceTime();
  RunPhases(Phase::Input, Phase::SceneLoad);
  RunFixedSteps();
  OnPhase(Phase::Update).Invoke();
  scheduler.ResumeDue(WaitKind::Frame);
  RunPhases(Phase::Tweens, Phase::Draw);
  scheduler.ResumeDue(WaitKind::EndOfFrame);
  OnPhase(Phase::Cleanup).Invoke();
  scheduler.Sweep();
}

void Engine::RunFixedSteps() {
  run->inFixedStep = true;
  // Time 0.04 has room for the steps at 0.0167 and 0.0333, while the one at 0.05 waits. Counting
  // steps instead of adding them up avoids drift, and 1e-6 forgives rounding. The scale is read
  // each time, so a hold taken during a step stops those still due.
  while (EffectiveScale() > 0 && static_cast<double>(run->fixedSteps + 1) * kStep <= run->time + 1e-6) {
    ++run->fixedSteps;
    OnPhase(Phase::FixedUpdate).Invoke();
    Module<Scheduler>().ResumeDue(WaitKind::FixedStep);
  }
  run->inFixedStep = false;
}

void Engine::Quit() {
  // Set before the events, so a handler that calls Quit does not raise them again.
  if (std::exchange(_hasQuit, true)) return;
  quitting.Invoke();
  saving.Invoke();
}

void Engine::Pause(bool isPaused) {
  // The time spent away belongs to no frame, or sounds and real-time tweens would skip that far ahead.
  if (!isPaused) run->unscaledTime = Time::realtimeSinceStartup();
  paused.Invoke(isPaused);
  if (isPaused) saving.Invoke();
}

Event<>& OnPhase(Phase phase) { return CurrentRun().phases[static_cast<size_t>(phase)]; }

void detail::AdoptModule(void** slot, void* module, void (*destroy)(void*)) {
  *slot = module;
  // Called once the module is constructed, so those that its constructor asked for are already in
  // the list and outlive it.
  run->modules.push_back({slot, destroy});
}

TimeHold::TimeHold() { ++CurrentRun().holds; }
TimeHold::~TimeHold() { --run->holds; }

double detail::PreciseTime() {
  // During the third fixed step this is 0.05, whatever time the frame has reached.
  return CurrentRun().inFixedStep ? static_cast<double>(run->fixedSteps) * kStep : run->time;
}

float Time::time() { return static_cast<float>(detail::PreciseTime()); }
float Time::deltaTime() { return inFixedStep() ? kFixedStep : static_cast<float>(run->delta); }
float Time::fixedTime() { return static_cast<float>(static_cast<double>(CurrentRun().fixedSteps) * kStep); }
float Time::unscaledTime() { return static_cast<float>(CurrentRun().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(CurrentRun().unscaledDelta); }
double Time::realtimeSinceStartup() {
  return Engine::Current().settings().clock->Seconds() - CurrentRun().startedAt;
}
double Time::unixSeconds() { return Engine::Current().settings().clock->UnixSeconds(); }
int64_t Time::frameCount() { return CurrentRun().frames; }
bool Time::inFixedStep() { return CurrentRun().inFixedStep; }
float Time::timeScale() { return CurrentRun().timeScale; }
// Anything not above 0, even a value that is not a number, stops time.
void Time::timeScale(float scale) { CurrentRun().timeScale = scale > 0 ? std::min(scale, 100.f) : 0; }
int Time::targetFrameRate() { return CurrentRun().targetFrameRate; }
void Time::targetFrameRate(int framesPerSecond) {
  CurrentRun().targetFrameRate = std::max(framesPerSecond, 1);
}

}  // namespace toepoke

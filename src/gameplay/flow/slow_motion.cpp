/*
 * Slows time after certain results and brings it back. The first system turns a result into a task
 * in the meta context, and the second works the task off step by step and removes it.
 */
#include "gameplay/flow/slow_motion.h"

#include "engine/core/time.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

class SlowmotionOnGameResult : public MetaReactiveSystem {
 public:
  explicit SlowmotionOnGameResult(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}
  void Inject(SlowmotionConfig& config) { _config = &config; }

 private:
  void Execute(const Entities& entities) override {
    const SlowmotionEffectData effect = EffectOf(entities.front()->gameResult().value);
    if (!effect.enabled) return;
    // Replaces a task that is still running; the time scale carries on from where it stands.
    _contexts.meta.ReplaceSlowmotionTask(effect.enterSlowmotionSpeed, effect.leaveSlowmotionSpeed,
                                         effect.slowmotionDuration, effect.slowmotionTargetSpeed);
  }

  SlowmotionEffectData EffectOf(GameResult result) const {
    switch (result) {
      case GameResult::Scored: return _config->scoreDefault;
      case GameResult::ScoredPerfectly: return _config->scorePerfect;
      case GameResult::Intercepted: return _config->intercepted;
      case GameResult::Out: return _config->kickedOut;
      // The empty effect is not enabled, so other results start nothing.
      default: return {};
    }
  }

  SlowmotionConfig* _config = nullptr;
};

class ApplySlowMotionSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Execute() override {
    if (!_contexts.meta.hasSlowmotionTask()) return;
    SlowmotionTaskComponent& task = _contexts.meta.slowmotionTask();
    // Real time, since scaled time would stretch the slowdown by its own effect.
    const float seconds = Time::unscaledDeltaTime();
    const float speed = task.slowmotionDuration > 0 ? -task.enterSlowmotionSpeed : task.leaveSlowmotionSpeed;
    // With the default effect, the scale falls from 1 to 0.3 in about 0.12 s, holds until 0.5 s,
    // and is back at 1 some 0.35 s later. The clamp lands exactly on 1, which the test for removal
    // relies on.
    Time::timeScale(Clamp(Time::timeScale() + speed * seconds, task.slowmotionTargetSpeed, 1));
    task.slowmotionDuration -= seconds;
    if (task.slowmotionDuration <= 0 && Time::timeScale() == 1) _contexts.meta.RemoveSlowmotionTask();
  }
};

}  // namespace

SlowMotionSystem::SlowMotionSystem(Contexts& contexts) {
  Add<SlowmotionOnGameResult>(contexts);
  Add<ApplySlowMotionSystem>(contexts);
}

}  // namespace toepoke

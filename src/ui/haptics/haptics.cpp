/*
 * Turns ball collisions, pickups and level results into requests for short vibrations. Three
 * reactive systems choose a strength and pass it to whichever `IHapticFeedbackService` was
 * injected, without knowing what plays it. One service checks the player's setting and translates
 * the type for the device, while the installer binds the one that does nothing. The systems are
 * split between a fixed-step and a variable-step feature.
 */
#include "ui/haptics/haptics.h"

#include "engine/di/container.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

using enum HapticFeedbcakType;

// `Inject` has to run before the first `Execute`, since both pointers are null until then and are
// used unchecked.
class HapticFeedbackOnCollisionSystem : public InputReactiveSystem {
 public:
  explicit HapticFeedbackOnCollisionSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::Collision) {}
  void Inject(IHapticFeedbackService& haptics, HapticFeedbackConfig& config) {
    _haptics = &haptics;
    _config = &config;
  }

 private:
  bool Filter(const InputEntity& entity) override {
    if (!entity.hasCollision()) return false;
    const auto& contact = entity.collision();
    // Only the ball's own report of a contact passes, and only as the contact begins, so resting
    // or rolling on something doesn't pulse. `Execute` relies on the null check of `otherEntity`
    // here.
    return contact.data.isEnter && contact.otherEntity && contact.reportingEntity &&
           contact.reportingEntity->isBall();
  }

  void Execute(const Entities& entities) override {
    // One pulse for the whole batch, taken from its first contact, however many arrive together.
    const auto& contact = entities.front()->collision();
    const float speed = Length(contact.data.relativeVelocity);
    // Tested from the strongest down, as a fast hit passes the lower thresholds too. With the
    // default 30, 15 and 5, a speed of 20 gives a medium pulse and 3 gives none. A defender gives
    // a heavy one at any speed.
    if (contact.otherEntity->isDefender() || speed >= _config->heavyFeedbackCollisionVelocityThreshold) {
      _haptics->Haptic(HeavyImpact);
    } else if (speed >= _config->mediumFeedbackCollisionVelocityThreshold) {
      _haptics->Haptic(MediumImpact);
    } else if (speed >= _config->lightFeedbackCollisionVelocityThreshold) {
      _haptics->Haptic(LightImpact);
    }
  }

  IHapticFeedbackService* _haptics = nullptr;
  HapticFeedbackConfig* _config = nullptr;
};

class HapticFeedbackOnTrigerSystem : public InputReactiveSystem {
 public:
  explicit HapticFeedbackOnTrigerSystem(Contexts& contexts)
      : InputReactiveSystem(contexts, InputMatcher::Trigger) {}
  void Inject(IHapticFeedbackService& haptics) { _haptics = &haptics; }

 private:
  void Execute(const Entities& entities) override {
    for (const InputEntity* entity : entities) {
      const auto& contact = entity->trigger();
      // There is no `Filter` in this system, so leaving a trigger and contacts without a reporting
      // entity are sorted out here. Each collectible in the batch asks for its own pulse.
      if (contact.isEnter && contact.reportingEntity && contact.reportingEntity->isCollectible()) {
        _haptics->Haptic(LightImpact);
      }
    }
  }

  IHapticFeedbackService* _haptics = nullptr;
};

class HapticFeedbackOnStageEndSystem : public MetaReactiveSystem {
 public:
  explicit HapticFeedbackOnStageEndSystem(Contexts& contexts)
      : MetaReactiveSystem(contexts, MetaMatcher::GameResult) {}
  void Inject(IHapticFeedbackService& haptics) { _haptics = &haptics; }

 private:
  void Execute(const Entities&) override {
    // Read from the context, which holds the current result, so the entities passed in aren't
    // needed.
    const GameResult result = _contexts.meta.gameResult().value;
    if (IsWin(result)) _haptics->Haptic(Success);
    // Results that are neither a win nor listed here, such as `InProgress`, stay silent.
    if (result == GameResult::Missed || result == GameResult::Intercepted || result == GameResult::Out) {
      _haptics->Haptic(Failure);
    }
  }

  IHapticFeedbackService* _haptics = nullptr;
};

class InitHapticFeedbackSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Inject(IStorageService& storage) { _storage = &storage; }
  void Initialize() override { _contexts.meta.isHapticDisabled(_storage->GetBool(SaveKeys::hapticFeedback)); }

 private:
  IStorageService* _storage = nullptr;
};

}  // namespace

HapticPattern BuzzwellHapticFeedbackService::HapticFeedbackTypeToBuzzwell(HapticFeedbcakType type) {
  switch (type) {
    case LightImpact: return HapticPattern::LightImpact;
    case MediumImpact: return HapticPattern::MediumImpact;
    case HeavyImpact: return HapticPattern::HeavyImpact;
    case Success: return HapticPattern::Success;
    case Failure: return HapticPattern::Failure;
    case Selection: return HapticPattern::Selection;
    case Warning: return HapticPattern::Warning;
  }
  // Reached only by a value outside the enum, as the switch covers every enumerator. A new
  // enumerator needs its own case, or it ends up here as `None`.
  return HapticPattern::None;
}

void BuzzwellHapticFeedbackService::Haptic(HapticFeedbcakType type) {
  // The flag is read on every request, so a changed setting applies from the next pulse.
  if (!_contexts.meta.isHapticDisabled()) Device::onVibrate().Invoke(HapticFeedbackTypeToBuzzwell(type));
}

void HapticFeedbackInstaller::InstallBindings(di::Container& container) const {
  // The systems ask for the interface alone, so this binding decides what a request does for all
  // of them.
  container.Bind<DummyHapticFeedbackService>().As<IHapticFeedbackService>();
}

HapticFeedbackFixedStepSystem::HapticFeedbackFixedStepSystem(Contexts& contexts) {
  Add<HapticFeedbackOnCollisionSystem>(contexts);
  Add<HapticFeedbackOnTrigerSystem>(contexts);
}

HapticFeedbackVariableStepSystem::HapticFeedbackVariableStepSystem(Contexts& contexts) {
  Add<HapticFeedbackOnStageEndSystem>(contexts);
  Add<InitHapticFeedbackSystem>(contexts);
}

}  // namespace toepoke
